#include "platform/textcodec.h"
#include "platform/textcodecvector.h"

#include <QRandomGenerator>
#include <QTest>

using platform::DecodedText;
using platform::LineEnd;
using platform::TextEncoding;

Q_DECLARE_METATYPE(platform::TextEncoding)

namespace {

// The character that stands for a stray byte.
QString stray(uchar byte) {
    return QString(QChar(char16_t(0xDC00 | byte)));
}

// A file of random pieces: each kind of line end, ASCII runs long enough for the vector blocks,
// valid and cut-off UTF-8, stray bytes, Latin-1 letters, a BOM and the Unicode line ends.
QByteArray randomFile(QRandomGenerator &random, int pieces) {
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
    for (int i = 0; i < pieces; ++i)
        bytes += alphabet[random.bounded(int(std::size(alphabet)))];
    return bytes;
}

// How many random files (or texts) of up to how many pieces the agreement tests try.
void randomCaseSizes() {
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("files");
    QTest::newRow("short") << 12 << 4000;
    QTest::newRow("a few blocks") << 60 << 2000;
    QTest::newRow("long") << 2000 << 60;
}

// The line end that bytes stand for.
LineEnd lineEndOf(const QByteArray &bytes) {
    return bytes == "\r\n" ? LineEnd::CrLf : bytes == "\n" ? LineEnd::Lf : LineEnd::Cr;
}

} // namespace

class tst_TextCodec : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<LineEnd>>("ends");
        QTest::addColumn<TextEncoding>("encoding");

        QTest::newRow("CR LF lines")
            << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n")
            << QList<LineEnd>{LineEnd::CrLf, LineEnd::CrLf} << TextEncoding::Utf8;
        QTest::newRow("mixed ends, LF CR is two ends")
            << QByteArray("a\nb\rc\n\rd\r\ne") << QStringLiteral("a\nb\nc\n\nd\ne")
            << QList<LineEnd>{LineEnd::Lf, LineEnd::Cr, LineEnd::Lf, LineEnd::Cr, LineEnd::CrLf}
            << TextEncoding::Utf8;
        QTest::newRow("CR CR LF is a CR and a CR LF")
            << QByteArray("x\r\r\ny") << QStringLiteral("x\n\ny")
            << QList<LineEnd>{LineEnd::Cr, LineEnd::CrLf} << TextEncoding::Utf8;
        QTest::newRow("Latin-1 e acute") << QByteArray("caf\xe9\n") << QStringLiteral("caf\u00e9\n")
                                         << QList<LineEnd>{LineEnd::Lf} << TextEncoding::Latin1;
        QTest::newRow("UTF-8 e acute") << QByteArray("caf\xc3\xa9") << QStringLiteral("caf\u00e9")
                                       << QList<LineEnd>{} << TextEncoding::Utf8;
        QTest::newRow("byte order mark kept apart")
            << QByteArray("\xef\xbb\xbfhi") << QStringLiteral("hi") << QList<LineEnd>{}
            << TextEncoding::Utf8WithBom;
        QTest::newRow("paragraph separator is a line end")
            << QByteArray("a\xe2\x80\xa9"
                          "b")
            << QStringLiteral("a\nb") << QList<LineEnd>{LineEnd::ParagraphSeparator}
            << TextEncoding::Utf8;
        QTest::newRow("overlong UTF-8 is not UTF-8")
            << QByteArray("\xc0\xaf") << QStringLiteral("\u00c0\u00af") << QList<LineEnd>{}
            << TextEncoding::Latin1;
        QTest::newRow("empty") << QByteArray() << QString() << QList<LineEnd>{}
                               << TextEncoding::Utf8;
        QTest::newRow("Latin-1 line")
            << QByteArray("caf\xe9 line one") << QStringLiteral("caf\u00e9 line one")
            << QList<LineEnd>{} << TextEncoding::Latin1;
        QTest::newRow("UTF-8 with a stray byte shows its text")
            << QByteArray("caf\xc3\xa9 \xff\n")
            << (QStringLiteral("caf\u00e9 ") + stray(0xff) + QStringLiteral("\n"))
            << QList<LineEnd>{LineEnd::Lf} << TextEncoding::Utf8;
        QTest::newRow("a cut-off sequence is stray bytes")
            << QByteArray("\xc3\xa9\xe2\x82")
            << (QStringLiteral("\u00e9") + stray(0xe2) + stray(0x82)) << QList<LineEnd>{}
            << TextEncoding::Utf8;
        QTest::newRow("encoded surrogates are stray bytes")
            << QByteArray("\xc3\xa9\xed\xb2\x80")
            << (QStringLiteral("\u00e9") + stray(0xed) + stray(0xb2) + stray(0x80))
            << QList<LineEnd>{} << TextEncoding::Utf8;
        QTest::newRow("byte order mark and a stray byte")
            << QByteArray("\xef\xbb\xbf\x80!") << (stray(0x80) + QStringLiteral("!"))
            << QList<LineEnd>{} << TextEncoding::Utf8WithBom;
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
            QTest::addRow("%s throughout", name.constData()) << e << 400 << -1 << QByteArray();
            QTest::addRow("%s, few lines", name.constData()) << e << 3 << -1 << QByteArray();
            for (const char *odd : {"\r\n", "\n", "\r"}) {
                if (QByteArray(odd) == e)
                    continue;
                const QByteArray oddName = QByteArray(odd) == "\r\n" ? "CR LF"
                                           : QByteArray(odd) == "\n" ? "LF"
                                                                     : "CR";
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
            qsizetype length = (i * 7) % 41;
            // A lone CR before an empty line's LF would be one CR LF.
            if (i == oddLine + 1 && length == 0)
                length = 1;
            const QByteArray line(length, char('a' + i % 26));
            const QByteArray lineEnd = i == oddLine ? oddEnd : end;
            bytes += line + lineEnd;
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
        QTest::newRow("NUL byte") << QByteArray("a\0b\r\n", 5);
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf"
                                                       "a\r\n");
        QTest::newRow("Unicode separators") << QByteArray("a\xe2\x80\xa8"
                                                          "b\xe2\x80\xa9"
                                                          "c"
                                                          "\xef\xb7\x90"
                                                          "d\xef\xb7\x91");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("stray bytes between UTF-8")
            << QByteArray("\xc3\xa9\xff\xfe\r\n\xe2\x82\r\xf0\x9f\x98\x80\xc0\xaf\xed\xa0\x80");
        QTest::newRow("Latin-1 with CR LF") << QByteArray("caf\xe9 line one\r\nna\xefve\r\n");
    }

    void roundTripsBytes() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(platform::encodeText(platform::decodeText(bytes)), bytes);
    }

    // The same files and a few more through the portable paths too, which must read each as the
    // vector paths do.
    void bothPathsRoundTripBytes_data() {
        roundTripsBytes_data();
        QTest::newRow("a second byte order mark is text")
            << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n");
        QTest::newRow("U+FEFF right after a stray byte")
            << QByteArray("\xff\xef\xbb\xbf\xc3\xa9\r\n");
        QTest::newRow("thousands of stray bytes in UTF-8")
            << QByteArray("caf\xc3\xa9 na\xc3\xafve \xff\r\n").repeated(6000);
    }
    void bothPathsRoundTripBytes() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(platform::encodeText(platform::decodeText(bytes)), bytes);
        QCOMPARE(platform::encodeText(platform::decodeTextPortably(bytes)), bytes);
        QVERIFY(platform::decodeText(bytes) == platform::decodeTextPortably(bytes));
    }

    void encodesEdits_data() {
        QTest::addColumn<DecodedText>("decoded");
        QTest::addColumn<QByteArray>("bytes");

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
        QTest::newRow("a surrogate pair is one character, not two stray bytes")
            << DecodedText{(QStringLiteral("\U00010080") + stray(0x80)),
                           {},
                           TextEncoding::Utf8WithBom}
            << QByteArray("\xef\xbb\xbf\xf0\x90\x82\x80\x80");
    }

    void encodesEdits() {
        QFETCH(DecodedText, decoded);
        QFETCH(QByteArray, bytes);
        QCOMPARE(platform::encodeText(decoded), bytes);
    }

    void encodingHolds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<bool>("holds");

        QTest::newRow("Latin-1 holds e acute")
            << QStringLiteral("caf\u00e9 \u00ff") << TextEncoding::Latin1 << true;
        QTest::newRow("Latin-1 lacks the check mark, even far in")
            << QString(40, QLatin1Char('a')) + QStringLiteral("\u2713") << TextEncoding::Latin1
            << false;
        QTest::newRow("Latin-1 lacks the euro at the very end")
            << QStringLiteral("abc\u20ac") << TextEncoding::Latin1 << false;
        QTest::newRow("UTF-8 holds anything")
            << QStringLiteral("\u2713\U0001F600") << TextEncoding::Utf8 << true;
    }

    void encodingHolds() {
        QFETCH(QString, text);
        QFETCH(TextEncoding, encoding);
        QFETCH(bool, holds);
        QCOMPARE(platform::encodingHolds(text, encoding), holds);
    }

    void clipboardTextKeepsItsLineEnds() {
        const QString text = QStringLiteral("a\nb\r\nc\rd\u2029e\r\n");
        const DecodedText split = platform::splitLineEnds(text);
        QCOMPARE(split.text, QStringLiteral("a\nb\nc\nd\ne\n"));
        QCOMPARE(platform::joinLineEnds(split.text, split.lineEnds), text);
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
        for (int i = 0; bytes.size() < 5 * 1024 * 1024; ++i)
            bytes += pieces[(i * 7) % 6];
        const DecodedText decoded = platform::decodeText(bytes);
        QCOMPARE(decoded.encoding, TextEncoding::Utf8);
        QVERIFY(platform::encodeText(decoded) == bytes);
    }

    // The vector paths must split and decode exactly as the portable ones, which processors
    // without AVX2 take, and every file must come back byte for byte.
    void vectorPathsAgreeWithThePortableOnes_data() { randomCaseSizes(); }
    void vectorPathsAgreeWithThePortableOnes() {
        QFETCH(int, pieces);
        QFETCH(int, files);
        QRandomGenerator random{quint32(pieces)};
        for (int i = 0; i < files; ++i) {
            QByteArray bytes = randomFile(random, random.bounded(pieces + 1));
            // Mostly ASCII with a rare other piece, so that the ASCII pass runs a while first,
            // or many lines with one kind of end before the others, so that the blocks taking
            // one kind for all meet another anywhere.
            if (i % 3 == 0) {
                bytes = QByteArray(random.bounded(200), 'q') + bytes.right(5);
            } else if (i % 3 == 1) {
                static const QByteArray ends[] = {"\r\n", "\n", "\r"};
                const QByteArray end = ends[random.bounded(3)];
                QByteArray lines;
                for (int line = random.bounded(60); line > 0; --line)
                    lines += QByteArray(random.bounded(50), 'v') + end;
                bytes = lines + bytes;
            }
            const DecodedText portable = platform::decodeTextPortably(bytes);
            const DecodedText decoded = platform::decodeText(bytes);
            if (decoded != portable) {
                qWarning() << "file" << bytes.toHex(' ');
                QCOMPARE(decoded.text, portable.text);
                QCOMPARE(decoded.lineEnds, portable.lineEnds);
                QCOMPARE(decoded.encoding, portable.encoding);
            }
            if (platform::encodeText(decoded) != bytes) {
                qWarning() << "file" << bytes.toHex(' ');
                QCOMPARE(platform::encodeText(decoded).toHex(' '), bytes.toHex(' '));
            }
        }
        if (!platform::vectorcodec::available())
            QSKIP("This processor has no AVX2; only the portable paths ran.");
    }

    // Edited text: any characters, lone surrogates too, and a record of line ends shorter or
    // longer than the text's count of them.
    void vectorEncodingAgreesWithThePortableOne_data() { randomCaseSizes(); }
    void vectorEncodingAgreesWithThePortableOne() {
        QFETCH(int, pieces);
        QFETCH(int, files);
        static const QString alphabet[] = {u"\n"_qs,
                                           u"\n\n"_qs,
                                           u"x"_qs,
                                           u"vertex 1 2 3"_qs,
                                           QString(40, u'a'),
                                           QString(31, u'b'),
                                           u"\u00e9"_qs,
                                           u"\u2713"_qs,
                                           u"\U0001F600"_qs,
                                           stray(0xff),
                                           stray(0x80),
                                           QString(QChar(0xD83D)),
                                           QString(QChar(0xDC01)),
                                           u"\u2029"_qs,
                                           u"\ufeff"_qs};
        QRandomGenerator random{quint32(pieces)};
        for (int i = 0; i < files; ++i) {
            DecodedText decoded;
            const int count = random.bounded(pieces + 1);
            for (int k = 0; k < count; ++k)
                decoded.text += alphabet[random.bounded(int(std::size(alphabet)))];
            const qsizetype lines = decoded.text.count(u'\n') + random.bounded(-3, 3);
            for (qsizetype k = 0; k < lines; ++k)
                decoded.lineEnds.append(LineEnd(random.bounded(i % 4 ? 3 : 6)));
            // Often the ends are all of one kind, or all but one anywhere.
            if (i % 3 == 1 && !decoded.lineEnds.isEmpty()) {
                decoded.lineEnds.fill(LineEnd(random.bounded(3)));
                if (random.bounded(2))
                    decoded.lineEnds[random.bounded(decoded.lineEnds.size())] =
                        LineEnd(random.bounded(6));
            }
            decoded.encoding = TextEncoding(random.bounded(3));
            const QByteArray portable = platform::encodeTextPortably(decoded);
            if (platform::encodeText(decoded) != portable) {
                QList<int> ends;
                for (const LineEnd e : std::as_const(decoded.lineEnds))
                    ends.append(int(e));
                qWarning() << "text" << decoded.text << "ends" << ends << int(decoded.encoding);
                QCOMPARE(platform::encodeText(decoded).toHex(' '), portable.toHex(' '));
            }
        }
        if (!platform::vectorcodec::available())
            QSKIP("This processor has no AVX2; only the portable paths ran.");
    }
};

QTEST_GUILESS_MAIN(tst_TextCodec)
#include "tst_textcodec.moc"
