#include "platform/textbox.h"
#include "platform/textcodec.h"
#include "shell/frmmdi.h"
#include "shell/frmnotepad.h"
#include "shell/mdiprobe.h"
#include "support/testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

// Large documents, which only the recent-file entries open: decoding and encoding beside
// QString::fromUtf8 and toUtf8 on the same bytes, the whole open with the longest stall of the GUI
// thread, and typing with wrapping on. Figures other than QBENCHMARK's are printed as "figure:"
// lines.
class bench_LargeDocuments : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_settings;
    QTemporaryDir m_dir;

    static QByteArray fixtureBytes(const QString &kind, int size) {
        QByteArray bytes;
        // The 64 spare bytes hold the overrun of the last line before the cut, so the buffer need
        // not grow.
        bytes.reserve(size + 64);
        for (int i = 0; bytes.size() < size; ++i) {
            QByteArray line = "    vertex " + QByteArray::number(i % 1000) + ".125 0." +
                              QByteArray::number(i) + " -1.5 # corner";
            if (kind == QLatin1String("Latin-1"))
                line += " caf\xe9";
            else if (kind == QLatin1String("stray bytes"))
                line += i % 16 ? QByteArray(" caf\xc3\xa9") : QByteArray(" \xff");
            static const QByteArray mixed[] = {"\r\n", "\n", "\r"};
            if (kind == QLatin1String("LF"))
                line += '\n';
            else if (kind == QLatin1String("CR"))
                line += '\r';
            else if (kind == QLatin1String("mixed"))
                line += mixed[i % 3];
            else
                line += "\r\n";
            bytes += line;
        }
        // The cut may fall inside a line, a two-byte letter or a CR LF pair, so the decoder can
        // also meet a broken end.
        bytes.truncate(size);
        return bytes;
    }

    QString fixtureFile(int size) {
        const QString name = m_dir.filePath(QStringLiteral("large-%1.rwx").arg(size));
        if (!QFile::exists(name)) {
            QFile f(name);
            if (f.open(QIODevice::WriteOnly))
                f.write(fixtureBytes(QStringLiteral("CR LF"), size));
        }
        return name;
    }

    // Resident memory of this process from Linux's status file: "VmRSS:  204800 kB" gives 204800.
    // Where that file or line is absent the result is -1, which typeKeys prints as 0 MiB after its
    // whole division by 1024.
    static qint64 residentKiB() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

    static void sizes() {
        QTest::addColumn<int>("size");
        QTest::newRow("65,000 bytes") << 65000;
        QTest::newRow("5 MiB") << 5 * 1024 * 1024;
        QTest::newRow("20 MiB") << 20 * 1024 * 1024;
    }

    // Six kinds by three sizes give 18 rows; the row names reappear in the printed figures through
    // currentDataTag.
    static void kindsAndSizes() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("size");
        for (const char *kind : {"CR LF", "LF", "CR", "mixed", "Latin-1", "stray bytes"}) {
            QTest::addRow("%s, 65,000 bytes", kind) << QString::fromLatin1(kind) << 65000;
            QTest::addRow("%s, 5 MiB", kind) << QString::fromLatin1(kind) << 5 * 1024 * 1024;
            QTest::addRow("%s, 20 MiB", kind) << QString::fromLatin1(kind) << 20 * 1024 * 1024;
        }
    }

    // The best of many runs after a first one, in microseconds: at least seven, and for small
    // inputs enough to fill 30 ms, so that a cold cache or a slow clock does not count.
    template <typename F> static double bestMicroseconds(F f) {
        f();
        double best = 1e18;
        QElapsedTimer all;
        all.start();
        for (int round = 0; round < 7 || (all.elapsed() < 30 && round < 2000); ++round) {
            QElapsedTimer t;
            t.start();
            f();
            best = qMin(best, t.nsecsElapsed() / 1000.0);
        }
        return best;
    }

    // Opens a file through the recent-file path while a timer on the GUI thread notes the longest
    // gap between its ticks; returns the whole time and that gap, in milliseconds.
    static std::pair<double, double> timedOpen(frmMDI &mdi, const QString &name) {
        QElapsedTimer clock;
        qint64 lastTick = 0;
        qint64 longest = 0;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = qMax(longest, now - lastTick);
            lastTick = now;
        });
        const int before = int(mdiprobe::area(mdi)->subWindowList().size());
        ticker.start();
        clock.start();
        QTimer::singleShot(0, &mdi, [&] {
            lastTick = clock.nsecsElapsed();
            // What a recent-file entry does.
            mdi.loadDocument(name);
            mdi.loadRecentFiles();
        });
        while (int(mdiprobe::area(mdi)->subWindowList().size()) == before ||
               QApplication::overrideCursor())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 whole = clock.nsecsElapsed();
        longest = qMax(longest, whole - lastTick);
        return {whole / 1e6, longest / 1e6};
    }

private Q_SLOTS:
    void initTestCase() { m_settings = testsupport::isolateSettings(); }

    void decode_data() { kindsAndSizes(); }
    void decode() {
        QFETCH(QString, kind);
        QFETCH(int, size);
        // As in a program that has opened one large file: glibc then serves blocks up to the
        // largest one it has freed from its heap. Without this, whether a round's buffers of a
        // few hundred KB are mapped afresh (and fault in page by page) depends on what ran
        // before, not on the code measured. It stays so for the rest of the run, so the
        // resident memory figures of the other benchmarks are theirs only when run alone.
        static const bool heapWarmed = [] {
            QByteArray large(30 * 1024 * 1024, Qt::Uninitialized);
            large[0] = 1;
            return true;
        }();
        Q_UNUSED(heapWarmed);
        const QByteArray bytes = fixtureBytes(kind, size);
        const double reference = bestMicroseconds([&] { (void)QString::fromUtf8(bytes).size(); });
        const double decoding = bestMicroseconds([&] { (void)platform::decodeText(bytes); });
        const platform::DecodedText decoded = platform::decodeText(bytes);
        const double encoding = bestMicroseconds([&] { (void)platform::encodeText(decoded); });
        const QString chars = QString::fromUtf8(bytes);
        const double referenceEncoding = bestMicroseconds([&] { (void)chars.toUtf8(); });
        qInfo("figure: %s: fromUtf8 %.3f ms, decodeText %.3f ms (%.2fx); toUtf8 %.3f ms, "
              "encodeText %.3f ms (%.2fx)",
              QTest::currentDataTag(), reference / 1000, decoding / 1000, decoding / reference,
              referenceEncoding / 1000, encoding / 1000, encoding / referenceEncoding);
        QVERIFY(platform::encodeText(decoded) == bytes);
    }

    void openRecentFile_data() { sizes(); }
    void openRecentFile() {
        QFETCH(int, size);
        const QString name = fixtureFile(size);
        frmMDI mdi;
        mdi.startUp();
        double bestWhole = 1e18;
        double worstStall = 0;
        for (int round = 0; round < 3; ++round) {
            const auto [whole, stall] = timedOpen(mdi, name);
            bestWhole = qMin(bestWhole, whole);
            worstStall = qMax(worstStall, stall);
            QCOMPARE(mdiprobe::activeDocument(mdi)->textBox()->document()->characterCount() >
                         size / 2,
                     true);
            mdiprobe::activeDocument(mdi)->closeDocument();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qInfo("figure: %s: whole open %.1f ms, longest GUI stall %.1f ms", QTest::currentDataTag(),
              bestWhole, worstStall);
        mdiprobe::exitProgram(mdi);
    }

    void typing_data() { sizes(); }
    void typing() {
        QFETCH(int, size);
        const QString name = fixtureFile(size);
        frmMDI mdi;
        mdi.startUp();
        timedOpen(mdi, name);
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        const QSize textSize = doc->textBox()->size();
        typeKeys(doc->textBox(), "document window");

        // A bare QPlainTextEdit of the same size holding the same text, for comparison.
        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QPlainTextEdit bare;
        bare.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        bare.resize(textSize);
        bare.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bare));
        // Set once shown, as a document's text is: a resize after it would lay out every block.
        bare.setPlainText(QString::fromUtf8(f.readAll()));
        typeKeys(&bare, "bare QPlainTextEdit");

        doc->setChanged(false);
        mdiprobe::exitProgram(mdi);
    }

private:
    // Types 200 letters at the end of the third line, so that the line grows until it wraps.
    static void typeKeys(QPlainTextEdit *box, const char *what) {
        box->setFocus();
        // Blocks count from 0, so number 2 is the third line.
        QTextCursor c(box->document()->findBlockByNumber(2));
        c.movePosition(QTextCursor::EndOfBlock);
        box->setTextCursor(c);
        // Handles what is still pending, so that it is not charged to the first key or to the
        // memory figure.
        QCoreApplication::processEvents();
        const qint64 before = residentKiB();
        double slowest = 0;
        double total = 0;
        for (int i = 0; i < 200; ++i) {
            QElapsedTimer t;
            t.start();
            QTest::keyClick(box, Qt::Key(Qt::Key_A + i % 26), Qt::NoModifier);
            // repaint draws at once, where update would only queue it, so each key's time includes
            // showing the letter.
            box->viewport()->repaint();
            const double ms = t.nsecsElapsed() / 1e6;
            slowest = qMax(slowest, ms);
            total += ms;
        }
        const qint64 after = residentKiB();
        qInfo("figure: %s, %s: slowest of 200 keys %.2f ms (mean %.2f ms), resident %lld MiB "
              "before, %lld MiB after",
              QTest::currentDataTag(), what, slowest, total / 200, before / 1024, after / 1024);
    }
};

QTEST_MAIN(bench_LargeDocuments)
#include "bench_largedocuments.moc"
