#include "settings/generatorsettings.h"

namespace settings {

QString faceCaption(int f) {
    static const std::array<QString, faceCount> captions{
        QStringLiteral("Face1 (Front)"), QStringLiteral("Face2 (Back)"),
        QStringLiteral("Face3 (Left)"),  QStringLiteral("Face4 (Right)"),
        QStringLiteral("Face5 (Top)"),   QStringLiteral("Face6 (Bottom)")};
    Q_ASSERT(f >= 0 && f < faceCount);
    return captions[std::size_t(f)];
}

BUOpts defaultBUOpts(int unit) {
    BUOpts b;
    b.UseQuad = unit == 1 ? 1 : 0;
    b.BUName = QStringLiteral("Buildingunit%1").arg(unit);
    // Only unit 1 starts with colour switched on for its faces.
    if (unit == 1) {
        for (FaceOpts &f : b.faces)
            f.UseColor = 1;
    }
    return b;
}

GenOpts defaultGenOpts() {
    GenOpts g;
    for (int u = 1; u <= unitCount; ++u)
        g.unit(u) = defaultBUOpts(u);
    return g;
}

} // namespace settings
