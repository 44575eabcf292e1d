/*
 * Checks the decisions made on closing changed documents, with fakes in place of the windows.
 * closing::savePrompt handles one document and closing::closeAll a list of them; both reach the
 * user and the disk through the Host interface. FakeHost replies from a script and logs each
 * request, so comparing its log checks which requests were made as well as their order.
 * FakeDocument records whether it was told that its close is agreed.
 */
#include "shell/closing.h"

#include <QTest>

using closing::Answer;

namespace {

struct FakeDocument : closing::Document {
    FakeDocument(QString caption, bool changed, QString fileName = {})
        : m_caption(std::move(caption))
        , m_fileName(std::move(fileName))
        , m_changed(changed) {}

    bool changed() const override { return m_changed; }
    QString caption() const override { return m_caption; }
    QString fileName() const override { return m_fileName; }
    // The parameter hides the member of the same name, hence this->.
    void setCloseAgreed(bool agreed) override { this->agreed = agreed; }

    QString m_caption;
    QString m_fileName;
    bool m_changed = false;
    bool agreed = false;
};

// Answers from a script and notes every request, in order.
struct FakeHost : closing::Host {
    Answer askToSave(const QString &question) override {
        // Cuts the caption out of the question: what follows the first "[" up to the next "]". A
        // question containing "[Untitled:2]" is logged as "ask Untitled:2", so the rest of the
        // wording doesn't matter here.
        log.append(QStringLiteral("ask ") +
                   question.section(QLatin1Char('['), 1).section(']', 0, 0));
        // A question beyond the script gets Cancel, so an unexpected one stops the close and also
        // shows up in the log.
        return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
    }
    QString askSaveFileName(const QString &proposal) override {
        log.append(QStringLiteral("name? ") + proposal);
        // An empty name stands for a cancelled name dialog.
        return chosenName;
    }
    bool saveDocument(closing::Document &document, const QString &fileName) override {
        log.append(QStringLiteral("save ") + document.caption() + QStringLiteral(" to ") +
                   fileName);
        return saves;
    }
    void bringForward(closing::Document &document) override {
        log.append(QStringLiteral("forward ") + document.caption());
    }

    QList<Answer> answers;
    QString chosenName;
    // One result for all saves of a test; false makes each of them fail.
    bool saves = true;
    QStringList log;
};

} // namespace

// The save prompt and the closing of all documents, without a window.
class tst_Closing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savePrompt_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("log");

        // The caption is in capitals while savePrompt() gives the document the file name /m/a.rwx.
        // The expected log thus shows that the save goes to the file name and not to the caption.
        const QString file = QStringLiteral("/M/A.RWX");
        QTest::newRow("unchanged: asks nothing")
            << file << false << QList<Answer>{} << "" << true << true << QStringList{};
        QTest::newRow("No: closes unsaved") << file << true << QList<Answer>{Answer::No} << ""
                                            << true << true << QStringList{"ask /M/A.RWX"};
        QTest::newRow("Cancel: stays") << file << true << QList<Answer>{Answer::Cancel} << ""
                                       << true << false << QStringList{"ask /M/A.RWX"};
        QTest::newRow("Yes: saves to its own file")
            << file << true << QList<Answer>{Answer::Yes} << "" << true << true
            << QStringList{"ask /M/A.RWX", "save /M/A.RWX to /m/a.rwx"};
        // The document has a file name in this row too. Only the caption differs from the row
        // above, so it is the caption that leads to the name dialog.
        QTest::newRow("Yes, untitled: asks for a name")
            << "Untitled:2" << true << QList<Answer>{Answer::Yes} << "/m/new.rwx" << true << true
            << QStringList{"ask Untitled:2", "name? untitled.txt", "save Untitled:2 to /m/new.rwx"};
        QTest::newRow("Yes, name dialog cancelled: stays")
            << "Untitled:2" << true << QList<Answer>{Answer::Yes} << "" << true << false
            << QStringList{"ask Untitled:2", "name? untitled.txt"};
        QTest::newRow("Yes, the save fails: stays")
            << file << true << QList<Answer>{Answer::Yes} << "" << false << false
            << QStringList{"ask /M/A.RWX", "save /M/A.RWX to /m/a.rwx"};
    }

    void savePrompt() {
        QFETCH(QString, caption);
        QFETCH(bool, changed);
        QFETCH(QList<Answer>, answers);
        QFETCH(QString, chosenName);
        QFETCH(bool, saves);
        QFETCH(bool, closes);
        QFETCH(QStringList, log);

        FakeDocument document(caption, changed, QStringLiteral("/m/a.rwx"));
        FakeHost host;
        host.answers = answers;
        host.chosenName = chosenName;
        host.saves = saves;
        QCOMPARE(closing::savePrompt(document, host), closes);
        // The log must match in full, so an extra request fails the test even when the result is
        // right.
        QCOMPARE(host.log, log);
    }

    void closeAll_data() {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("log");

        // A and C are changed, B is not.
        QTest::newRow("every document agrees")
            << QList<Answer>{Answer::No, Answer::Yes} << true << true
            << QStringList{"forward A", "ask A", "forward C", "ask C", "save C to /m/c.rwx"};
        QTest::newRow("Cancel at the last")
            << QList<Answer>{Answer::Yes, Answer::Cancel} << true << false
            << QStringList{"forward A", "ask A", "save A to /m/a.rwx", "forward C", "ask C"};
        // C is changed as well, but the log ends with A: a Cancel must stop the round at once.
        QTest::newRow("Cancel at the first: nobody else is asked")
            << QList<Answer>{Answer::Cancel} << true << false << QStringList{"forward A", "ask A"};
        // A is answered with No and never saved, so the failing save first takes effect at C.
        QTest::newRow("a failed save stops the close")
            << QList<Answer>{Answer::No, Answer::Yes} << false << false
            << QStringList{"forward A", "ask A", "forward C", "ask C", "save C to /m/c.rwx"};
    }

    void closeAll() {
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, saves);
        QFETCH(bool, closes);
        QFETCH(QStringList, log);

        FakeDocument a(QStringLiteral("A"), true, QStringLiteral("/m/a.rwx"));
        FakeDocument b(QStringLiteral("B"), false, QStringLiteral("/m/b.rwx"));
        FakeDocument c(QStringLiteral("C"), true, QStringLiteral("/m/c.rwx"));
        FakeHost host;
        host.answers = answers;
        host.saves = saves;
        QCOMPARE(closing::closeAll({&a, &b, &c}, host), closes);
        // B is unchanged and must not appear in the log at all, neither brought forward nor asked
        // about.
        QCOMPARE(host.log, log);
        // Agreements stand only for a close that goes ahead; otherwise the next close asks again.
        QCOMPARE(a.agreed, closes);
        // B gets the agreement like the others when the close goes ahead, though nobody was asked
        // about it. After a stopped close A must be without it too, even if its own question was
        // answered with Yes.
        QCOMPARE(b.agreed, closes);
        QCOMPARE(c.agreed, closes);
    }
};

// Runs with a QCoreApplication only, so no display is needed; the code under test must not create
// widgets.
QTEST_GUILESS_MAIN(tst_Closing)
#include "tst_closing.moc"
