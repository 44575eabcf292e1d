#include "settings/generatorsettings.h"

namespace settings {

GenOpts defaultGenOpts() {
    GenOpts g;
    for (int u = 1; u <= 10; ++u) {
        BUOpts &b = g.unit(u);
        b.UseQuad = u == 1 ? 1 : 0;
        b.BUName = QStringLiteral("Buildingunit%1").arg(u);
        if (u == 1) {
            for (FaceOpts &f : b.faces)
                f.UseColor = 1;
        }
    }
    return g;
}

} // namespace settings
