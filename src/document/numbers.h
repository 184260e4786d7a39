#pragma once

#include <QString>
#include <QtGlobal>

#include <cmath>
#include <optional>

namespace tesmo {

// The bound of roundHalfEven: 2^62, so that the sum or difference of two
// rounded values still fits in 64 bits.
constexpr qint64 RoundLimit = qint64(1) << 62;

// Nearest integer, exact halves to the even neighbour (banker's rounding).
// Values beyond +-RoundLimit (infinities included) give +-RoundLimit, and
// NaN gives 0: typed values may be absurd, and the conversion of such a
// double to an integer is undefined.
// Inline and without a library call, since the drawing layers round a few
// million times a render: below 2^52 adding and taking away 2^52 leaves the
// whole number that the default rounding mode (to nearest, halves to even)
// picks; from 2^52 on every double is whole already.
inline qint64 roundHalfEven(double x)
{
    constexpr double TwoTo52 = 4503599627370496.0;
    const double magnitude = std::abs(x);
    if (magnitude < TwoTo52)
        return qint64(std::copysign((magnitude + TwoTo52) - TwoTo52, x));
    if (std::isnan(x))
        return 0;
    if (magnitude >= double(RoundLimit))
        return x < 0 ? -RoundLimit : RoundLimit;
    return qint64(x);
}

// The nearest whole number, halves to even, as roundHalfEven gives it, for
// a pixel coordinate (|x| < 2^31): adding and taking away 1.5 * 2^52 leaves
// no bits below the unit. Free of branches, so that a loop over pixels
// rounds several at a time.
inline int nearestPixel(double x)
{
    constexpr double Shift = 6755399441055744.0;
    return int((x + Shift) - Shift);
}

// Integer division truncating toward zero, and its remainder with the
// dividend's sign. C++ already behaves so; the names make the intent plain.
constexpr qint64 idiv(qint64 a, qint64 b)
{
    return a / b;
}
constexpr qint64 imod(qint64 a, qint64 b)
{
    return a % b;
}

// The general number format of the edits: up to 15 significant digits, no
// trailing zeros, scientific notation only for very large or very small
// values, and the locale's decimal separator.
QString formatNumber(double value);
// The same with a separator chosen once for many numbers.
QString formatNumber(double value, QChar separator);

// The locale's decimal separator, which formatNumber writes.
QChar decimalSeparator();

// Parses a number written by formatNumber or typed by the user. Accepts the
// locale's decimal separator, ',' and '.', surrounding blanks and an
// exponent, whatever the C library's locale. Returns nothing for a text that
// is not a number.
std::optional<double> parseNumber(const QString& text);

// Parses a whole number (for counts and percentages).
std::optional<qint32> parseInteger(const QString& text);

// The message shown when an edit's text does not convert.
QString conversionErrorText(const QString& text);

} // namespace tesmo
