/*
 * Checks find::matchAt() on plain strings, without a window, and then the start values of the
 * search state. Each row gives a text, a caret and the state's fields; the expected position
 * counts from 1, and 0 means no match. A caret equal to lastSearchPos counts as a repeated search
 * and shifts the start by one, unless searchFromCaret is set. matchAt() only reports its result,
 * so the test also checks that it leaves those two fields alone.
 */
#include "shell/find/searchstate.h"

#include <QTest>

using find::SearchResult;
using find::SearchState;

class tst_FindMatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // In the rows, s is the caret, plus 1 if it equals lastSearchPos and fromCaret is false. Rows
    // that want no shift use a last position away from the caret, such as 9, or set the flag.
    void matchAt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("matchCase");
        QTest::addColumn<int>("lastSearchPos");
        QTest::addColumn<bool>("fromCaret");
        QTest::addColumn<int>("pos");

        const QString abc = QStringLiteral("abcabc");
        // Down starts at s + 1, s = caret + offset.
        QTest::newRow("down from 0, caret moved") << abc << 0 << "bc" << 1 << 0 << 3 << false << 2;
        // s is 1, so the search starts at 2, right on bc. In the next row the last position is 1
        // too, so s is 2, the start is 3 and the bc at 5 is found.
        QTest::newRow("down: match at the caret counts when moved")
            << abc << 1 << "bc" << 1 << 0 << 0 << false << 2;
        QTest::newRow("down: caret where the last search left it steps on")
            << abc << 1 << "bc" << 1 << 0 << 1 << false << 5;
        QTest::newRow("down: from-caret flag beats the offset")
            << abc << 1 << "bc" << 1 << 0 << 1 << true << 2;
        QTest::newRow("down: no further match") << abc << 4 << "bc" << 1 << 0 << 4 << false << 0;
        QTest::newRow("down: caret at the end") << abc << 6 << "c" << 1 << 0 << 0 << false << 0;
        // s is 7, so the start would be 8 in a text of 6 characters.
        QTest::newRow("down: s + 1 beyond the end") << abc << 6 << "c" << 1 << 0 << 6 << false << 0;
        QTest::newRow("down: match ends at the text's end")
            << abc << 5 << "c" << 1 << 0 << 0 << false << 6;
        QTest::newRow("down: longer than the text")
            << "ab" << 0 << "abc" << 1 << 0 << 1 << true << 0;

        // Up tries s - 1 down to 1.
        QTest::newRow("up: the c just before the caret is skipped")
            << abc << 6 << "c" << 0 << 0 << 0 << true << 3;
        QTest::newRow("up: a match ending at the caret is found")
            << abc << 6 << "bc" << 0 << 0 << 0 << true << 5;
        // The shift makes s 5, so 4 is the first position tried. Without it the tries would begin
        // at 3 and miss this match.
        QTest::newRow("up: after a search the character just before the caret is tried")
            << abc << 4 << "abc" << 0 << 0 << 4 << false << 4;
        QTest::newRow("up: steps back from the last match")
            << abc << 4 << "bc" << 0 << 0 << 4 << false << 2;
        QTest::newRow("up: caret 0") << abc << 0 << "a" << 0 << 0 << 5 << false << 0;
        QTest::newRow("up: caret 1, s = 1 tries nothing")
            << abc << 1 << "a" << 0 << 0 << 5 << false << 0;
        QTest::newRow("up: caret 1 after a search there, s = 2 tries 1")
            << abc << 1 << "a" << 0 << 0 << 1 << false << 1;
        QTest::newRow("up: any direction but 1 is up")
            << abc << 6 << "c" << 7 << 0 << 0 << true << 3;
        // With s at 40 the tries would begin at 39. They have to be cut down to the text, where 5
        // matches.
        QTest::newRow("up: caret past the end clamps the tries")
            << abc << 40 << "bc" << 0 << 0 << 0 << true << 5;

        // Letter case: both sides in capitals unless it counts.
        QTest::newRow("ignore case: ABC finds abc")
            << "xxabc" << 0 << "ABC" << 1 << 0 << 9 << false << 3;
        QTest::newRow("ignore case: ABC finds aBc")
            << "aBc" << 0 << "ABC" << 1 << 0 << 9 << false << 1;
        QTest::newRow("ignore case: lower search text")
            << "xABC" << 0 << "abc" << 1 << 0 << 9 << false << 2;
        QTest::newRow("match case: ABC misses abc")
            << "abcaBc" << 0 << "ABC" << 1 << 1 << 9 << false << 0;
        QTest::newRow("match case: finds the exact spelling")
            << "abcABC" << 0 << "ABC" << 1 << 1 << 9 << false << 4;
        QTest::newRow("match case up") << "ABCabc" << 6 << "ABC" << 0 << 1 << 0 << true << 1;
        // A capital that is longer than its letter must not move the match.
        QTest::newRow("ignore case keeps positions after a sharp s")
            << QStringLiteral("straße STRASSE") << 0 << "STRASSE" << 1 << 0 << 9 << false << 8;
        QTest::newRow("ignore case: accented letters")
            << QStringLiteral("café CAFÉ") << 1 << QStringLiteral("CAFÉ") << 1 << 0 << 9 << false
            << 6;
        // Each of these letters is a surrogate pair of two QChars, so case has to be folded for
        // the pair as a whole, while positions and lengths count QChars.
        QTest::newRow("ignore case: letters beyond the basic plane")
            << QStringLiteral("x\U00010428y") << 0 << QStringLiteral("\U00010400Y") << 1 << 0 << 9
            << false << 2;

        // CR LF counts as two characters.
        QTest::newRow("down across a line end")
            << "ab\r\ncd" << 0 << "b\r\nc" << 1 << 0 << 9 << false << 2;
        // The characters a, b, CR and LF fill positions 1 to 4, so the first cd is at 5.
        QTest::newRow("down after a line end")
            << "ab\r\ncd\r\ncd" << 1 << "cd" << 1 << 0 << 9 << false << 5;
        QTest::newRow("up before a line end")
            << "cd\r\nab" << 6 << "cd" << 0 << 0 << 9 << false << 1;

        // Carets beyond 32,767 take part like any other.
        const QString big = QString(40000, QLatin1Char('x')) + QStringLiteral("needle needle");
        // The two needles are at 40001 and 40008. As a repeat, s is 40001 and the search starts at
        // 40002, past the first one.
        QTest::newRow("large caret, where the last search left it")
            << big << 40000 << "needle" << 1 << 0 << 40000 << false << 40008;
        QTest::newRow("large caret, moved")
            << big << 40000 << "needle" << 1 << 0 << 0 << false << 40001;
    }

    void matchAt() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, what);
        QFETCH(int, direction);
        QFETCH(int, matchCase);
        QFETCH(int, lastSearchPos);
        QFETCH(bool, fromCaret);
        QFETCH(int, pos);

        SearchState state;
        state.searchText = what;
        state.searchDirection = direction;
        state.searchMatchCase = matchCase;
        state.lastSearchPos = lastSearchPos;
        state.searchFromCaret = fromCaret;
        const SearchState before = state;

        const SearchResult result = find::matchAt(text, caret, state);
        QCOMPARE(result.pos, pos);
        // The length is that of the search text in QChars, or 0 when nothing was found.
        QCOMPARE(result.length, pos ? int(what.size()) : 0);
        // Reads the match back from the text through selStart(), which counts from 0 where pos
        // counts from 1. A pos of 0 has nothing to read.
        if (pos)
            QCOMPARE(QStringView(text)
                         .mid(result.selStart(), result.length)
                         .compare(what, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive),
                     0);
        // Only the caller records the search.
        QCOMPARE(state.lastSearchPos, before.lastSearchPos);
        QCOMPARE(state.searchFromCaret, before.searchFromCaret);
    }

    // A fresh state has no search text, searches downwards and ignores case.
    void startValues() {
        const SearchState fresh;
        QVERIFY(fresh.searchText.isEmpty());
        QCOMPARE(fresh.searchMatchCase, 0);
        QCOMPARE(fresh.searchDirection, 1);
        QCOMPARE(fresh.lastSearchPos, 0);
        QCOMPARE(fresh.searchFromCaret, false);
        // Both calls must return the same object, because a search carries on from what the one
        // before left in it.
        QCOMPARE(&find::searchState(), &find::searchState());
    }
};

// No application object is created, as these tests use no widgets.
QTEST_APPLESS_MAIN(tst_FindMatch)
#include "tst_findmatch.moc"
