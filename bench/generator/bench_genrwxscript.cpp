/*
 * Measures how long one generation takes when each unit of the model is written and unit 1 carries
 * textures. A model is filled by hand, the default options are ticked, and both go to genRwxScript
 * over and over. The last result is checked after the timing, so the checks do not count in the
 * figure.
 */
#include "generator/rwxscript.h"

#include <QTest>

// Generate with every unit ticked and all six faces of unit 1 textured.
class bench_GenRwxScript : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void allUnitsAllFacesTextured() {
        using model::Axis;
        using model::Corner;
        model::PrototypeModel m;
        for (int u = 1; u <= model::unitCount; ++u) {
            model::BuildingUnit &b = m.unit(u);
            // Multiples of 0.125 are exact in a float and whole in thousandths: unit 1 spans x
            // from -0.375 to 0.625, that is -375 to 625.
            const float d = 0.125f * float(u);
            for (int i = 0; i < model::cornerCount; ++i) {
                const auto c = Corner(i);
                const bool left =
                    c == Corner::fTl || c == Corner::bTl || c == Corner::fBl || c == Corner::bBl;
                const bool top =
                    c == Corner::fTl || c == Corner::bTl || c == Corner::fTr || c == Corner::bTr;
                const bool front =
                    c == Corner::fTl || c == Corner::fBl || c == Corner::fTr || c == Corner::fBr;
                b.setCoord(c, Axis::x, (left ? -0.5f : 0.5f) + d);
                b.setCoord(c, Axis::y, top ? 1.0f + d : 0.0f);
                b.setCoord(c, Axis::z, front ? 0.5f : -0.5f - d);
            }
            b.setCoord(Corner::bBl, Axis::z, 0.0f);
            b.setCoord(Corner::bBr, Axis::z, 0.0f);
            // The generator takes these two z values from the text, not from the floats set to 0
            // above.
            b.bBlz = b.bBrz = model::coordText(-0.5f - d, QLocale::c());
        }
        settings::GenOpts o = settings::defaultGenOpts();
        for (int u = 1; u <= model::unitCount; ++u)
            o.unit(u).UseQuad = 1;
        int r = 0;
        for (settings::FaceOpts &f : o.unit(1).faces) {
            f.UseTexture = 1;
            // Gives the six faces rotations 0, 1, 2, 3, 0, 1.
            f.TexRotation = r++ % 4;
            f.UVal = QStringLiteral("1.25");
            f.VVal = QStringLiteral("0.75");
        }

        generator::GenResult result;
        QBENCHMARK {
            result = generator::genRwxScript(m, o);
        }
        QVERIFY(result.ok());
        QVERIFY(result.script.endsWith(QStringLiteral("Modelend")));
    }
};

QTEST_APPLESS_MAIN(bench_GenRwxScript)
#include "bench_genrwxscript.moc"
