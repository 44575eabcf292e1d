#include "options/dialogs.h"
#include "options/facedialog.h"
#include "options/frmgenopts.h"

#include <QAbstractButton>
#include <QTest>

namespace {

// The dialogs go as they do when the program quits; the next touch creates them afresh.
void destroyDialogs() {
    delete frmGenOpts::existing();
    for (int u = 1; u <= frmGenOpts::unitCount; ++u)
        delete options::existingFaceDialog(u);
}

} // namespace

// What the option dialogs cost the user: creating them at the first touch, reading them at
// every Generate, and one click that runs a rule over all faces with a nested rule.
class bench_Options : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { destroyDialogs(); }

    void createEveryDialog() {
        QBENCHMARK {
            frmGenOpts::instance();
            for (int u = 1; u <= 10; ++u)
                options::faceDialog(u);
            destroyDialogs();
        }
    }

    void readWithEveryUnitTicked() {
        frmGenOpts *g = frmGenOpts::instance();
        for (int u = 1; u <= frmGenOpts::unitCount; ++u)
            g->switchOnForGeneration(u);
        settings::GenOpts read;
        QBENCHMARK {
            read = options::readGenOpts();
        }
        QCOMPARE(read.unit(10).UseQuad, 1);
    }

    void textureAfterColorClick() {
        FaceDialog *d = options::faceDialog(1);
        auto *texture = d->findChild<QAbstractButton *>(QStringLiteral("Check3(3)"));
        auto *color = d->findChild<QAbstractButton *>(QStringLiteral("Check2(3)"));
        QVERIFY(texture && color);
        QBENCHMARK {
            texture->click(); // unticks the color box: the color rule runs nested
            color->click();   // and back
        }
    }
};

QTEST_MAIN(bench_Options)
#include "bench_options.moc"
