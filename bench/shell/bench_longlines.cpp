#include "platform/textbox.h"
#include "shell/frmmdi.h"
#include "shell/mdiprobe.h"
#include "shell/frmnotepad.h"
#include "shell/loadlimits.h"
#include "support/testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

// Long lines and what a loaded document costs: the time wrapping a stretch without a break
// opportunity takes, by its length, beside the check that refuses such lines; a file that is
// one long line opened beside a bare QPlainTextEdit; and the memory a loaded document takes for
// each byte of its file. Figures are printed as "figure:" lines.
class bench_LongLines : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_settings;
    QTemporaryDir m_dir;

    QString writeFile(const QString &name, const QByteArray &bytes) {
        QFile f(m_dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return f.fileName();
    }

    static QByteArray words(qsizetype size) {
        QByteArray bytes;
        bytes.reserve(size + 64);
        for (int i = 0; bytes.size() < size; ++i)
            bytes += "vertex " + QByteArray::number(i % 1000) + ".125 0.5 -1.5 ";
        bytes.truncate(size);
        return bytes;
    }

    struct Memory {
        qint64 residentKiB = 0;
        qint64 addressSpaceKiB = 0;
    };
    static Memory memoryNow() {
        Memory m;
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return m;
        for (const QByteArray &line : status.readAll().split('\n')) {
            const qint64 kib = line.mid(line.indexOf(':') + 1).trimmed().split(' ')[0].toLongLong();
            if (line.startsWith("VmRSS:"))
                m.residentKiB = kib;
            else if (line.startsWith("VmSize:"))
                m.addressSpaceKiB = kib;
        }
        return m;
    }

    // The document window's text box as it opens: its size and font, for a bare editor beside it.
    static std::pair<QSize, QFont> documentTextBox(frmMDI &mdi) {
        frmNotePad *doc = mdi.newDocument();
        QCoreApplication::processEvents();
        const std::pair<QSize, QFont> box{doc->textBox()->size(), doc->textBox()->font()};
        doc->closeDocument();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return box;
    }

    // A bare editor of that size, shown, takes the text; milliseconds until it has painted.
    static double bareEditorMs(const std::pair<QSize, QFont> &box, const QString &text) {
        QPlainTextEdit bare;
        bare.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        bare.setFont(box.second);
        bare.resize(box.first);
        bare.show();
        if (!QTest::qWaitForWindowExposed(&bare))
            return -1;
        QElapsedTimer t;
        t.start();
        bare.setPlainText(text);
        bare.viewport()->repaint();
        QCoreApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    }

    // Opens through the recent-file path and paints; returns the whole time and the longest time
    // the GUI thread went without running its timers, in milliseconds.
    static std::pair<double, double> timedOpen(frmMDI &mdi, const QString &name) {
        QElapsedTimer clock;
        clock.start();
        QList<qint64> ticks{0};
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, &ticker,
                         [&] { ticks.append(clock.nsecsElapsed()); });
        ticker.start();
        mdi.loadDocument(name);
        mdiprobe::activeDocument(mdi)->textBox()->viewport()->repaint();
        QCoreApplication::processEvents();
        ticks.append(clock.nsecsElapsed());
        qint64 longest = 0;
        for (qsizetype i = 1; i < ticks.size(); ++i)
            longest = qMax(longest, ticks[i] - ticks[i - 1]);
        return {ticks.last() / 1e6, longest / 1e6};
    }

private Q_SLOTS:
    void initTestCase() { m_settings = testsupport::isolateSettings(); }

    void wrapping_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("length");
        for (const int n : {16000, 32000, 65000, 100000, 130000, 250000})
            QTest::addRow("x repeated, %d", n) << QStringLiteral("run") << n;
        QTest::addRow("four runs of 65,000 in one line") << QStringLiteral("four runs") << 65000;
        // Stretches counted with the space after them.
        QTest::addRow("stretches of 1,000, 1,000,000") << QStringLiteral("stretches") << 1000;
        QTest::addRow("stretches of 2,000, 1,000,000") << QStringLiteral("stretches") << 2000;
        QTest::addRow("words, 1,000,000") << QStringLiteral("words") << 1000000;
        QTest::addRow("CJK, 1,000,000") << QStringLiteral("CJK") << 1000000;
    }
    void wrapping() {
        QFETCH(QString, kind);
        QFETCH(int, length);
        frmMDI mdi;
        mdi.startUp();
        const auto box = documentTextBox(mdi);
        QString text;
        if (kind == QLatin1String("run"))
            text = QString(length, QLatin1Char('x'));
        else if (kind == QLatin1String("four runs"))
            text = QStringList(4, QString(length, QLatin1Char('x'))).join(QLatin1Char(' '));
        else if (kind == QLatin1String("stretches"))
            text = QStringList(1000000 / length, QString(length - 1, QLatin1Char('x')))
                       .join(QLatin1Char(' '));
        else if (kind == QLatin1String("words"))
            text = QString::fromLatin1(words(length));
        else
            text = QString(length, QChar(0x4e00));
        QElapsedTimer t;
        t.start();
        const bool refused = !loadlimits::longLineRefusal(text).isEmpty();
        const double checkMs = t.nsecsElapsed() / 1e6;
        const double ms = bareEditorMs(box, text);
        qInfo("figure: %s: wrapped in %.0f ms at %dx%d px; the check takes %.1f ms and %s it",
              QTest::currentDataTag(), ms, box.first.width(), box.first.height(), checkMs,
              refused ? "refuses" : "accepts");
        if (kind == QLatin1String("run") && length == 250000) {
            // 1,000,000 takes minutes; the time grows with the square of the length.
            qInfo("figure: x repeated, 1000000: about %.0f s (250,000's time times 16)",
                  ms * 16 / 1000);
        }
        mdiprobe::exitProgram(mdi);
    }

    void oneLongLine() {
        // One 2 MiB line with break opportunities: opened beside a bare editor of the same size.
        const QByteArray bytes = words(2 * 1024 * 1024);
        const QString name = writeFile(QStringLiteral("one-line.rwx"), bytes);
        frmMDI mdi;
        mdi.startUp();
        const auto box = documentTextBox(mdi);
        double bestBare = 1e18;
        double bestOpen = 1e18;
        double worstStall = 0;
        for (int round = 0; round < 3; ++round) {
            bestBare = qMin(bestBare, bareEditorMs(box, QString::fromLatin1(bytes)));
            const auto [whole, stall] = timedOpen(mdi, name);
            bestOpen = qMin(bestOpen, whole);
            worstStall = qMax(worstStall, stall);
            QCOMPARE(mdiprobe::activeDocument(mdi)->textBox()->document()->blockCount(), 1);
            mdiprobe::activeDocument(mdi)->closeDocument();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qInfo("figure: one 2 MiB line: bare QPlainTextEdit %.0f ms; opened %.0f ms (%.2fx), "
              "longest GUI stall %.0f ms",
              bestBare, bestOpen, bestOpen / bestBare, worstStall);
        mdiprobe::exitProgram(mdi);
    }

    void memoryPerFileByte_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("size");
        QTest::newRow("20 MiB of short lines") << QStringLiteral("lines") << 20 * 1024 * 1024;
        QTest::newRow("2 MiB in one line") << QStringLiteral("one line") << 2 * 1024 * 1024;
        QTest::newRow("20 MiB in one line") << QStringLiteral("one line") << 20 * 1024 * 1024;
    }
    // Each row's figures are its own only when it runs alone: a later row reuses the heap an
    // earlier one freed.
    void memoryPerFileByte() {
        QFETCH(QString, kind);
        QFETCH(int, size);
        QByteArray bytes = words(size);
        if (kind == QLatin1String("lines")) {
            for (qsizetype i = 60; i < bytes.size(); i += 61)
                bytes[i] = '\n';
        }
        const QString name = writeFile(QStringLiteral("memory.rwx"), bytes);
        bytes.clear();
        frmMDI mdi;
        mdi.startUp();
        QCoreApplication::processEvents();
        // The peak is while the layout is made, with the decoded text still held; sampled often.
        Memory peak = memoryNow();
        const Memory before = peak;
        QTimer sampler;
        sampler.setInterval(1);
        connect(&sampler, &QTimer::timeout, this, [&] {
            const Memory m = memoryNow();
            peak.residentKiB = qMax(peak.residentKiB, m.residentKiB);
            peak.addressSpaceKiB = qMax(peak.addressSpaceKiB, m.addressSpaceKiB);
        });
        sampler.start();
        mdi.loadDocument(name);
        mdiprobe::activeDocument(mdi)->textBox()->viewport()->repaint();
        QCoreApplication::processEvents();
        sampler.stop();
        const Memory after = memoryNow();
        const double kib = size / 1024.0;
        qInfo("figure: %s: resident +%.1f per file byte at the peak, +%.1f after; address space "
              "+%.1f at the peak, +%.1f after (the check assumes %lld, and %lld for each character "
              "of "
              "the longest line)",
              QTest::currentDataTag(), (peak.residentKiB - before.residentKiB) / kib,
              (after.residentKiB - before.residentKiB) / kib,
              (peak.addressSpaceKiB - before.addressSpaceKiB) / kib,
              (after.addressSpaceKiB - before.addressSpaceKiB) / kib,
              qint64(loadlimits::costPerFileByte), qint64(loadlimits::layoutCostPerCharacter));
        mdiprobe::activeDocument(mdi)->setChanged(false);
        mdiprobe::exitProgram(mdi);
    }
};

QTEST_MAIN(bench_LongLines)
#include "bench_longlines.moc"
