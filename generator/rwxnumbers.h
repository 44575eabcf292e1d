#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <string>

// The number forms of a generated RWX script. Every corner coordinate is a whole number of
// thousandths; all arithmetic here is done on those whole numbers and on the exact decimal digits
// of a texture scale, so equal corners always give equal texts and nothing depends on binary
// rounding or on the user's locale.
namespace generator {

// Thousandths of a coordinate held in single precision (the nearest whole number).
int thousandths(float value);

// Thousandths of a coordinate held as text: an optional sign, digits, and optionally the point or
// the locale's decimal separator with more digits; surrounding blanks allowed. Digits past the
// third decimal round half away from zero. nullopt when the text is no such number.
std::optional<int> thousandthsFromText(const QString &text, const QLocale &locale = QLocale());

// A coordinate of n thousandths divided by ten, in the form "0.000": exactly three decimals, a
// point, rounded half away from zero, and no minus sign on a value that rounds to zero.
QString vertexCoordText(int thousandths);

// A texture scale factor exactly as typed: the decimal digits with the position of the point.
class ScaleFactor {
public:
    // A plain decimal: optional blanks, an optional sign, digits with at most one point (at least
    // one digit in all), optional blanks. No exponent, no comma, no group separators.
    static std::optional<ScaleFactor> fromText(const QString &text);

    // scale × thousandths / 1000 in the form "#0.0#": rounded half away from zero to two decimals,
    // the second one written only when it is not 0, a point, no minus sign on zero.
    QString uvText(int thousandths) const;

private:
    bool m_negative = false;
    std::string m_digits; // significant digits, most significant first; empty for zero
    int m_decimals = 0;   // how many of m_digits stand after the point
};

} // namespace generator
