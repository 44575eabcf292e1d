/*
 * Checks what saving a text asks, which bytes it writes and what it reports. saving::saveText()
 * takes the text, the file name and two callbacks, one to ask a question and one to write, so the
 * tables replace both with lambdas that record their calls and need neither window nor disk. A
 * text its encoding can't hold leads to a question about UTF-8, and half of a surrogate pair to
 * one about writing '?'; a No to either ends the save with nothing written. The last test takes
 * the same path through a real document, a message box and a file.
 */
#include "platform/textbox.h"
#include "shell/docnames.h"
#include "shell/frmmdi.h"
#include "shell/frmnotepad.h"
#include "shell/mdiprobe.h"
#include "shell/modalanswers.h"
#include "shell/saving.h"
#include "shelltest.h"

#include <QTest>

using platform::DecodedText;
using platform::LineEnd;
using platform::TextEncoding;

// Needed for the encoding to be a column type in the tables below.
Q_DECLARE_METATYPE(TextEncoding)

namespace {

const QString fileName = QStringLiteral("/rwx/box.rwx");
// Each is half of a UTF-16 surrogate pair and stands for no character alone. U+DC00 is also chosen
// because it isn't a stray byte kept in the text, as U+DCFF is, which is written back as the byte
// FF.
const QChar loneHigh(char16_t(0xD83D));
const QChar loneLow(char16_t(0xDC00));

// The questions a save asked, by kind, in order.
QString kindOf(const QString &question) {
    // The UTF-8 question must match in full; the other is known by the file name at its start and
    // the quoted '?' in it, as its wording varies with the text. A question of neither kind comes
    // back whole, so a failed comparison shows it.
    if (question == docnames::writeAsUtf8Text(fileName))
        return QStringLiteral("utf8");
    if (question.startsWith(fileName) && question.contains(QStringLiteral("'?'")))
        return QStringLiteral("?");
    return QStringLiteral("other: ") + question;
}

} // namespace

// What a save asks, writes and tells, without a window; and the window asking it.
class tst_Saving : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saveText_data() {
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<LineEnd>>("ends");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QString>("writeError");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QByteArray>("bytes"); // what reached the writer; "-" for no write
        QTest::addColumn<bool>("written");
        // The encoding the document has after the save. It changes only when a switch to UTF-8 was
        // accepted and the write succeeded.
        QTest::addColumn<TextEncoding>("after");
        QTest::addColumn<QString>("message");

        const auto L1 = TextEncoding::Latin1;
        const auto U8 = TextEncoding::Utf8;
        const auto BOM = TextEncoding::Utf8WithBom;
        // For texts without a '\n'. A text that has one lists the line end it was read with, one
        // for each.
        const QList<LineEnd> none;
        const QString euro = QStringLiteral("\u20ac");
        const QString lone = QStringLiteral("a") + loneHigh + QStringLiteral("b");
        const QString failed = docnames::cantSaveText(fileName, QStringLiteral("disk full"));
        const QByteArray noWrite("-");

        // The Lf end is written back as a bare "\n", and the save adds "\r\n" after the text. That
        // closing line end appears in every row that writes.
        QTest::newRow("Latin-1 that holds the text asks nothing")
            << L1 << QStringLiteral("caf\u00e9\nx") << QList<LineEnd>{LineEnd::Lf} << QList<bool>{}
            << QString() << QStringList{} << QByteArray("caf\xe9\nx\r\n") << true << L1
            << QString();
        QTest::newRow("Latin-1 with a euro sign, Yes writes UTF-8")
            << L1 << euro << none << QList<bool>{true} << QString() << QStringList{"utf8"}
            << QByteArray("\xe2\x82\xac\r\n") << true << U8 << QString();
        QTest::newRow("Latin-1 with a euro sign, No writes nothing")
            << L1 << euro << none << QList<bool>{false} << QString() << QStringList{"utf8"}
            << noWrite << false << L1 << QString();
        // Every letter here fits Latin-1, but the line end U+2029 doesn't, so the ends count in
        // the check too. The expected bytes are split in two literals because a hex escape takes
        // all hex digits that follow, and "\xa9b" would be read as one.
        QTest::newRow("Latin-1 with a Unicode line end, Yes writes UTF-8")
            << L1 << QStringLiteral("a\nb") << QList<LineEnd>{LineEnd::ParagraphSeparator}
            << QList<bool>{true} << QString() << QStringList{"utf8"}
            << QByteArray("a\xe2\x80\xa9"
                          "b\r\n")
            << true << U8 << QString();
        QTest::newRow("Latin-1 with a lone surrogate, Yes writes '?' in Latin-1")
            << L1 << QStringLiteral("\u00e9") + lone << none << QList<bool>{true} << QString()
            << QStringList{"?"}
            << QByteArray("\xe9"
                          "a?b\r\n")
            << true << L1 << QString();
        QTest::newRow("Latin-1 with a lone surrogate, No writes nothing")
            << L1 << lone << none << QList<bool>{false} << QString() << QStringList{"?"} << noWrite
            << false << L1 << QString();
        // The UTF-8 question comes first, then the one about '?'. Both need a Yes before anything
        // is written.
        QTest::newRow("Latin-1 with both, Yes and Yes write UTF-8 with '?'")
            << L1 << euro + lone << none << QList<bool>{true, true} << QString()
            << QStringList{"utf8", "?"}
            << QByteArray("\xe2\x82\xac"
                          "a?b\r\n")
            << true << U8 << QString();
        // The accepted switch is dropped with the save: nothing was written, so the document stays
        // Latin-1.
        QTest::newRow("Latin-1 with both, Yes and No write nothing")
            << L1 << euro + lone << none << QList<bool>{true, false} << QString()
            << QStringList{"utf8", "?"} << noWrite << false << L1 << QString();
        QTest::newRow("Latin-1 with both, No asks no more")
            << L1 << euro + lone << none << QList<bool>{false} << QString() << QStringList{"utf8"}
            << noWrite << false << L1 << QString();
        // A complete pair is an ordinary character of four bytes, and U+DCFF goes out as the
        // single byte FF it stands for, so neither needs a question.
        QTest::newRow("UTF-8 with a pair and a stray byte asks nothing")
            << U8 << QStringLiteral("\U0001F600") + QChar(char16_t(0xDCFF)) << none << QList<bool>{}
            << QString() << QStringList{} << QByteArray("\xf0\x9f\x98\x80\xff\r\n") << true << U8
            << QString();
        QTest::newRow("UTF-8 with a lone high surrogate, Yes writes '?'")
            << U8 << lone << none << QList<bool>{true} << QString() << QStringList{"?"}
            << QByteArray("a?b\r\n") << true << U8 << QString();
        QTest::newRow("UTF-8 with a lone low surrogate that is no stray byte, Yes writes '?'")
            << U8 << QString(loneLow) + QStringLiteral("\u00e9") << none << QList<bool>{true}
            << QString() << QStringList{"?"} << QByteArray("?\xc3\xa9\r\n") << true << U8
            << QString();
        QTest::newRow("UTF-8 with a lone surrogate, No writes nothing")
            << U8 << lone << none << QList<bool>{false} << QString() << QStringList{"?"} << noWrite
            << false << U8 << QString();
        QTest::newRow("UTF-8 with BOM that holds the text asks nothing")
            << BOM << euro << none << QList<bool>{} << QString() << QStringList{}
            << QByteArray("\xef\xbb\xbf\xe2\x82\xac\r\n") << true << BOM << QString();
        // The mark EF BB BF is written ahead of the text and isn't affected by the replacement.
        QTest::newRow("UTF-8 with BOM and a lone surrogate, Yes keeps the BOM")
            << BOM << lone << none << QList<bool>{true} << QString() << QStringList{"?"}
            << QByteArray("\xef\xbb\xbf"
                          "a?b\r\n")
            << true << BOM << QString();
        QTest::newRow("UTF-8 with BOM and a lone surrogate, No writes nothing")
            << BOM << lone << none << QList<bool>{false} << QString() << QStringList{"?"} << noWrite
            << false << BOM << QString();
        // The bytes did reach the writer, but its error makes the save count as not written, so
        // the encoding stays Latin-1 in spite of the Yes.
        QTest::newRow("a failed write is told and keeps the encoding")
            << L1 << euro << none << QList<bool>{true} << QStringLiteral("disk full")
            << QStringList{"utf8"} << QByteArray("\xe2\x82\xac\r\n") << false << L1 << failed;
        // Even an empty text is written, as a lone "\r\n".
        QTest::newRow("a failed write of a text that needs no question")
            << U8 << QString() << none << QList<bool>{} << QStringLiteral("disk full")
            << QStringList{} << QByteArray("\r\n") << false << U8 << failed;
    }

    void saveText() {
        QFETCH(TextEncoding, encoding);
        QFETCH(QString, text);
        QFETCH(QList<LineEnd>, ends);
        QFETCH(QList<bool>, answers);
        QFETCH(QString, writeError);
        QFETCH(QStringList, asked);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, written);
        QFETCH(TextEncoding, after);
        QFETCH(QString, message);

        QStringList questions;
        const saving::Ask ask = [&](const QString &question) {
            questions.append(kindOf(question));
            // Takes the answers in order. A question too many gets No instead of reading from an
            // empty list, and then shows up in the comparison of questions.
            return !answers.isEmpty() && answers.takeFirst();
        };
        QStringList names;
        // Stays "-" unless the writer is called, which tells no write from a write of no bytes.
        QByteArray wrote("-");
        const textfile::Writer write = [&](const QString &name, const QByteArray &b) {
            names.append(name);
            wrote = b;
            // An empty string means success; any other is the reason the write failed.
            return writeError;
        };
        const saving::Outcome outcome =
            saving::saveText(DecodedText{text, ends, encoding}, fileName, ask, write);
        QCOMPARE(questions, asked);
        // An answer left over would mean that an expected question was never asked.
        QVERIFY(answers.isEmpty());
        QCOMPARE(wrote, bytes);
        // Also proves that the writer ran just once, and under the name given.
        QCOMPARE(names, bytes == "-" ? QStringList{} : QStringList{fileName});
        QCOMPARE(outcome.written, written);
        QCOMPARE(outcome.encoding, after);
        QCOMPARE(outcome.message, message);
    }

    void theQuestionNamesTheCharacter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("one") << QStringLiteral("x") + loneHigh
                             << fileName +
                                    QStringLiteral(
                                        "\n\nThe text holds U+D83D, half of a character pair that "
                                        "no encoding can write. Write '?' in its place?\n\nNo "
                                        "leaves the file unsaved.");
        // The pair in the middle is whole and isn't counted. Neither of the two halves after it is
        // followed by a low one, so three are alone: U+DC00 is named, 2 more are counted.
        QTest::newRow("three, the first named")
            << QString(loneLow) + QStringLiteral("\U0001F600") + loneHigh + loneHigh
            << fileName + QStringLiteral("\n\nThe text holds U+DC00 and 2 more halves of "
                                         "character pairs that no encoding can write. Write '?' "
                                         "in their places?\n\nNo leaves the file unsaved.");
    }

    void theQuestionNamesTheCharacter() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QString question;
        saving::saveText(
            DecodedText{text, {}, TextEncoding::Utf8}, fileName,
            [&](const QString &q) {
                question = q;
                // Answering No ends the save after this question, so the writer isn't called.
                return false;
            },
            [](const QString &, const QByteArray &) { return QStringLiteral("not reached"); });
        QCOMPARE(question, expected);
    }

    void theWindowAsksBeforeWritingAQuestionMark_data() {
        QTest::addColumn<int>("answer");
        // The button is stored as an int, which needs no meta-type declaration, and is cast back
        // where it is pressed.
        QTest::newRow("Yes") << int(QMessageBox::Yes);
        QTest::newRow("No") << int(QMessageBox::No);
    }

    void theWindowAsksBeforeWritingAQuestionMark() {
        QFETCH(int, answer);
        shelltest::Env env;
        const QString name = env.write(QStringLiteral("lone.rwx"), "caf\xc3\xa9\r\n");
        frmMDI mdi;
        mdi.startUp();
        QVERIFY(mdi.loadDocument(name));
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        doc->textBox()->setSelStart(0);
        // Nothing is selected at position 0, so this inserts the lone half in front of the text.
        doc->textBox()->setSelText(QString(loneHigh));
        ModalAnswers answers;
        answers.press(QMessageBox::StandardButton(answer));
        doc->save();
        QCOMPARE(answers.unexpected, 0);
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY(answers.messages.constFirst().contains(QStringLiteral("U+D83D")));
        QCOMPARE(answers.titles, QStringList{"Zembrick"});
        QCOMPARE(answers.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
        // No is the default button, so pressing Enter without reading doesn't replace any
        // character.
        QCOMPARE(answers.defaults, QList<QMessageBox::StandardButton>{QMessageBox::No});
        const bool yes = answer == QMessageBox::Yes;
        // After Yes the file has two line ends: the text still holds the one it was read with, and
        // the save adds its own. After No the file is byte for byte as before.
        QCOMPARE(shelltest::contents(name),
                 yes ? QByteArray("?caf\xc3\xa9\r\n\r\n") : QByteArray("caf\xc3\xa9\r\n"));
        // After No the document still counts as changed, since its text isn't in the file.
        QCOMPARE(doc->changed(), !yes);
        // Clears the mark that No leaves, so the program exits with no unsaved change in the
        // document.
        doc->setChanged(false);
        mdiprobe::exitProgram(mdi);
    }

    // Runs after every table row too, so a message box or window left by one row is noticed there.
    void cleanup() { QVERIFY(shelltest::noWindowLeft()); }
};

QTEST_MAIN(tst_Saving)
#include "tst_saving.moc"
