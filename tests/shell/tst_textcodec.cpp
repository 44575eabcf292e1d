/*
 * Tests the conversion between a file's bytes and editable text. Decoding yields a text in which
 * each line end is a single '\n', a list that records in order what each one was, and the
 * encoding; encoding puts the three back together, and the main demand is that untouched bytes
 * come back exactly. Bytes that are not valid UTF-8 survive in a UTF-8 text as lone low
 * surrogates. Most tests are tables of rows fed to one short check, and the rest build long or
 * seeded random files, where a round trip needs no expected text written by hand.
 */
#include "platform/textcodec.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using platform::DecodedText;
using platform::LineEnd;
using platform::TextEncoding;

// The encoding is used as a column type in the test tables, which carry their values through Qt's
// meta type system.
Q_DECLARE_METATYPE(platform::TextEncoding)

namespace {

// The character that stands for a stray byte.
QString stray(uchar byte) {
    // 0x80 becomes U+DC80 and 0xff becomes U+DCFF. A low surrogate without a high one before it is
    // not valid UTF-16, so it cannot be confused with a character that was really in the file.
    // Pass bytes from 0x80 up only, since ASCII bytes are valid UTF-8 and so not stray.
    return QString(QChar(char16_t(0xDC00 | byte)));
}

// A file of random pieces: each kind of line end, ASCII runs of many lengths, valid and cut-off
// UTF-8, stray bytes, Latin-1 letters, a BOM and the Unicode line ends.
QByteArray randomFile(QRandomGenerator &random, int pieces) {
    // Several entries are broken on purpose: \xc3 and \xe9 open sequences that they don't finish,
    // \x80\x80 continues nothing, and \xed\xa0\x80 encodes a surrogate.
    static const QByteArray alphabet[] = {"\r\n",
                                          "\n",
                                          "\r",
                                          "\r\r\n",
                                          "\n\r",
                                          "x",
                                          "vertex 1 2 3",
                                          QByteArray(40, 'a'),
                                          QByteArray(31, 'b'),
                                          "\xc3\xa9",
                                          "\xe2\x9c\x93",
                                          "\xf0\x9f\x98\x80",
                                          "\xff",
                                          "\xc3",
                                          "\xe9",
                                          "\x80\x80",
                                          "\xed\xa0\x80",
                                          "\xef\xbb\xbf",
                                          "\xe2\x80\xa9",
                                          "\xef\xb7\x90",
                                          "\xef\xb7\x91",
                                          "\xef\xbf\xbd"};
    QByteArray bytes;
    // The pieces are joined with nothing between them, so neighbours can merge into something new:
    // "\r" then "\n" is one CR LF, and "\xc3" then "\x80\x80" is a valid two-byte character
    // followed by one stray byte. Zero pieces give an empty file.
    for (int i = 0; i < pieces; ++i)
        bytes += alphabet[random.bounded(int(std::size(alphabet)))];
    return bytes;
}

// How many random files of up to how many pieces a test tries.
void randomCaseSizes() {
    // The piece count is an upper bound for each file and also the seed in the test that uses this
    // table, so changing it changes the files that are tried. The file count falls as the files
    // grow, which keeps the long row affordable.
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("files");
    QTest::newRow("short") << 12 << 4000;
    QTest::newRow("a few blocks") << 60 << 2000;
    QTest::newRow("long") << 2000 << 60;
}

// The line end that bytes stand for.
LineEnd lineEndOf(const QByteArray &bytes) {
    // Whatever is neither CR LF nor LF counts as CR, so pass only one of these three ends.
    return bytes == "\r\n" ? LineEnd::CrLf : bytes == "\n" ? LineEnd::Lf : LineEnd::Cr;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot whose name ends in _data fills the
// table for the slot without that ending, which then runs once for each row. The pairs of names
// must therefore stay in step.
class tst_TextCodec : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodes_data() {
        // A row's values are matched to the columns by position and read back by name, so the
        // order here, the order of the << values and the names and types in QFETCH must agree.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<LineEnd>>("ends");
        QTest::addColumn<TextEncoding>("encoding");

        QTest::newRow("CR LF lines")
            << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n")
            << QList<LineEnd>{LineEnd::CrLf, LineEnd::CrLf} << TextEncoding::Utf8;
        // The text has five '\n's and the list five ends: LF after a, CR after b, LF and CR after
        // c, and CR LF after d. Only a CR directly followed by an LF makes a pair; the reverse
        // order does not.
        QTest::newRow("mixed ends, LF CR is two ends")
            << QByteArray("a\nb\rc\n\rd\r\ne") << QStringLiteral("a\nb\nc\n\nd\ne")
            << QList<LineEnd>{LineEnd::Lf, LineEnd::Cr, LineEnd::Lf, LineEnd::Cr, LineEnd::CrLf}
            << TextEncoding::Utf8;
        // The first CR is followed by another CR, so it stands alone, and the second one takes the
        // LF.
        QTest::newRow("CR CR LF is a CR and a CR LF")
            << QByteArray("x\r\r\ny") << QStringLiteral("x\n\ny")
            << QList<LineEnd>{LineEnd::Cr, LineEnd::CrLf} << TextEncoding::Utf8;
        // \xe9 would open a three-byte UTF-8 sequence, but a '\n' follows. With no valid
        // multi-byte sequence anywhere in the file, it is expected to be read as Latin-1 rather
        // than as UTF-8 with a stray byte.
        QTest::newRow("Latin-1 e acute") << QByteArray("caf\xe9\n") << QStringLiteral("caf\u00e9\n")
                                         << QList<LineEnd>{LineEnd::Lf} << TextEncoding::Latin1;
        QTest::newRow("UTF-8 e acute") << QByteArray("caf\xc3\xa9") << QStringLiteral("caf\u00e9")
                                       << QList<LineEnd>{} << TextEncoding::Utf8;
        QTest::newRow("byte order mark kept apart")
            << QByteArray("\xef\xbb\xbfhi") << QStringLiteral("hi") << QList<LineEnd>{}
            << TextEncoding::Utf8WithBom;
        // The literal is cut before the b because b is a hexadecimal digit and would otherwise be
        // taken into the \xa9 escape.
        QTest::newRow("paragraph separator is a line end")
            << QByteArray("a\xe2\x80\xa9"
                          "b")
            << QStringLiteral("a\nb") << QList<LineEnd>{LineEnd::ParagraphSeparator}
            << TextEncoding::Utf8;
        // These two bytes would give 0x2f, a slash, which UTF-8 must write as one byte. Taken as
        // invalid they leave no valid sequence, so the whole file falls to Latin-1.
        QTest::newRow("overlong UTF-8 is not UTF-8")
            << QByteArray("\xc0\xaf") << QStringLiteral("\u00c0\u00af") << QList<LineEnd>{}
            << TextEncoding::Latin1;
        QTest::newRow("empty") << QByteArray() << QString() << QList<LineEnd>{}
                               << TextEncoding::Utf8;
        QTest::newRow("empty, not null")
            << QByteArray("") << QString() << QList<LineEnd>{} << TextEncoding::Utf8;
        QTest::newRow("only a byte order mark") << QByteArray("\xef\xbb\xbf") << QString()
                                                << QList<LineEnd>{} << TextEncoding::Utf8WithBom;
        QTest::newRow("Latin-1 line")
            << QByteArray("caf\xe9 line one") << QStringLiteral("caf\u00e9 line one")
            << QList<LineEnd>{} << TextEncoding::Latin1;
        // The valid \xc3\xa9 decides for UTF-8, and the \xff then becomes a stray byte instead of
        // turning the whole file into Latin-1, where the e acute would show as two letters.
        QTest::newRow("UTF-8 with a stray byte shows its text")
            << QByteArray("caf\xc3\xa9 \xff\n")
            << (QStringLiteral("caf\u00e9 ") + stray(0xff) + QStringLiteral("\n"))
            << QList<LineEnd>{LineEnd::Lf} << TextEncoding::Utf8;
        // \xe2\x82 are the first two bytes of a three-byte character. Each becomes a stray
        // character of its own, so that both can be written back.
        QTest::newRow("a cut-off sequence is stray bytes")
            << QByteArray("\xc3\xa9\xe2\x82")
            << (QStringLiteral("\u00e9") + stray(0xe2) + stray(0x82)) << QList<LineEnd>{}
            << TextEncoding::Utf8;
        // \xed\xb2\x80 would decode to U+DC80, the very character that stands for the stray byte
        // 0x80. Accepting it as text would make three bytes come back as one, so each of the three
        // has to be kept as a stray byte.
        QTest::newRow("encoded surrogates are stray bytes")
            << QByteArray("\xc3\xa9\xed\xb2\x80")
            << (QStringLiteral("\u00e9") + stray(0xed) + stray(0xb2) + stray(0x80))
            << QList<LineEnd>{} << TextEncoding::Utf8;
        // The mark alone settles the encoding here: no other valid multi-byte sequence is present,
        // and the stray byte does not push the file to Latin-1.
        QTest::newRow("byte order mark and a stray byte")
            << QByteArray("\xef\xbb\xbf\x80!") << (stray(0x80) + QStringLiteral("!"))
            << QList<LineEnd>{} << TextEncoding::Utf8WithBom;
        // The first end comes after 20 plain characters and the second after 16. The last CR is
        // also the final byte, so there is nothing after it to look at for an LF.
        QTest::newRow("line ends after a long run of text")
            << QByteArray("0123456789abcdef0123\r\n0123456789abcdef\r")
            << QStringLiteral("0123456789abcdef0123\n0123456789abcdef\n")
            << QList<LineEnd>{LineEnd::CrLf, LineEnd::Cr} << TextEncoding::Utf8;
    }

    void decodes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QList<LineEnd>, ends);
        QFETCH(TextEncoding, encoding);

        const DecodedText decoded = platform::decodeText(bytes);
        QCOMPARE(decoded.text, text);
        QCOMPARE(decoded.lineEnds, ends);
        QCOMPARE(decoded.encoding, encoding);
    }

    // Files long enough for the passes that read many bytes at a time: lines of every length
    // from none to forty, one kind of line end throughout or with one other end among them.
    void splitsLongFiles_data() {
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("oddLine"); // -1 for none
        QTest::addColumn<QByteArray>("oddEnd");

        for (const char *end : {"\r\n", "\n", "\r"}) {
            const QByteArray e(end);
            const QByteArray name = e == "\r\n" ? "CR LF" : e == "\n" ? "LF" : "CR";
            // Every base end gets a uniform file of 400 lines and one of only 3 lines, which is
            // short enough to exercise the handling of small inputs as well.
            QTest::addRow("%s throughout", name.constData()) << e << 400 << -1 << QByteArray();
            QTest::addRow("%s, few lines", name.constData()) << e << 3 << -1 << QByteArray();
            for (const char *odd : {"\r\n", "\n", "\r"}) {
                if (QByteArray(odd) == e)
                    continue;
                const QByteArray oddName = QByteArray(odd) == "\r\n" ? "CR LF"
                                           : QByteArray(odd) == "\n" ? "LF"
                                                                     : "CR";
                // The odd end is tried on the first line, inside, on the last line of 400 and far
                // into a file of 2000. These lines have lengths 0, 30, 5 and 4. When adding one,
                // avoid an empty odd line after a CR end: an odd LF there would join that CR into
                // one CR LF and the expected list would no longer fit.
                for (int line : {0, 57, 399, 1500})
                    QTest::addRow("%s, %s at line %d", name.constData(), oddName.constData(), line)
                        << e << (line == 1500 ? 2000 : 400) << line << QByteArray(odd);
            }
        }
        QTest::newRow("CR LF ending in a lone CR")
            << QByteArray("\r\n") << 400 << 399 << QByteArray("\r");
    }

    void splitsLongFiles() {
        QFETCH(QByteArray, end);
        QFETCH(int, lines);
        QFETCH(int, oddLine);
        QFETCH(QByteArray, oddEnd);

        QByteArray bytes;
        QString text;
        QList<LineEnd> ends;
        for (int i = 0; i < lines; ++i) {
            // 7 and 41 share no factor, so any 41 lines in a row take each length from 0 to 40
            // once: 0, 7, 14, 21, 28, 35, 1, 8 and so on. Line ends thus fall at constantly
            // shifting offsets.
            qsizetype length = (i * 7) % 41;
            // A lone CR before an empty line's LF would be one CR LF.
            if (i == oddLine + 1 && length == 0)
                length = 1;
            const QByteArray line(length, char('a' + i % 26));
            const QByteArray lineEnd = i == oddLine ? oddEnd : end;
            bytes += line + lineEnd;
            // The expected text gets the same '\n' whichever end was written; only the list tells
            // the ends apart.
            text += QString::fromLatin1(line) + u'\n';
            ends << lineEndOf(lineEnd);
        }

        const DecodedText decoded = platform::decodeText(bytes);
        QCOMPARE(decoded.text, text);
        QCOMPARE(decoded.lineEnds, ends);
        QCOMPARE(decoded.encoding, TextEncoding::Utf8);
        QCOMPARE(platform::encodeText(decoded), bytes);
    }

    void roundTripsBytes_data() {
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n");
        QTest::newRow("LF") << QByteArray("one\ntwo\n");
        QTest::newRow("lone CR") << QByteArray("one\rtwo\r");
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd\n\r\r\n");
        QTest::newRow("Latin-1 bytes") << QByteArray("Color 1 1 1 # gr\xfc\xdf\r\n\xa9\xff");
        QTest::newRow("UTF-8") << QByteArray("\xe2\x82\xac \xf0\x9f\x98\x80\n");
        QTest::newRow("stray byte in UTF-8") << QByteArray("\xe2\x82\xac \x80\n");
        // The length is given because a QByteArray made from a plain C string stops at the first
        // NUL, which would leave only the a.
        QTest::newRow("NUL byte") << QByteArray("a\0b\r\n", 5);
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf"
                                                       "a\r\n");
        // U+2028 sits beside the separators that do count as line ends here: U+2029, U+FDD0 and
        // U+FDD1. The literals are cut because b, c and d are hexadecimal digits.
        QTest::newRow("Unicode separators") << QByteArray("a\xe2\x80\xa8"
                                                          "b\xe2\x80\xa9"
                                                          "c"
                                                          "\xef\xb7\x90"
                                                          "d\xef\xb7\x91");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("stray bytes between UTF-8")
            << QByteArray("\xc3\xa9\xff\xfe\r\n\xe2\x82\r\xf0\x9f\x98\x80\xc0\xaf\xed\xa0\x80");
        QTest::newRow("Latin-1 with CR LF") << QByteArray("caf\xe9 line one\r\nna\xefve\r\n");
        QTest::newRow("empty, not null") << QByteArray("");
        // Only the first mark belongs to the encoding. The second must stay in the text as U+FEFF,
        // or three bytes would be lost.
        QTest::newRow("a second byte order mark is text")
            << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n");
        // If decoding started afresh after the stray byte and took what follows for a byte order
        // mark, those three bytes would vanish from the written file.
        QTest::newRow("U+FEFF right after a stray byte")
            << QByteArray("\xff\xef\xbb\xbf\xc3\xa9\r\n");
        QTest::newRow("thousands of stray bytes in UTF-8")
            << QByteArray("caf\xc3\xa9 na\xc3\xafve \xff\r\n").repeated(6000);
    }

    void roundTripsBytes() {
        QFETCH(QByteArray, bytes);
        // Only the bytes are compared, so a row here proves that nothing is lost, not that the
        // text in between is right; the decoding rows cover that.
        QCOMPARE(platform::encodeText(platform::decodeText(bytes)), bytes);
    }

    void encodesEdits_data() {
        QTest::addColumn<DecodedText>("decoded");
        QTest::addColumn<QByteArray>("bytes");

        // Typing new lines can leave the text with more '\n's than recorded ends. The first takes
        // the recorded LF, and the second, which has no record, is written as CR LF.
        QTest::newRow("line ends beyond the record are CR LF")
            << DecodedText{QStringLiteral("a\nb\nc"), {LineEnd::Lf}, TextEncoding::Utf8}
            << QByteArray("a\nb\r\nc");
        QTest::newRow("Latin-1 text that stays Latin-1")
            << DecodedText{QStringLiteral("\u00e9"), {}, TextEncoding::Latin1}
            << QByteArray("\xe9");
        QTest::newRow("Latin-1 text asked to be UTF-8")
            << DecodedText{QStringLiteral("\u00e9\u20ac"), {}, TextEncoding::Utf8}
            << QByteArray("\xc3\xa9\xe2\x82\xac");
        QTest::newRow("a stray byte keeps its byte beside new text")
            << DecodedText{(QStringLiteral("x") + stray(0x80) + QStringLiteral("y\u2713")),
                           {},
                           TextEncoding::Utf8}
            << QByteArray("x\x80y\xe2\x9c\x93");
        // In UTF-16, U+10080 is D800 DC80, and its second half equals the character for the stray
        // byte 0x80. The encoder has to look at pairs first: the pair gives \xf0\x90\x82\x80, and
        // only the DC80 that follows on its own gives \x80.
        QTest::newRow("a surrogate pair is one character, not two stray bytes")
            << DecodedText{(QStringLiteral("\U00010080") + stray(0x80)),
                           {},
                           TextEncoding::Utf8WithBom}
            << QByteArray("\xef\xbb\xbf\xf0\x90\x82\x80\x80");
        QTest::newRow("a lone surrogate is a question mark")
            << DecodedText{QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"),
                           {},
                           TextEncoding::Utf8}
            << QByteArray("a?b");
        // U+DC01 is a low surrogate too, but it lies below U+DC80 and so stands for no byte. It
        // becomes a question mark, while the U+DC80 before it is written as \x80.
        QTest::newRow("a lone surrogate is a question mark beside a stray byte too")
            << DecodedText{QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") + stray(0x80) +
                               QChar(0xDC01),
                           {},
                           TextEncoding::Utf8}
            << QByteArray("a?b\x80?");
    }

    void encodesEdits() {
        QFETCH(DecodedText, decoded);
        QFETCH(QByteArray, bytes);
        QCOMPARE(platform::encodeText(decoded), bytes);
    }

    // Line ends written in place of the text's '\n's, whatever room each takes, and the encoder's
    // account of what it wrote as itself.
    void encodesLineEnds_data() {
        QTest::addColumn<DecodedText>("decoded");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("held");

        // One '\n' can take three bytes, so the output outgrows the text: 7 characters become 17
        // bytes, with the mark. The first and last characters are ends, which leaves no ordinary
        // text around them to rely on.
        QTest::newRow("ends that grow, first of all and last")
            << DecodedText{QStringLiteral("\n\nab\nc\n"),
                           {LineEnd::FrameStart, LineEnd::ParagraphSeparator, LineEnd::CrLf,
                            LineEnd::FrameEnd},
                           TextEncoding::Utf8WithBom}
            << QByteArray("\xef\xbb\xbf\xef\xb7\x90\xe2\x80\xa9"
                          "ab\r\nc\xef\xb7\x91")
            << true;
        // The CR and the LF of two neighbouring ends come out as the bytes of a single CR LF, and
        // the encoder still reports true. Its account is about characters it could write, not
        // about how neighbouring ends would be read back.
        QTest::newRow("ends that stay one byte, empty lines")
            << DecodedText{QStringLiteral("\n\na\n"),
                           {LineEnd::Cr, LineEnd::Lf, LineEnd::CrLf},
                           TextEncoding::Latin1}
            << QByteArray("\r\na\r\n") << true;
        // Latin-1 has no paragraph separator, but the text has just one '\n', so the second
        // recorded end is not used and must not turn the result to false.
        QTest::newRow("recorded ends beyond the text's are not written, nor counted")
            << DecodedText{QStringLiteral("a\nb"),
                           {LineEnd::Lf, LineEnd::ParagraphSeparator},
                           TextEncoding::Latin1}
            << QByteArray("a\nb") << true;
        // The first question mark replaces the paragraph separator and the second the check mark,
        // as Latin-1 has neither. The second '\n' is beyond the record and becomes CR LF.
        QTest::newRow("more lines than recorded ends after one Latin-1 lacks")
            << DecodedText{QStringLiteral("\u00e9\n\u2713\nc"),
                           {LineEnd::ParagraphSeparator},
                           TextEncoding::Latin1}
            << QByteArray("\xe9??\r\nc") << false;
        // The stray bytes E2, 80 and A9 are together the UTF-8 form of a paragraph separator,
        // which is also written whole between the last two, so a byte put in the wrong place is
        // easy to miss without comparing them all.
        QTest::newRow("stray bytes beside ends that grow")
            << DecodedText{stray(0xE2) + u'\n' + stray(0x80) + u'\n' + stray(0xA9),
                           {LineEnd::CrLf, LineEnd::ParagraphSeparator},
                           TextEncoding::Utf8}
            << QByteArray("\xe2\r\n\x80\xe2\x80\xa9\xa9") << true;
        QTest::newRow("a lone surrogate beside ends that grow")
            << DecodedText{QStringLiteral("a\n") + QChar(0xD83D) + QStringLiteral("\nb"),
                           {LineEnd::FrameEnd, LineEnd::CrLf},
                           TextEncoding::Utf8}
            << QByteArray("a\xef\xb7\x91?\r\nb") << false;
    }

    void encodesLineEnds() {
        QFETCH(DecodedText, decoded);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, held);
        // Starting from the opposite of the expected value makes the test fail if the encoder
        // leaves the flag unset.
        bool heldAll = !held;
        // Hexadecimal with spaces makes a mismatch readable, since many of these bytes have no
        // printable form.
        QCOMPARE(platform::encodeText(decoded, &heldAll).toHex(' '), bytes.toHex(' '));
        QCOMPARE(heldAll, held);
    }

    void encodingHolds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<bool>("holds");

        QTest::newRow("Latin-1 holds e acute")
            << QStringLiteral("caf\u00e9 \u00ff") << TextEncoding::Latin1 << true;
        // Forty plain characters come first, so a check that looks only at the start of the text
        // would wrongly say yes.
        QTest::newRow("Latin-1 lacks the check mark, even far in")
            << QString(40, QLatin1Char('a')) + QStringLiteral("\u2713") << TextEncoding::Latin1
            << false;
        QTest::newRow("Latin-1 lacks the euro at the very end")
            << QStringLiteral("abc\u20ac") << TextEncoding::Latin1 << false;
        // U+0100 is the first character past Latin-1, and its low byte is zero. A check that cut
        // characters down to eight bits would miss it.
        QTest::newRow("Latin-1 lacks U+0100 at the very end")
            << QStringLiteral("abc\u0100") << TextEncoding::Latin1 << false;
        QTest::newRow("UTF-8 holds anything")
            << QStringLiteral("\u2713\U0001F600") << TextEncoding::Utf8 << true;
    }

    void encodingHolds() {
        QFETCH(QString, text);
        QFETCH(TextEncoding, encoding);
        QFETCH(bool, holds);
        QCOMPARE(platform::encodingHolds(text, encoding), holds);
    }

    void clipboardTextKeepsItsLineEnds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("split");

        QTest::newRow("mixed ends")
            << QStringLiteral("a\nb\r\nc\rd\u2029e\r\n") << QStringLiteral("a\nb\nc\nd\ne\n");
        QTest::newRow("empty") << QString() << QString();
        // The six ends are CR, CR LF, LF, U+FDD0, U+FDD1 and CR, so six '\n's are expected.
        // Grouping the first two CRs or the two LFs would give another count.
        QTest::newRow("only line ends")
            << QStringLiteral("\r\r\n\n\ufdd0\ufdd1\r") << QStringLiteral("\n\n\n\n\n\n");
        QTest::newRow("no line end")
            << QStringLiteral("vertex 1 2 3") << QStringLiteral("vertex 1 2 3");
    }

    void clipboardTextKeepsItsLineEnds() {
        QFETCH(QString, text);
        QFETCH(QString, split);
        const DecodedText decoded = platform::splitLineEnds(text);
        QCOMPARE(decoded.text, split);
        // Joining must undo splitting exactly. No bytes or encoding are involved here, only the
        // text and its recorded ends.
        QCOMPARE(platform::joinLineEnds(decoded.text, decoded.lineEnds), text);
    }

    void joinsLineEndsBeyondTheRecordAsCrLf() {
        // The one recorded CR goes to the first '\n', and the other two have no record and become
        // CR LF, the same rule that the encoder follows.
        QCOMPARE(platform::joinLineEnds(u"a\nb\nc\n"_qs, {LineEnd::Cr}), u"a\rb\r\nc\r\n"_qs);
    }

    void largeMixedFileRoundTripsExactly() {
        // Every kind of line end, Latin-1 and UTF-8 characters and stray bytes, over 5 MiB.
        const QByteArray pieces[] = {"    vertex 1.5 0.25 -1 # corner\r\n",
                                     "clump\n",
                                     "\r",
                                     "# caf\xc3\xa9 \xe2\x9c\x93\r\n",
                                     "stray \xff\x80 here\n",
                                     "\xf0\x9f\x98\x80\r\r\n"};
        QByteArray bytes;
        // As 7 leaves 1 when divided by 6, the pieces come in turn. One round is 74 bytes, so
        // about 70,000 rounds are needed to reach the size.
        for (int i = 0; bytes.size() < 5 * 1024 * 1024; ++i)
            bytes += pieces[(i * 7) % 6];
        const DecodedText decoded = platform::decodeText(bytes);
        QCOMPARE(decoded.encoding, TextEncoding::Utf8);
        // A failure here only says that the bytes differ and prints none of them; the random files
        // are small enough to be shown.
        QVERIFY(platform::encodeText(decoded) == bytes);
    }

    // Every file comes back byte for byte, whatever mixture of line ends, UTF-8, stray bytes and
    // Latin-1 it holds.
    void randomFilesRoundTripExactly_data() { randomCaseSizes(); }
    void randomFilesRoundTripExactly() {
        QFETCH(int, pieces);
        QFETCH(int, files);
        // The fixed seed gives the same files on each run, so a failure can be repeated.
        QRandomGenerator random{quint32(pieces)};
        for (int i = 0; i < files; ++i) {
            // The upper bound of bounded() is left out of its range, hence the + 1: a file has
            // from 0 to the given number of pieces. Every third file is then used just as it was
            // drawn.
            QByteArray bytes = randomFile(random, random.bounded(pieces + 1));
            // Mostly ASCII with a rare other piece, or many lines with one kind of end before
            // the others.
            if (i % 3 == 0) {
                // The last five bytes may begin in the middle of a piece, which leaves cut-off
                // sequences right after the plain run.
                bytes = QByteArray(random.bounded(200), 'q') + bytes.right(5);
            } else if (i % 3 == 1) {
                static const QByteArray ends[] = {"\r\n", "\n", "\r"};
                const QByteArray end = ends[random.bounded(3)];
                QByteArray lines;
                // The line count is drawn once, from 0 to 59, and each line then gets its own
                // length from 0 to 49. One kind of end is used for all of them.
                for (int line = random.bounded(60); line > 0; --line)
                    lines += QByteArray(random.bounded(50), 'v') + end;
                bytes = lines + bytes;
            }
            const DecodedText decoded = platform::decodeText(bytes);
            // The hexadecimal forms are built only after a mismatch, as doing it for thousands of
            // files would be slow. The QCOMPARE then fails and leaves the function, so only the
            // first bad file is reported.
            if (platform::encodeText(decoded) != bytes) {
                qWarning() << "file" << bytes.toHex(' ');
                QCOMPARE(platform::encodeText(decoded).toHex(' '), bytes.toHex(' '));
            }
        }
    }

    // QFile::readAll() of an empty file gives a null QByteArray.
    void readsAnEmptyFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("empty.rwx")));
        // Opening for writing creates the file and closing it at once leaves it with no content,
        // ready to be opened again for reading.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.isEmpty());
        const DecodedText decoded = platform::decodeText(bytes);
        // This also pins down the default values of DecodedText: no text, no ends and, as the
        // empty rows above expect, UTF-8.
        QCOMPARE(decoded, DecodedText());
        QCOMPARE(platform::encodeText(decoded), QByteArray());
    }

    // What the save asks before it writes a text in the file's own encoding: where the answer is
    // yes, the file reads back as the same text; where it is no, it would not.
    void encodingHoldsWhatIsWritten_data() {
        QTest::addColumn<DecodedText>("decoded");
        QTest::addColumn<bool>("holds");

        struct Case {
            const char *name;
            QString piece; // in the first line, after a Latin-1 letter
            LineEnd end;   // of the first line
            // The answer for Latin-1 is kept apart from the one for UTF-8, which serves both with
            // and without a mark.
            bool latin1Holds;
            bool utf8Holds;
        };
        // For the line end rows the text itself fits Latin-1, since it holds only '\n's, so the
        // check has to look at the recorded ends as well. U+DC7F and U+DD00 lie just outside
        // U+DC80 to U+DCFF, the range for stray bytes, and so cannot be written in any of the
        // encodings.
        const Case cases[] = {
            {"CR LF, LF and CR", QString(), LineEnd::CrLf, true, true},
            {"paragraph separator line end", QString(), LineEnd::ParagraphSeparator, false, true},
            {"frame start line end", QString(), LineEnd::FrameStart, false, true},
            {"frame end line end", QString(), LineEnd::FrameEnd, false, true},
            {"line separator in the text", u"\u2028"_qs, LineEnd::CrLf, false, true},
            {"lone high surrogate", QString(QChar(0xD83D)) + u'x', LineEnd::CrLf, false, false},
            {"lone high surrogate at the end", QString(QChar(0xDBFF)), LineEnd::Lf, false, false},
            {"lone low surrogate just short of a stray byte's", QString(QChar(0xDC7F)),
             LineEnd::CrLf, false, false},
            {"lone low surrogate past a stray byte's", QString(QChar(0xDD00)), LineEnd::CrLf, false,
             false},
            {"stray byte", QString(QChar(0xDC80)) + u'x', LineEnd::CrLf, false, true},
            {"surrogate pair", u"\U0001F600"_qs, LineEnd::CrLf, false, true},
            {"the last character of Latin-1", u"\u00ff"_qs, LineEnd::Cr, true, true},
        };
        const std::pair<const char *, TextEncoding> encodings[] = {
            {"Latin-1", TextEncoding::Latin1},
            {"UTF-8", TextEncoding::Utf8},
            {"UTF-8 with BOM", TextEncoding::Utf8WithBom}};
        for (const auto &[encodingName, encoding] : encodings) {
            // Three '\n's get exactly three recorded ends. With fewer, the missing ones would be
            // written as CR LF and read back as extra entries in the list, and the comparison
            // would fail even where the encoding holds everything.
            for (const Case &c : cases) {
                // The e acute keeps a Latin-1 file Latin-1 and a stray byte's UTF-8 file UTF-8.
                const DecodedText decoded{u"caf\u00e9"_qs + c.piece + u"\nb\nc\nd"_qs,
                                          {c.end, LineEnd::Lf, LineEnd::Cr},
                                          encoding};
                QTest::addRow("%s: %s", encodingName, c.name)
                    << decoded << (encoding == TextEncoding::Latin1 ? c.latin1Holds : c.utf8Holds);
            }
        }
    }

    void encodingHoldsWhatIsWritten() {
        QFETCH(DecodedText, decoded);
        QFETCH(bool, holds);
        QCOMPARE(platform::encodingHolds(decoded), holds);
        bool held = !holds;
        const DecodedText readBack = platform::decodeText(platform::encodeText(decoded, &held));
        // This works in both directions: a yes for a text that comes back changed fails, and so
        // does a no for one that comes back intact.
        QCOMPARE(readBack == decoded, holds);
        // The encoder's own account agrees with the check made beforehand.
        QCOMPARE(held, holds);
    }
};

// The tests need no window system, so the generated main() sets up only a core application. The
// class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(tst_TextCodec)
#include "tst_textcodec.moc"
