#include "numbers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace tesmo {

QChar decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.at(0);
}

namespace {

// The significant digits of a nonzero finite value, rounded to 15 as
// printf rounds them, without trailing zeros.
struct Digits {
    bool negative = false;
    char mantissa[20]; // the digits without the point
    int count = 0;
    int exponent = 0; // the power of ten of the first digit
};

// Most values of a design are short decimals: 0.2, 29.7, 100. Such a value
// is the double nearest to a decimal of at most 15 digits, and rounding it
// to 15 digits gives that decimal back, so its digits come from an integer.
bool shortDecimalDigits(double value, Digits& d)
{
    constexpr double Scales[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    for (int places = 0; places < int(std::size(Scales)); ++places) {
        const double scaled = std::nearbyint(value * Scales[places]);
        if (!(std::abs(scaled) < 1e15) || scaled / Scales[places] != value)
            continue;
        d.negative = scaled < 0;
        d.count = int(std::to_chars(d.mantissa, d.mantissa + sizeof d.mantissa, qint64(std::abs(scaled))).ptr
                      - d.mantissa);
        d.exponent = d.count - 1 - places;
        return true;
    }
    return false;
}

Digits significantDigits(double value)
{
    Digits d;
    if (!shortDecimalDigits(value, d)) {
        // [-]d.dddddddddddddde[+-]xx
        char scientific[32];
        const char* end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                        std::chars_format::scientific, 14)
                              .ptr;
        d.negative = scientific[0] == '-';
        const char* e = std::find(static_cast<const char*>(scientific), end, 'e');
        std::from_chars(e + (e[1] == '+' ? 2 : 1), end, d.exponent);
        for (const char* c = scientific + (d.negative ? 1 : 0); c != e; ++c) {
            if (*c != '.')
                d.mantissa[d.count++] = *c;
        }
    }
    while (d.count > 1 && d.mantissa[d.count - 1] == '0')
        --d.count;
    return d;
}

} // namespace

QString formatNumber(double value)
{
    return formatNumber(value, decimalSeparator());
}

QString formatNumber(double value, QChar separator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");

    const Digits d = significantDigits(value);

    // At most a sign, 15 digits, 4 zeros, the separator and "E-308".
    char16_t text[32];
    int length = 0;
    const auto put = [&](char c) { text[length++] = char16_t(c); };
    const auto putDigits = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            put(d.mantissa[i]);
    };
    const auto putZeros = [&](int count) {
        for (int i = 0; i < count; ++i)
            put('0');
    };
    if (d.negative)
        put('-');
    if (d.exponent >= 15 || d.exponent < -5) {
        putDigits(0, 1);
        if (d.count > 1) {
            text[length++] = separator.unicode();
            putDigits(1, d.count);
        }
        put('E');
        char written[8];
        const char* writtenEnd = std::to_chars(written, written + sizeof written, d.exponent).ptr;
        for (const char* c = written; c != writtenEnd; ++c)
            put(*c);
    } else if (d.exponent < 0) {
        put('0');
        text[length++] = separator.unicode();
        putZeros(-d.exponent - 1);
        putDigits(0, d.count);
    } else if (d.count <= d.exponent + 1) {
        putDigits(0, d.count);
        putZeros(d.exponent + 1 - d.count);
    } else {
        putDigits(0, d.exponent + 1);
        text[length++] = separator.unicode();
        putDigits(d.exponent + 1, d.count);
    }
    return QString(reinterpret_cast<const QChar*>(text), length);
}

std::optional<double> parseNumber(const QString& text)
{
    QString t = text.trimmed();
    // Either separator is read, whatever the locale: a user may type the
    // point out of habit, and the C library's own reading would follow the
    // process's locale and refuse one of them.
    t.replace(decimalSeparator(), '.');
    t.replace(',', '.');
    // A leading '+' is allowed once, before the digits, and not before a '-'.
    if (t.startsWith('+')) {
        t.remove(0, 1);
        if (t.startsWith('+') || t.startsWith('-'))
            return std::nullopt;
    }
    if (t.isEmpty())
        return std::nullopt;
    for (QChar c : t) {
        const bool allowed = c.isDigit() || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        if (!allowed)
            return std::nullopt;
    }
    const QByteArray bytes = t.toLatin1();
    const char* end = bytes.constData() + bytes.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(bytes.constData(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint32> parseInteger(const QString& text)
{
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString conversionErrorText(const QString& text)
{
    return QStringLiteral("«%1» не является правильным числом").arg(text);
}

} // namespace tesmo
