#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace model {

inline constexpr int unitCount = 10;

// Corners in member order: front/back, top/bottom, left/right.
enum class Corner { fTl, bTl, fBl, bBl, fTr, bTr, fBr, bBr };
inline constexpr int cornerCount = 8;

enum class Axis { x, y, z };

enum class BarKind { leftX, rightX, y, z };

// Scroll memories of one axis of one unit, in that axis's bar order (bar 1 to 8). Bars 1 to 7 are
// held in single precision and bar 8 as a 16-bit integer; both hold every bar value exactly.
struct ScrollMemories
{
    std::array<float, 7> bars1to7{};
    qint16 bar8 = 0;

    int get(int bar) const { return bar == 8 ? bar8 : int(bars1to7.at(std::size_t(bar - 1))); }
    void set(int bar, int value)
    {
        if (bar == 8)
            bar8 = qint16(value);
        else
            bars1to7.at(std::size_t(bar - 1)) = float(value);
    }
};

struct BuildingUnit
{
    // Single-precision coordinates, [corner][axis] in member order. The z of bBl and bBr is held
    // as its text in bBlz and bBrz; its slot here is unused and stays 0.
    std::array<std::array<float, 3>, cornerCount> coords{};
    QString bBlz = QStringLiteral("0");
    QString bBrz = QStringLiteral("0");

    ScrollMemories hsv; // X
    ScrollMemories vsv; // Y
    ScrollMemories zsv; // Z

    float coord(Corner c, Axis a) const { return coords[std::size_t(c)][std::size_t(a)]; }
    void setCoord(Corner c, Axis a, float v) { coords[std::size_t(c)][std::size_t(a)] = v; }
};

struct PrototypeModel
{
    std::array<BuildingUnit, unitCount> units;

    // Units are numbered 1 to 10.
    BuildingUnit &unit(int u) { return units.at(std::size_t(u - 1)); }
    const BuildingUnit &unit(int u) const { return units.at(std::size_t(u - 1)); }
};

// Coordinate of a bar value, in single precision.
float barToCoord(BarKind kind, int value);

// The text a coordinate box shows for n / 1000: sign, whole part, and when needed the locale's
// decimal separator with up to three digits, trailing zeros removed ("-0.5", "1", "0.001").
QString coordText(int thousandths, const QLocale &locale = QLocale());
// The same for a single-precision coordinate (rounded to the nearest thousandth first).
QString coordText(float value, const QLocale &locale = QLocale());
// Reads a coordinate text back in the same form; nullopt when it is no number.
std::optional<float> readCoordText(const QString &text, const QLocale &locale = QLocale());

// The unit that a unit tab caption names ("1" .. "8", "9-NonSolid", "10-NonSolid"), compared
// exactly; any other caption names no unit.
std::optional<int> tabCaptionToUnit(const QString &caption);

} // namespace model
