#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <optional>

namespace model {

inline constexpr int unitCount = 10;

// Corners in member order: front/back, top/bottom, left/right.
enum class Corner { fTl, bTl, fBl, bBl, fTr, bTr, fBr, bBr };
inline constexpr int cornerCount = 8;

enum class Axis { x, y, z };

enum class BarKind { LeftX, RightX, Y, Z };

// Every axis of a unit has eight corner bars, numbered 1 to 8.
inline constexpr int barCount = 8;

bool isLeftCorner(Corner c);
bool isTopCorner(Corner c);
bool isFrontCorner(Corner c);

// "fTl", "bBr", ... and the axis letter "x", "y", "z".
QString cornerName(Corner corner);
QChar axisLetter(Axis axis);

// The corner that bar 1..8 of an axis drives. X and Y bars run by face (fTl, fBl, fTr, fBr, bTl,
// bBl, bTr, bBr), Z bars by side (bTl, bBl, fTl, fBl, bTr, bBr, fTr, fBr).
Corner barCorner(Axis axis, int bar);
// The bar 1..8 of an axis that drives a corner.
int cornerBar(Axis axis, Corner corner);
// The kind of bar 1..8 of an axis: X bars 1, 2, 5, 6 are left-corner bars, 3, 4, 7, 8 right-corner.
BarKind barKind(Axis axis, int bar);

struct BarRange {
    int min = 0;
    int max = 0;
    int smallChange = 10;
    int largeChange = 100;
};
// Min and Max as the bar holds them: a left-corner bar runs from 0 down to -10000.
BarRange barRange(BarKind kind);

// The value bar 1..8 of an axis has when the window opens: unit 1 the unit cube, units 2 to 10 all
// corners at the origin.
int startBarValue(int unit, Axis axis, int bar);

// Scroll memories of one axis of one unit, in that axis's bar order (bar 1 to 8). Bars 1 to 7 are
// held in single precision and bar 8 as a 16-bit integer; both hold every bar value exactly.
struct ScrollMemories {
    std::array<float, 7> bars1to7{};
    qint16 bar8 = 0;

    int get(int bar) const {
        Q_ASSERT(bar >= 1 && bar <= 8);
        return bar == 8 ? bar8 : int(bars1to7[std::size_t(bar - 1)]);
    }
    void set(int bar, int value) {
        Q_ASSERT(bar >= 1 && bar <= 8);
        if (bar == 8)
            bar8 = qint16(value);
        else
            bars1to7[std::size_t(bar - 1)] = float(value);
    }

    friend bool operator==(const ScrollMemories &, const ScrollMemories &) = default;
};

struct BuildingUnit {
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

    ScrollMemories &memories(Axis a) { return a == Axis::x ? hsv : a == Axis::y ? vsv : zsv; }
    const ScrollMemories &memories(Axis a) const {
        return a == Axis::x ? hsv : a == Axis::y ? vsv : zsv;
    }

    // Whether the coordinate is one of the two held as text (z of bBl and bBr).
    static bool isTextCoord(Corner c, Axis a) {
        return a == Axis::z && (c == Corner::bBl || c == Corner::bBr);
    }
    // The coordinate as the generator calculates with it: the single-precision number, or for
    // bBlz and bBrz their text read as a double-precision number (0 when it reads as none).
    double coordValue(Corner c, Axis a, const QLocale &locale = QLocale()) const;

    friend bool operator==(const BuildingUnit &, const BuildingUnit &) = default;
};

// One of the 480 named model members: a coordinate (`fTlx1` .. `bBrz10`) or a scroll memory
// (`hsv1old1` .. `zsv8old10`).
struct MemberName {
    enum class Kind { Coordinate, Memory };
    Kind kind = Kind::Coordinate;
    int unit = 1;
    Axis axis = Axis::x;
    Corner corner = Corner::fTl; // coordinates only
    int bar = 1;                 // memories only

    friend bool operator==(const MemberName &, const MemberName &) = default;
};

// The name of a member, e.g. "bBrz10", "vsv8old3".
QString memberName(const MemberName &member);
// Parses a member name exactly (case-sensitive); nullopt for anything else.
std::optional<MemberName> parseMemberName(QStringView name);
// All 480 names in member order: the X memories (units 1 to 10, bars 1 to 8 within each), the Y
// and then the Z memories in the same order, then the coordinates (units 1 to 10, corners in
// member order, each with x, y, z).
const QStringList &memberNames();

struct PrototypeModel {
    std::array<BuildingUnit, unitCount> units;

    // Units are numbered 1 to 10.
    BuildingUnit &unit(int u) {
        Q_ASSERT(u >= 1 && u <= unitCount);
        return units[std::size_t(u - 1)];
    }
    const BuildingUnit &unit(int u) const { return const_cast<PrototypeModel *>(this)->unit(u); }

    // A member by its name, with its own type: float for the coordinates and for the memories of
    // bars 1 to 7, QString for bBlz and bBrz, qint16 for the memories of bar 8. An invalid
    // QVariant for a name that names no member.
    QVariant member(QStringView name) const;
    QVariant member(const MemberName &m) const;
    // Sets a member by its name, converted to its own type; false for an unknown name or a value
    // that does not convert.
    bool setMember(QStringView name, const QVariant &value);
    bool setMember(const MemberName &m, const QVariant &value);

    friend bool operator==(const PrototypeModel &, const PrototypeModel &) = default;
};

// Coordinate of a bar value, in single precision.
float barToCoord(BarKind kind, int value);
// The same coordinate as a whole number of thousandths (-5000 .. 5000), exact.
int barToThousandths(BarKind kind, int value);

// The text a coordinate box shows for n / 1000: sign, whole part, and when needed the locale's
// decimal separator with up to three digits, trailing zeros removed ("-0.5", "1", "0.001").
QString coordText(int thousandths, const QLocale &locale = QLocale());
// The same for a single-precision coordinate (rounded to the nearest thousandth first).
QString coordText(float value, const QLocale &locale = QLocale());
// Reads a coordinate text back in the same form; nullopt when it is no number.
std::optional<float> readCoordText(const QString &text, const QLocale &locale = QLocale());
// The same text read as a double-precision number, as the generator reads bBlz and bBrz.
std::optional<double> readCoordTextDouble(const QString &text, const QLocale &locale = QLocale());

// The caption of unit u's tab (1 .. 10): "1" .. "8", "9-NonSolid", "10-NonSolid".
QString unitTabCaption(int unit);
// The unit that a unit tab caption names ("1" .. "8", "9-NonSolid", "10-NonSolid"), compared
// exactly; any other caption names no unit.
std::optional<int> tabCaptionToUnit(const QString &caption);

} // namespace model
