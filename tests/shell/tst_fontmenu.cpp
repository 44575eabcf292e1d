#include "platform/textbox.h"
#include "shell/frmmdi.h"
#include "shell/mdiprobe.h"
#include "shell/frmnotepad.h"
#include "support/testsupport.h"

#include "shelltest.h"

#include <QFontDatabase>
#include <QMenu>
#include <QTest>

// A document's Font menu: each entry gives the text the family it names.
class tst_FontMenu : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<shelltest::Env> m_env;

private Q_SLOTS:
    void init() { m_env = std::make_unique<shelltest::Env>(); }
    void cleanup() { QVERIFY(shelltest::noWindowLeft()); }

    void everyEntrySetsItsOwnFamily() {
        frmMDI mdi;
        mdi.startUp();
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.size() >= 2);
        const QList<QAction *> entries = testsupport::named<QMenu>(doc, u"mnuFont"_qs)->actions();
        QCOMPARE(entries.size(), families.size());
        // Backwards, so that no entry merely leaves the family of the one before it.
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            const QString name = QStringLiteral("mnuFontName(%1)").arg(i);
            QCOMPARE(entries[i]->objectName(), name);
            QCOMPARE(entries[i]->text(), QString(families[i]).replace(u'&', u"&&"_qs));
            entries[i]->trigger();
            QCOMPARE(doc->textBox()->font().family(), families[i]);
        }
        // The size stays as it was: a family is all an entry changes.
        QCOMPARE(doc->textBox()->font().pointSizeF(), 8.25);
        QVERIFY(doc->textBox()->font().bold());
        mdiprobe::exitProgram(mdi);
    }
};

QTEST_MAIN(tst_FontMenu)
#include "tst_fontmenu.moc"
