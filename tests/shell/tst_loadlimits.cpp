/*
 * Checks when loading a file is refused, for its memory need or for lines too costly to wrap, and
 * what the refusal tells the user. Most tests are tables: a function ending in _data fills the
 * rows, and the one of the same name fetches and compares them. An empty string from
 * memoryRefusal() or longLineRefusal() means the file may be loaded or shown. The memory tables
 * pass made-up figures, so their results don't depend on the machine;
 * currentMemoryReadsTheSystem() alone asks the running system, and changes its own process's limit
 * to do so.
 */
#include "shell/loadlimits.h"

#include <QTest>

#include <sys/resource.h>

using loadlimits::MemoryFigures;

namespace {

constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 GiB = 1024 * MiB;

} // namespace

// addColumn() and QFETCH carry values in a QVariant, so the type must be declared to Qt's
// meta-type system, at global scope and ahead of its first use.
Q_DECLARE_METATYPE(MemoryFigures)

// Whether a file may be loaded: the memory it takes beside what the program can have, and the
// lines the text box can wrap in time.
class tst_LoadLimits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void memory_data() {
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<qint64>("longestLine");
        QTest::addColumn<MemoryFigures>("memory");
        QTest::addColumn<bool>("fits");

        using loadlimits::costPerFileByte;
        using loadlimits::layoutCostPerCharacter;
        using loadlimits::workingReserve;
        const qint64 room = 1 * GiB; // beyond the reserve
        // The division rounds down, so this many bytes cost at most the room and one byte more
        // costs over it. At 12 bytes of memory per file byte, 1073741824 / 12 gives 89478485, with
        // 4 bytes to spare.
        const qint64 largest = room / costPerFileByte;
        // The figures are, in order, the address-space limit, the address space used and the
        // memory available. Here limit less used leaves room plus reserve, while the 64 GiB
        // available never decides.
        const MemoryFigures limited{2 * GiB + room + workingReserve, 2 * GiB, 64 * GiB};
        // With no address-space limit, the available memory alone decides, and it leaves the same
        // room.
        const MemoryFigures lowAvailable{std::nullopt, 2 * GiB, room + workingReserve};

        QTest::newRow("nothing known: loaded") << 100 * GiB << qint64(0) << MemoryFigures{} << true;
        QTest::newRow("empty file") << qint64(0) << qint64(0) << limited << true;
        QTest::newRow("largest under the address-space limit")
            << largest << qint64(0) << limited << true;
        QTest::newRow("one byte more") << largest + 1 << qint64(0) << limited << false;
        QTest::newRow("largest in the available memory")
            << largest << qint64(0) << lowAvailable << true;
        QTest::newRow("one byte more than the available memory holds")
            << largest + 1 << qint64(0) << lowAvailable << false;
        // The limit would leave 98 GiB, but the available memory holds only room and reserve, so
        // the file is refused.
        QTest::newRow("the smaller of the two counts")
            << largest + 1 << qint64(0) << MemoryFigures{100 * GiB, 2 * GiB, room + workingReserve}
            << false;
        // Taking layoutCostPerCharacter bytes off the file frees costPerFileByte times that much,
        // which pays for a line of exactly costPerFileByte characters. One character more goes
        // over the room; the next row is the line that just fits.
        QTest::newRow("a line laid out whole pushes it over")
            << largest - layoutCostPerCharacter << qint64(costPerFileByte + 1) << limited << false;
        QTest::newRow("the line fits beside it")
            << largest - layoutCostPerCharacter << qint64(costPerFileByte) << limited << true;
        // ulimit -v counts in KiB, hence the factor 1024. The limit is about 2930 MiB, of which
        // 700 are used, while 1536 MiB of file need 18432.
        QTest::newRow("1.5 GiB under ulimit -v 3000000")
            << qint64(1536) * MiB << qint64(0)
            << MemoryFigures{3000000 * qint64(1024), 700 * MiB, 12 * GiB} << false;
        // 20 MiB need 240 MiB, well within the roughly 2230 MiB left under the same limit.
        QTest::newRow("20 MiB under ulimit -v 3000000")
            << 20 * MiB << qint64(0) << MemoryFigures{3000000 * qint64(1024), 700 * MiB, 12 * GiB}
            << true;
        // Twelve times 2^60 is more than a qint64 holds, and a product that wrapped round would
        // come out negative and seem to fit. The refusal must hold at this size too.
        QTest::newRow("a sparse file of an exabyte")
            << (qint64(1) << 60) << qint64(0) << limited << false;
        // Limit less used is negative here, which must count as no room, not as an unknown limit.
        QTest::newRow("already past the limit")
            << qint64(1) << qint64(0) << MemoryFigures{GiB, 2 * GiB, 64 * GiB} << false;
        // What is available equals the reserve, so nothing is left for even one byte.
        QTest::newRow("less left than the reserve")
            << qint64(1) << qint64(0) << MemoryFigures{std::nullopt, 0, workingReserve} << false;
    }

    void memory() {
        QFETCH(qint64, fileSize);
        QFETCH(qint64, longestLine);
        QFETCH(MemoryFigures, memory);
        QFETCH(bool, fits);
        const QString why = loadlimits::memoryRefusal(fileSize, longestLine, memory);
        QCOMPARE(why.isEmpty(), fits);
        if (!fits)
            QVERIFY2(why.startsWith(QStringLiteral("The file is ")), qPrintable(why));
    }

    void memoryMessage() {
        // 1536 MB times 12 gives the 18432. The 2000 is 3000 less 1000, smaller than the 12 GiB
        // available, and is told without taking off the reserve.
        const QString why = loadlimits::memoryRefusal(
            qint64(1536) * MiB, 0, MemoryFigures{3000 * MiB, 1000 * MiB, 12 * GiB});
        QCOMPARE(why, QStringLiteral("The file is 1536 MB; holding it takes about 18432 MB of "
                                     "memory, and the program can have 2000 MB."));
    }

    void currentMemoryReadsTheSystem() {
        const MemoryFigures now = loadlimits::currentMemory();
        QVERIFY(now.addressSpaceUsed > 0);
        QVERIFY(now.available && *now.available > 0);
        // A limit set now is the one reported; it is set far above what the program uses.
        struct rlimit old {};
        QCOMPARE(::getrlimit(RLIMIT_AS, &old), 0);
        // Clears the low 12 bits, rounding down to a multiple of 4096: 10000 would become 8192.
        const qint64 wanted = (now.addressSpaceUsed + 64 * GiB) & ~qint64(4095);
        // setrlimit() rejects a soft limit above the hard one, so the test is skipped where the
        // hard limit is too low.
        if (old.rlim_max != RLIM_INFINITY && rlim_t(wanted) > old.rlim_max)
            QSKIP("the hard address-space limit is too low to set another");
        struct rlimit limit = old;
        // Only the soft limit moves. Lowering the hard one could not be undone without privileges.
        limit.rlim_cur = rlim_t(wanted);
        QCOMPARE(::setrlimit(RLIMIT_AS, &limit), 0);
        const MemoryFigures limited = loadlimits::currentMemory();
        // The old limit comes back before the figures are compared, because a failing QCOMPARE
        // returns at once and would leave the new limit on the tests that follow.
        QCOMPARE(::setrlimit(RLIMIT_AS, &old), 0);
        QCOMPARE(limited.addressSpaceLimit, std::optional<qint64>(wanted));
        if (old.rlim_cur == RLIM_INFINITY)
            QCOMPARE(now.addressSpaceLimit, std::nullopt);
    }

    void longLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("cost");  // of the longest line
        QTest::addColumn<QString>("refusal"); // empty when shown

        using loadlimits::longestWrappableRun;
        const QString x(longestWrappableRun, QLatin1Char('x'));
        QTest::newRow("empty") << QString() << qsizetype(0) << QString();
        QTest::newRow("words") << QStringLiteral("modelbegin\n  clumpbegin\n") << qsizetype(0)
                               << QString();
        QTest::newRow("the longest stretch that is shown") << x << longestWrappableRun << QString();
        QTest::newRow("one character more")
            << x + QLatin1Char('x') << longestWrappableRun + 1
            << QStringLiteral("Line 1 has too long a stretch without a space to be shown wrapped.");
        QTest::newRow("a stretch of 1,000,000")
            << QString(1000000, QLatin1Char('x')) << qsizetype(1000000)
            << QStringLiteral("Line 1 has too long a stretch without a space to be shown wrapped.");
        // Stretches of one line add up: each is wrapped apart, but with the line's rest.
        const QString third(longestWrappableRun / 3, QLatin1Char('x'));
        // Each stretch is a third of what is allowed, but the line's cost is its whole length, the
        // three spaces included: four thirds plus 3, which is over.
        QTest::newRow("four long stretches in one line")
            << QStringList(4, third).join(QLatin1Char(' ')) << 4 * (third.size() + 1) - 1
            << QStringLiteral("Line 1 has too long a stretch without a space to be shown wrapped.");
        QTest::newRow("four long stretches in four lines")
            << QStringList(4, third).join(QLatin1Char('\n')) << third.size() << QString();
        QTest::newRow("the second line")
            << QStringLiteral("clump\n") + x + x << 2 * longestWrappableRun
            << QStringLiteral("Line 2 has too long a stretch without a space to be shown wrapped.");
        // Short stretches cost what words cost, however long the line.
        QTest::newRow("1,000,000 in stretches of 1,000")
            << QStringList(1000, QString(999, QLatin1Char('x'))).join(QLatin1Char(' '))
            << qsizetype(0) << QString();
        // Stretches of 999 count for nothing, those of 1999 do, and then the whole line counts:
        // 500 * 1999 characters and 499 spaces make 999999.
        QTest::newRow("1,000,000 in stretches of 2,000")
            << QStringList(500, QString(1999, QLatin1Char('x'))).join(QLatin1Char(' '))
            << qsizetype(500 * 2000 - 1)
            << QStringLiteral("Line 1 has too long a stretch without a space to be shown wrapped.");
        // Qt's line breaker finds opportunities other than spaces: between ideographs, after a
        // hyphen.
        QTest::newRow("ideographs") << QString(300000, QChar(0x4e00)) << qsizetype(0) << QString();
        // 119999 characters without a space still cost nothing, since a line may break after each
        // hyphen.
        QTest::newRow("hyphenated")
            << QStringList(30000, QStringLiteral("abc")).join(QLatin1Char('-')) << qsizetype(0)
            << QString();
        QTest::newRow("digits have none")
            << QStringLiteral("1234567890").repeated(12000) << qsizetype(120000)
            << QStringLiteral("Line 1 has too long a stretch without a space to be shown wrapped.");
    }

    void longLines() {
        QFETCH(QString, text);
        QFETCH(qsizetype, cost);
        QFETCH(QString, refusal);
        qsizetype longest = 0;
        // Splitting at '\n' gives an empty last piece when the text ends in one; it costs 0 and
        // can't raise the maximum.
        for (const QStringView line : QStringView(text).split(QLatin1Char('\n')))
            longest = qMax(longest, loadlimits::lineWrapCost(line));
        QCOMPARE(longest, cost);
        QCOMPARE(loadlimits::longLineRefusal(text), refusal);
    }

    void longestLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("longest");
        QTest::newRow("empty") << QString() << qsizetype(0);
        QTest::newRow("one line") << QStringLiteral("clump") << qsizetype(5);
        // No '\n' follows the longest line, so the end of the text must close a line as well.
        QTest::newRow("the last is longest") << QStringLiteral("a\nbb\nccc") << qsizetype(3);
        QTest::newRow("the first is longest") << QStringLiteral("aaaa\nb\n") << qsizetype(4);
    }
    void longestLine() {
        QFETCH(QString, text);
        QFETCH(qsizetype, longest);
        QCOMPARE(loadlimits::longestLine(text), longest);
    }
};

// Nothing here needs a window, so the tests run on a QCoreApplication, without a display.
QTEST_GUILESS_MAIN(tst_LoadLimits)
#include "tst_loadlimits.moc"
