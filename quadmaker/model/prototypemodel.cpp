/*
 * Converts between bar values, coordinates and their displayed text, and finds the unit a tab
 * caption names. Coordinates are thousandths of whole bar steps, which lets the text be built from
 * integers without floating-point digits creeping in.
 */
#include "quadmaker/model/prototypemodel.h"

#include <cmath>
#include <cstdlib>

namespace model {

float barToCoord(BarKind kind, int value)
{
    // The differences are whole numbers from -5000 to 5000; the division is in single precision.
    const int a = std::abs(value);
    int n = 0;
    switch (kind) {
    case BarKind::leftX:
        // A value of 4000 gives -1 here, 1 for a right X or Y bar and -1 for a Z bar. Only Z uses
        // the sign of the value.
        n = a - 5000;
        break;
    case BarKind::rightX:
    case BarKind::y:
        n = 5000 - a;
        break;
    case BarKind::z:
        n = value - 5000;
        break;
    }
    return float(n) / 1000.0f;
}

QString coordText(int thousandths, const QLocale &locale)
{
    QString s;
    if (thousandths < 0)
        s += QLatin1Char('-');
    const int a = std::abs(thousandths);
    s += QString::number(a / 1000);
    if (const int frac = a % 1000) {
        // Padding keeps the leading zeros: -1050 has the fraction 50, which becomes "050", then
        // "05", and the result is "-1.05".
        QString digits = QStringLiteral("%1").arg(frac, 3, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        s += locale.decimalPoint() + digits;
    }
    return s;
}

QString coordText(float value, const QLocale &locale)
{
    return coordText(int(std::lround(double(value) * 1000.0)), locale);
}

std::optional<float> readCoordText(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const float v = locale.toFloat(text, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<int> tabCaptionToUnit(const QString &caption)
{
    // The position in this array is the unit number less one, so the order must not change.
    static const std::array<QString, unitCount> captions{
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
        QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9-NonSolid"),
        QStringLiteral("10-NonSolid")};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (caption == captions[i])
            return int(i) + 1;
    }
    return std::nullopt;
}

} // namespace model
