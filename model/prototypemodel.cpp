/*
 * Converts between bar values, corner coordinates and their texts, and gives access to the model's
 * values by name. Two tables fix which bar drives which corner, and barCorner, cornerBar, barKind
 * and startBarValue all follow from them. A name goes through parseMemberName into a MemberName,
 * which member and setMember use to find the stored value and its type. Coordinate texts are
 * written from whole thousandths and read back by parseOwnForm first, with the locale's own reader
 * as the second choice.
 */
#include "model/prototypemodel.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace model {

namespace {

// Indexed by bar - 1. Each table has to hold every corner exactly once, or cornerBar finds no bar
// for a corner that is left out.
constexpr std::array<Corner, barCount> xyBarCorners{Corner::fTl, Corner::fBl, Corner::fTr,
                                                    Corner::fBr, Corner::bTl, Corner::bBl,
                                                    Corner::bTr, Corner::bBr};
constexpr std::array<Corner, barCount> zBarCorners{Corner::bTl, Corner::bBl, Corner::fTl,
                                                   Corner::fBl, Corner::bTr, Corner::bBr,
                                                   Corner::fTr, Corner::fBr};

// In the order of the Corner enumerators: cornerName indexes it by a corner's value, and
// parseMemberName turns a found index back into a Corner.
constexpr std::array<const char *, cornerCount> cornerNames{"fTl", "bTl", "fBl", "bBl",
                                                            "fTr", "bTr", "fBr", "bBr"};

// The whole number n of a text "-W.ddd" in our own form; nullopt when the text has another form.
std::optional<int> parseOwnForm(const QString &text, const QLocale &locale) {
    QStringView s(text);
    bool negative = false;
    if (s.startsWith(QLatin1Char('-'))) {
        negative = true;
        s = s.mid(1);
    }
    const QString point = locale.decimalPoint();
    QStringView whole = s;
    QStringView frac;
    if (const qsizetype at = s.indexOf(point); at >= 0) {
        whole = s.left(at);
        frac = s.mid(at + point.size());
        // "1." is left to the locale, and so is a text with more than three decimals, which would
        // need rounding.
        if (frac.isEmpty() || frac.size() > 3)
            return std::nullopt;
    }
    // With at most four whole digits the result stays within 9999999, which fits an int and is
    // also exact in single precision.
    if (whole.isEmpty() || whole.size() > 4)
        return std::nullopt;
    int n = 0;
    for (QChar ch : whole) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        n = n * 10 + (ch.unicode() - '0');
    }
    int f = 0;
    // Missing decimals count as zeros, so "-0.5" gives 500 here and -500 in the end.
    for (qsizetype i = 0; i < 3; ++i) {
        int digit = 0;
        if (i < frac.size()) {
            const QChar ch = frac[i];
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return std::nullopt;
            digit = ch.unicode() - '0';
        }
        f = f * 10 + digit;
    }
    n = n * 1000 + f;
    return negative ? -n : n;
}

} // namespace

bool isLeftCorner(Corner c) {
    return c == Corner::fTl || c == Corner::bTl || c == Corner::fBl || c == Corner::bBl;
}

bool isTopCorner(Corner c) {
    return c == Corner::fTl || c == Corner::bTl || c == Corner::fTr || c == Corner::bTr;
}

bool isFrontCorner(Corner c) {
    return c == Corner::fTl || c == Corner::fBl || c == Corner::fTr || c == Corner::fBr;
}

QString cornerName(Corner corner) {
    return QString::fromLatin1(cornerNames[std::size_t(corner)]);
}

QChar axisLetter(Axis axis) {
    return QLatin1Char(axis == Axis::x ? 'x' : axis == Axis::y ? 'y' : 'z');
}

Corner barCorner(Axis axis, int bar) {
    Q_ASSERT(bar >= 1 && bar <= barCount);
    const auto &corners = axis == Axis::z ? zBarCorners : xyBarCorners;
    return corners[std::size_t(bar - 1)];
}

int cornerBar(Axis axis, Corner corner) {
    const auto &corners = axis == Axis::z ? zBarCorners : xyBarCorners;
    for (int bar = 1; bar <= barCount; ++bar) {
        if (corners[std::size_t(bar - 1)] == corner)
            return bar;
    }
    return 0; // not reached: every corner has one bar per axis
}

// Only the X axis has two kinds, because left and right corners turn a bar value into a coordinate
// in opposite directions.
BarKind barKind(Axis axis, int bar) {
    switch (axis) {
    case Axis::x:
        return isLeftCorner(barCorner(axis, bar)) ? BarKind::LeftX : BarKind::RightX;
    case Axis::y:
        return BarKind::Y;
    case Axis::z:
        break;
    }
    return BarKind::Z;
}

// The step sizes keep their defaults from BarRange. For LeftX min is the larger number, so code
// that clamps to a range must not assume min <= max.
BarRange barRange(BarKind kind) {
    switch (kind) {
    case BarKind::LeftX:
        return {0, -10000};
    case BarKind::RightX:
        return {-10000, 0};
    case BarKind::Y:
        return {0, 5000};
    case BarKind::Z:
        break;
    }
    return {0, 10000};
}

int startBarValue(int unit, Axis axis, int bar) {
    // barToThousandths maps these values to 0 for every kind of bar: 5000 - 5000 on each axis.
    if (unit != 1)
        return axis == Axis::x ? -5000 : 5000;
    const Corner c = barCorner(axis, bar);
    switch (axis) {
    case Axis::x:
        // One value serves both sides: a left corner gets 4500 - 5000 = -500 and a right corner
        // 5000 - 4500 = 500. Together with y from 0 to 1000 and z from -500 to 500, this makes a
        // cube of side 1 that stands on y = 0.
        return -4500;
    case Axis::y:
        return isTopCorner(c) ? 4000 : 5000;
    case Axis::z:
        break;
    }
    return isFrontCorner(c) ? 5500 : 4500;
}

double BuildingUnit::coordValue(Corner c, Axis a, const QLocale &locale) const {
    // The text coordinates have to be caught first, since their slots in coords stay 0.
    if (isTextCoord(c, a))
        return readCoordTextDouble(c == Corner::bBl ? bBlz : bBrz, locale).value_or(0.0);
    return double(coord(c, a));
}

// parseMemberName relies on these fixed positions: in a memory name the bar is character 3, "old"
// starts at 4 and the unit at 7; in a coordinate name the axis is character 3 and the unit starts
// at 4.
QString memberName(const MemberName &m) {
    if (m.kind == MemberName::Kind::Memory) {
        const char *prefix = m.axis == Axis::x ? "hsv" : m.axis == Axis::y ? "vsv" : "zsv";
        return QStringLiteral("%1%2old%3").arg(QLatin1String(prefix)).arg(m.bar).arg(m.unit);
    }
    return cornerName(m.corner) + axisLetter(m.axis) + QString::number(m.unit);
}

std::optional<MemberName> parseMemberName(QStringView name) {
    // Exact round trip through memberName() keeps leading zeros, blanks and case out.
    const auto unitOf = [](QStringView digits) -> int {
        // 0 stands for no valid unit and is turned away by the final test, together with spellings
        // such as "01" that toInt accepts.
        bool ok = false;
        const int u = digits.toInt(&ok);
        return ok && u >= 1 && u <= unitCount ? u : 0;
    };
    MemberName m;
    // A coordinate name has five or six characters and a memory name eight or nine, so the two
    // forms cannot be confused.
    if (name.size() >= 8 && name.mid(4, 3) == QLatin1String("old")) {
        const QStringView prefix = name.left(3);
        if (prefix == QLatin1String("hsv"))
            m.axis = Axis::x;
        else if (prefix == QLatin1String("vsv"))
            m.axis = Axis::y;
        else if (prefix == QLatin1String("zsv"))
            m.axis = Axis::z;
        else
            return std::nullopt;
        m.kind = MemberName::Kind::Memory;
        // A character that is no digit gives a number outside 1 to 8 and fails the next test.
        m.bar = name[3].unicode() - '0';
        if (m.bar < 1 || m.bar > barCount)
            return std::nullopt;
        m.unit = unitOf(name.mid(7));
    } else if (name.size() >= 5) {
        bool found = false;
        for (int c = 0; c < cornerCount; ++c) {
            if (name.left(3) == QLatin1String(cornerNames[std::size_t(c)])) {
                m.corner = Corner(c);
                found = true;
            }
        }
        const QChar letter = name[3];
        if (!found || (letter != QLatin1Char('x') && letter != QLatin1Char('y') &&
                       letter != QLatin1Char('z')))
            return std::nullopt;
        m.axis = letter == QLatin1Char('x')   ? Axis::x
                 : letter == QLatin1Char('y') ? Axis::y
                                              : Axis::z;
        m.unit = unitOf(name.mid(4));
    } else {
        return std::nullopt;
    }
    // "fTlx01" reads as unit 1, but memberName writes that member as "fTlx1", so the text is
    // rejected.
    if (m.unit == 0 || memberName(m) != name)
        return std::nullopt;
    return m;
}

const QStringList &memberNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Memories and coordinates give 3 * 10 * 8 = 240 names each.
    static const QStringList names = [] {
        QStringList list;
        for (Axis axis : {Axis::x, Axis::y, Axis::z}) {
            for (int u = 1; u <= unitCount; ++u) {
                for (int bar = 1; bar <= barCount; ++bar)
                    list << memberName({MemberName::Kind::Memory, u, axis, Corner::fTl, bar});
            }
        }
        // The axis is the innermost loop here but the outermost one for the memories.
        for (int u = 1; u <= unitCount; ++u) {
            for (int c = 0; c < cornerCount; ++c) {
                for (Axis axis : {Axis::x, Axis::y, Axis::z})
                    list << memberName({MemberName::Kind::Coordinate, u, axis, Corner(c), 1});
            }
        }
        return list;
    }();
    return names;
}

QVariant PrototypeModel::member(QStringView name) const {
    const auto m = parseMemberName(name);
    return m ? member(*m) : QVariant();
}

// Expects a unit from 1 to 10 and, for a memory, a bar from 1 to 8. A result of parseMemberName
// meets both; a MemberName filled in by hand has to keep to them.
QVariant PrototypeModel::member(const MemberName &m) const {
    const BuildingUnit &bu = unit(m.unit);
    if (m.kind == MemberName::Kind::Memory) {
        const ScrollMemories &mem = bu.memories(m.axis);
        // Bar 8 has its own field and type; bars1to7 ends at index 6.
        if (m.bar == 8)
            return QVariant::fromValue(mem.bar8);
        return QVariant::fromValue(mem.bars1to7[std::size_t(m.bar - 1)]);
    }
    if (BuildingUnit::isTextCoord(m.corner, m.axis))
        return m.corner == Corner::bBl ? bu.bBlz : bu.bBrz;
    return QVariant::fromValue(bu.coord(m.corner, m.axis));
}

bool PrototypeModel::setMember(QStringView name, const QVariant &value) {
    const auto m = parseMemberName(name);
    return m && setMember(*m, value);
}

// Each value is converted and checked before it is stored, so a false result leaves the model
// unchanged. Only the named member changes: setting a memory does not move the corner its bar
// drives, nor the other way round.
bool PrototypeModel::setMember(const MemberName &m, const QVariant &value) {
    BuildingUnit &bu = unit(m.unit);
    if (m.kind == MemberName::Kind::Coordinate && BuildingUnit::isTextCoord(m.corner, m.axis)) {
        // Any text is stored as it is, even one that is no number; coordValue then counts it as 0.
        if (!value.canConvert<QString>())
            return false;
        (m.corner == Corner::bBl ? bu.bBlz : bu.bBrz) = value.toString();
        return true;
    }
    bool ok = false;
    if (m.kind == MemberName::Kind::Memory && m.bar == 8) {
        // Checked as an int first, because the cast to qint16 would change a value outside the
        // 16-bit range.
        const int v = value.toInt(&ok);
        if (!ok || v < -32768 || v > 32767)
            return false;
        bu.memories(m.axis).bar8 = qint16(v);
        return true;
    }
    const float v = value.toFloat(&ok);
    if (!ok)
        return false;
    if (m.kind == MemberName::Kind::Memory)
        bu.memories(m.axis).bars1to7[std::size_t(m.bar - 1)] = v;
    else
        bu.setCoord(m.corner, m.axis, v);
    return true;
}

int barToThousandths(BarKind kind, int value) {
    // The differences are whole numbers from -5000 to 5000, taken on 16-bit values.
    const int a = std::abs(int(qint16(value)));
    // X and Y bars count by distance from 0. A bar at -4500 gives -500 for a left corner and 500
    // for a right one, and a Y bar at 4000 gives 1000.
    switch (kind) {
    case BarKind::LeftX:
        return a - 5000;
    case BarKind::RightX:
    case BarKind::Y:
        return 5000 - a;
    case BarKind::Z:
        break;
    }
    // Z keeps the sign of the bar value: 5500 gives 500 and 4500 gives -500.
    return int(qint16(value)) - 5000;
}

float barToCoord(BarKind kind, int value) {
    // A single division of two exact numbers gives the float nearest to n / 1000. readCoordText
    // divides in the same way, so a bar's coordinate survives being written as text and read back
    // in the same locale.
    return float(barToThousandths(kind, value)) / 1000.0f;
}

namespace {

// 64 bits, so that every int and every float up to about 10^15 units has its exact text.
QString thousandthsText(qint64 thousandths, const QLocale &locale) {
    QString s;
    // The sign is written separately because the whole part of a number such as -500 is 0 and
    // could not carry it.
    if (thousandths < 0)
        s += QLatin1Char('-');
    // Negated as an unsigned number, since the lowest qint64 has no positive counterpart.
    const quint64 a = thousandths < 0 ? 0 - quint64(thousandths) : quint64(thousandths);
    s += QString::number(a / 1000);
    if (const int frac = int(a % 1000)) {
        // The zeros in front hold the decimal place: 1050 has the rest 50, which becomes "050" and
        // then "1.05"; without them it would read "1.5".
        QString digits = QStringLiteral("%1").arg(frac, 3, 10, QLatin1Char('0'));
        // Stops at the latest at a digit other than 0, which exists because frac is not 0.
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        s += locale.decimalPoint() + digits;
    }
    return s;
}

} // namespace

QString coordText(int thousandths, const QLocale &locale) {
    return thousandthsText(thousandths, locale);
}

QString coordText(float value, const QLocale &locale) {
    // A value that rounds to zero loses its sign in the later cast to qint64, so -0.0004 is shown
    // as "0".
    const double thousandths = std::round(double(value) * 1000.0);
    // Beyond whole thousandths in 64 bits (and for inf and NaN): the shortest form that reads back
    // as this float.
    if (!(std::abs(thousandths) < 9.0e18)) {
        char buf[64];
        const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
        // std::to_chars writes a point in every locale, so it is replaced by the locale's
        // separator.
        return QString::fromLatin1(buf, end - buf).replace(QLatin1Char('.'), locale.decimalPoint());
    }
    return thousandthsText(qint64(thousandths), locale);
}

std::optional<float> readCoordText(const QString &text, const QLocale &locale) {
    // Our own form reads exactly (the nearest single-precision number to n / 1000) whatever the
    // locale's own sign or grouping rules; anything else goes through the locale.
    if (const auto n = parseOwnForm(text, locale))
        return float(*n) / 1000.0f;
    // Takes the texts parseOwnForm turns down, such as those with digit grouping or more than
    // three decimals, as far as the locale accepts them.
    bool ok = false;
    const float v = locale.toFloat(text, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// Differs from readCoordText only in precision: "0.1" gives the double nearest to 0.1, not the
// float nearest to it widened to a double.
std::optional<double> readCoordTextDouble(const QString &text, const QLocale &locale) {
    if (const auto n = parseOwnForm(text, locale))
        return double(*n) / 1000.0;
    bool ok = false;
    const double v = locale.toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

QString unitTabCaption(int unit) {
    // Units 9 and 10 are generated without their solid flag.
    return unit >= 9 ? QStringLiteral("%1-NonSolid").arg(unit) : QString::number(unit);
}

std::optional<int> tabCaptionToUnit(const QString &caption) {
    for (int u = 1; u <= unitCount; ++u) {
        // Comparing with the captions unitTabCaption makes keeps both directions in step; a plain
        // "9" matches none of them.
        if (caption == unitTabCaption(u))
            return u;
    }
    return std::nullopt;
}

} // namespace model
