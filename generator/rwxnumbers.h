#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>

// The number forms of a generated RWX script. Every corner coordinate is a whole number of
// thousandths; all arithmetic here is done on those whole numbers and on the exact decimal digits
// of a texture scale, so equal corners always give equal texts and nothing depends on binary
// rounding or on the user's locale.
namespace generator {

// The farthest a written coordinate may lie from the origin: 10^12 model units, in thousandths.
// Sums and differences of such coordinates, and their products with a texture scale's digits,
// stay far inside 64 bits.
inline constexpr qint64 maxThousandths = 1'000'000'000'000'000;

// Thousandths of a coordinate held in single precision (the nearest whole number); nullopt when
// the value is no number (infinite or NaN) or lies beyond maxThousandths.
std::optional<qint64> thousandths(float value);

// Thousandths of a coordinate held as text: an optional sign, digits, and optionally the point or
// the locale's decimal separator with more digits; surrounding blanks allowed. Digits past the
// third decimal round half away from zero. nullopt when the text is no such number; a number
// that rounds to beyond maxThousandths gives maxThousandths + 1 with its sign.
std::optional<qint64> thousandthsFromText(const QString &text, const QLocale &locale = QLocale());

// A coordinate of n thousandths divided by ten, in the form "0.000": exactly three decimals, a
// point, rounded half away from zero, and no minus sign on a value that rounds to zero.
// |n| <= maxThousandths.
QString vertexCoordText(qint64 thousandths);

// A texture scale factor exactly as typed: the decimal digits with the position of the point.
class ScaleFactor {
public:
    // A plain decimal: optional blanks, an optional sign, digits with at most one point (at least
    // one digit in all), optional blanks. No exponent, no comma, no group separators.
    static std::optional<ScaleFactor> fromText(const QString &text);

    // scale × thousandths / 1000 in the form "#0.0#": rounded half away from zero to two decimals,
    // the second one written only when it is not 0, a point, no minus sign on zero.
    // |thousandths| <= 8 * maxThousandths.
    QString uvText(qint64 thousandths) const;

private:
    bool m_negative = false;
    std::string m_digits; // significant digits, most significant first; empty for zero
    int m_decimals = 0;   // how many of m_digits stand after the point
};

} // namespace generator
