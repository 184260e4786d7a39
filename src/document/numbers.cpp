#include "numbers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tesmo {

QChar decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.at(0);
}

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

    // [-]d.dddddddddddddde[+-]xx: 15 significant digits, rounded as printf rounds them.
    char scientific[32];
    const char* end
        = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific, 14)
              .ptr;
    const bool negative = scientific[0] == '-';
    const char* e = std::find(static_cast<const char*>(scientific), end, 'e');
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    char mantissa[16]; // the digits without the point and the trailing zeros
    int digits = 0;
    for (const char* c = scientific + (negative ? 1 : 0); c != e; ++c) {
        if (*c != '.')
            mantissa[digits++] = *c;
    }
    while (digits > 1 && mantissa[digits - 1] == '0')
        --digits;

    // At most a sign, 15 digits, 4 zeros, the separator and "E-308".
    char16_t text[32];
    int length = 0;
    const auto put = [&](char c) { text[length++] = char16_t(c); };
    const auto putDigits = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            put(mantissa[i]);
    };
    const auto putZeros = [&](int count) {
        for (int i = 0; i < count; ++i)
            put('0');
    };
    if (negative)
        put('-');
    if (exponent >= 15 || exponent < -5) {
        putDigits(0, 1);
        if (digits > 1) {
            text[length++] = separator.unicode();
            putDigits(1, digits);
        }
        put('E');
        char written[8];
        const char* writtenEnd = std::to_chars(written, written + sizeof written, exponent).ptr;
        for (const char* c = written; c != writtenEnd; ++c)
            put(*c);
    } else if (exponent < 0) {
        put('0');
        text[length++] = separator.unicode();
        putZeros(-exponent - 1);
        putDigits(0, digits);
    } else if (digits <= exponent + 1) {
        putDigits(0, digits);
        putZeros(exponent + 1 - digits);
    } else {
        putDigits(0, exponent + 1);
        text[length++] = separator.unicode();
        putDigits(exponent + 1, digits);
    }
    return QString(reinterpret_cast<const QChar*>(text), length);
}

std::optional<double> parseNumber(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(decimalSeparator(), '.');
    for (QChar c : t) {
        const bool allowed = c.isDigit() || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        if (!allowed)
            return std::nullopt;
    }
    const QByteArray bytes = t.toLatin1();
    char* end = nullptr;
    const double value = std::strtod(bytes.constData(), &end);
    if (end != bytes.constData() + bytes.size() || !std::isfinite(value))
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
