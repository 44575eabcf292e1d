#include "platform/textcodec.h"

#include <QTest>

using platform::DecodedText;
using platform::LineEnd;
using platform::TextEncoding;

Q_DECLARE_METATYPE(platform::TextEncoding)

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
    }

    void roundTripsBytes() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(platform::encodeText(platform::decodeText(bytes)), bytes);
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
        QTest::newRow("Latin-1 text with a euro sign becomes UTF-8")
            << DecodedText{QStringLiteral("\u00e9\u20ac"), {}, TextEncoding::Latin1}
            << QByteArray("\xc3\xa9\xe2\x82\xac");
    }

    void encodesEdits() {
        QFETCH(DecodedText, decoded);
        QFETCH(QByteArray, bytes);
        QCOMPARE(platform::encodeText(decoded), bytes);
    }
};

QTEST_GUILESS_MAIN(tst_TextCodec)
#include "tst_textcodec.moc"
