/*
 * Converts between bar values, the fractions shown as text and the colour drawn, without touching
 * a widget. One direction runs from bars to a ColorView; the other reads typed or displayed text
 * back into bar values, where an empty result means that nothing may change.
 */
#include "tools/colorarithmetic.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace tools::color {

namespace {

// Nearest integer, a half to the even one (the default rounding mode), kept as a double so that a
// huge typed value is compared before it is ever turned into an int.
double roundHalfEven(double x) {
    return std::nearbyint(x);
}

// The condition is tested on the old fraction, and delta is added only when it holds.
struct StepRule {
    bool (*passes)(double t);
    double delta;
};

StepRule ruleOf(Step step) {
    switch (step) {
    case Step::Plus10:
        return {[](double t) { return t * barTop < 450; }, 0.1};
    case Step::Plus1:
        return {[](double t) { return t + 0.01 < 1; }, 0.01};
    case Step::Minus1:
        return {[](double t) { return t * barTop > 2; }, -0.01};
    case Step::Minus10:
        return {[](double t) { return t * barTop > 65; }, -0.1};
    }
    // Reached only by a value outside the enumeration; such a step is refused.
    return {[](double) { return false; }, 0};
}

} // namespace

int swatchChannel(int v) {
    return static_cast<int>(roundHalfEven(v / 2.0));
}

float fraction(int v) {
    return static_cast<float>(v) / static_cast<float>(barTop);
}

QString fractionText(int v) {
    QString text = QLocale::c().toString(static_cast<double>(fraction(v)), 'f', 4);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return text;
}

QString colorLine(int r, int g, int b) {
    const QLocale c = QLocale::c();
    QString line = QStringLiteral("Color");
    for (int v : {r, g, b})
        line += QLatin1Char(' ') + c.toString(static_cast<double>(fraction(v)), 'f', 6);
    return line;
}

ColorView updateColor(int r, int g, int b) {
    return {QColor(swatchChannel(r), swatchChannel(g), swatchChannel(b)),
            {fractionText(r), fractionText(g), fractionText(b)},
            colorLine(r, g, b)};
}

std::optional<double> parseNumber(const QString &text) {
    static const QRegularExpression plainDecimal(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!plainDecimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> typedFraction(const QString &text) {
    const std::optional<double> t = parseNumber(text);
    // A fraction of 1 or more is refused, so the "1.0000" of a full bar yields nothing and that
    // bar stays at 510.
    if (!t || !(*t * barTop < barTop))
        return std::nullopt;
    // Four decimals are off by at most 0.00005, about 0.026 of a bar unit, so rounding brings an
    // untouched text back to its own bar value.
    const double n = roundHalfEven(*t * barTop);
    if (n < 0)
        return std::nullopt;
    return static_cast<int>(n);
}

// All three channels must pass or none moves. From ".5000", Plus1 gives 0.51 * 510 = 260.1, so
// 260.
std::optional<Bars> stepPress(Step step, const Texts &texts) {
    const StepRule rule = ruleOf(step);
    Bars values{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::optional<double> t = parseNumber(texts[i]);
        if (!t || !rule.passes(*t))
            return std::nullopt;
        const double n = roundHalfEven((*t + rule.delta) * barTop);
        // The rule alone does not keep the result in range: for Minus1, ".0059" passes as 3.009
        // but ends at -2 and is refused here.
        if (n < 0 || n > barTop)
            return std::nullopt;
        values[i] = static_cast<int>(n);
    }
    return values;
}

} // namespace tools::color
