#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <optional>

// The color picker's arithmetic: bar values 0 to 510 (510 full intensity) to swatch channels,
// fraction texts and the RWX color statement, and the rules for typed fractions and step presses.
namespace tools::color {

inline constexpr int barTop = 510;

using Bars = std::array<int, 3>;
using Texts = std::array<QString, 3>;

// What the window shows for three bar values.
struct ColorView {
    QColor swatch;
    Texts fractions; // ".0000" form
    QString line;    // the colorLine
};

// v / 2 rounded to the nearest integer, a half to the even one.
int swatchChannel(int v);
// v / 510 in single precision, as the picker computes it.
float fraction(int v);
// Four decimals without a leading zero below 1: ".0000", ".5000", "1.0000".
QString fractionText(int v);
// "Color" and the three fractions with six decimals, each after one blank.
QString colorLine(int r, int g, int b);
ColorView updateColor(int r, int g, int b);

// A fraction box's text read as a number: plain decimal notation with a point, an optional sign and
// blanks around it. Anything else is no number.
std::optional<double> parseNumber(const QString &text);

// The bar value a typed fraction gives, or nothing when the bar keeps its own.
std::optional<int> typedFraction(const QString &text);

enum class Step { Plus10, Plus1, Minus1, Minus10 };

// The new values of the three bars for a step press on the three fraction texts, or nothing when
// the press is refused.
std::optional<Bars> stepPress(Step step, const Texts &texts);

} // namespace tools::color
