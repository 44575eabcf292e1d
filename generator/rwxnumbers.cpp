/*
 * Reads coordinates and texture scales into whole numbers and decimal digits, and writes them out
 * as the number texts of the script. The two text readers move one position through the trimmed
 * text with takeDigits and reject whatever is left over. A coordinate becomes thousandths in 64
 * bits, while a scale keeps its digits, which uvText multiplies one by one so that rounding
 * happens once, at the end. The writers assert their ranges, so a caller has to sort out the
 * maxThousandths + 1 that thousandthsFromText can return before it calls vertexCoordText.
 */
#include "generator/rwxnumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace generator {

namespace {

// Limited to '0' to '9' because the callers cast to char and subtract '0'; QChar::isDigit would
// also accept the digits of other scripts.
bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads a run of ASCII digits from pos on; returns them as Latin-1 text.
std::string takeDigits(const QString &s, qsizetype &pos) {
    std::string digits;
    while (pos < s.size() && isAsciiDigit(s[pos]))
        digits += char(s[pos++].unicode());
    return digits;
}

constexpr std::size_t digitCount(qint64 n) {
    std::size_t count = 1;
    for (; n >= 10; n /= 10)
        ++count;
    return count;
}

// A whole part of more digits than the farthest whole coordinate lies beyond it whatever follows;
// one of as many digits still fits 64 bits once it is taken to thousandths.
constexpr std::size_t maxWholeDigits = digitCount(maxThousandths / 1000);
// 10^12 has 13 digits, and the largest number of 13 digits is just under 10^16 in thousandths.
static_assert(maxWholeDigits < std::numeric_limits<qint64>::digits10 - 3);

// The value of a run of ASCII digits short enough for 64 bits.
qint64 digitsValue(std::string_view digits) {
    qint64 n = 0;
    for (const char d : digits)
        n = n * 10 + (d - '0');
    return n;
}

// A run of zeros becomes empty, which digitsValue reads as 0 and ScaleFactor keeps as its zero.
void stripLeadingZeros(std::string &digits) {
    const auto first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
}

} // namespace

std::optional<qint64> thousandths(float value) {
    // Exact: a float's 24 significant bits times 1000 fit a double's 53.
    const double n = std::round(double(value) * 1000.0);
    // NaN needs its own test because every ordered comparison with it is false. Both tests come
    // before the cast, which is undefined for a value outside 64 bits.
    if (!std::isfinite(n) || std::abs(n) > double(maxThousandths))
        return std::nullopt;
    return qint64(n);
}

std::optional<qint64> thousandthsFromText(const QString &text, const QLocale &locale) {
    const QString s = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == QLatin1Char('-') || s[pos] == QLatin1Char('+')))
        negative = s[pos++] == QLatin1Char('-');
    std::string whole = takeDigits(s, pos);
    std::string fraction;
    if (pos < s.size()) {
        const QString sep = locale.decimalPoint();
        qsizetype sepLength = 0;
        // The point is tried before the locale's separator, so "1.234" is 1234 thousandths even
        // where the locale groups digits with points.
        if (s[pos] == QLatin1Char('.'))
            sepLength = 1;
        else if (!sep.isEmpty() && QStringView(s).sliced(pos).startsWith(sep))
            sepLength = sep.size();
        if (sepLength == 0)
            return std::nullopt;
        pos += sepLength;
        fraction = takeDigits(s, pos);
    }
    // A lone sign or separator fails here, while "5." and ".5" pass with one side empty.
    if (pos != s.size() || (whole.empty() && fraction.empty()))
        return std::nullopt;
    // Zeros in front would otherwise count towards maxWholeDigits and make a small number look out
    // of range.
    stripLeadingZeros(whole);

    qint64 n = maxThousandths + 1;
    if (whole.size() <= maxWholeDigits) {
        // The padding guarantees a fourth digit to round on: "1.0005" gives 1000 + 0, and its 5
        // raises that to 1001.
        fraction.resize(std::max<std::size_t>(fraction.size(), 4), '0');
        n = digitsValue(whole) * 1000 + digitsValue(std::string_view(fraction).substr(0, 3));
        if (fraction[3] >= '5')
            ++n;
        n = std::min(n, maxThousandths + 1);
    }
    return negative ? -n : n;
}

QString vertexCoordText(qint64 thousandths) {
    Q_ASSERT(thousandths >= -maxThousandths && thousandths <= maxThousandths);
    // n / 1000 / 10 with three decimals is n / 10 ten-thousandths, rounded to a whole number.
    const qint64 q = (std::abs(thousandths) + 5) / 10;
    char buf[32];
    // Filled from the back, so the digits need no reversing. For -4500, q is 450 and the text
    // "-0.450"; for -4, q is 0 and the sign is left out.
    char *end = buf + sizeof buf;
    char *p = end;
    qint64 rest = q;
    for (int i = 0; i < 3; ++i, rest /= 10)
        *--p = char('0' + rest % 10);
    *--p = '.';
    do {
        *--p = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (thousandths < 0 && q != 0)
        *--p = '-';
    return QString::fromLatin1(p, end - p);
}

std::optional<ScaleFactor> ScaleFactor::fromText(const QString &text) {
    const QString s = text.trimmed();
    qsizetype pos = 0;
    ScaleFactor f;
    if (pos < s.size() && (s[pos] == QLatin1Char('-') || s[pos] == QLatin1Char('+')))
        f.m_negative = s[pos++] == QLatin1Char('-');
    const std::string whole = takeDigits(s, pos);
    std::string fraction;
    if (pos < s.size() && s[pos] == QLatin1Char('.')) {
        ++pos;
        fraction = takeDigits(s, pos);
    }
    if (pos != s.size() || (whole.empty() && fraction.empty()))
        return std::nullopt;

    // Zeros that end the fraction carry no value, but those that end the whole part do, so this
    // comes before the two are joined. "0.50" is kept as "5" with one decimal, "0.05" as "5" with
    // two.
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    f.m_digits = whole + fraction;
    f.m_decimals = int(fraction.size());
    stripLeadingZeros(f.m_digits);
    return f;
}

QString ScaleFactor::uvText(qint64 thousandths) const {
    Q_ASSERT(thousandths >= -8 * maxThousandths && thousandths <= 8 * maxThousandths);
    // The exact product of the digits and |thousandths|, as decimal digits.
    std::string product;
    const long long factor = std::llabs(thousandths);
    long long carry = 0;
    // Long multiplication from the last digit on. The carry never exceeds factor, so cur stays
    // within ten times factor, at most 8 * 10^16.
    for (auto it = m_digits.rbegin(); it != m_digits.rend(); ++it) {
        const long long cur = (*it - '0') * factor + carry;
        product += char('0' + cur % 10);
        carry = cur / 10;
    }
    for (; carry > 0; carry /= 10)
        product += char('0' + carry % 10);
    std::reverse(product.begin(), product.end());

    // The product has m_decimals + 3 decimals; keep two and round on the first one dropped.
    const std::size_t dropped = std::size_t(m_decimals) + 1;
    // Leaves at least one whole digit and two decimals, also for the empty product of a zero
    // scale. Scale 1 with 995 thousandths gives "0995": "099" is kept, the 5 rounds it up to
    // "100", and the text is "1.0".
    if (product.size() < dropped + 3)
        product.insert(0, dropped + 3 - product.size(), '0');
    std::string hundredths = product.substr(0, product.size() - dropped);
    if (product[product.size() - dropped] >= '5') {
        auto it = hundredths.rbegin();
        for (; it != hundredths.rend() && *it == '9'; ++it)
            *it = '0';
        // Every digit was a 9 and is now 0, so "999" needs a 1 in front to become "1000".
        if (it == hundredths.rend())
            hundredths.insert(0, 1, '1');
        else
            ++*it;
    }

    const std::string whole = hundredths.substr(0, hundredths.size() - 2);
    const char tenths = hundredths[hundredths.size() - 2];
    const char second = hundredths.back();
    const bool zero = hundredths.find_first_not_of('0') == std::string::npos;

    std::string out;
    // The minus depends on the rounded digits: scale -1 with 4 thousandths rounds to zero and
    // gives "0.0".
    if (!zero && m_negative != (thousandths < 0))
        out += '-';
    const auto firstDigit = whole.find_first_not_of('0');
    out += firstDigit == std::string::npos ? std::string("0") : whole.substr(firstDigit);
    out += '.';
    out += tenths;
    if (second != '0')
        out += second;
    return QString::fromLatin1(out);
}

} // namespace generator
