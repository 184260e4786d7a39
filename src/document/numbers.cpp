#include "numbers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tesmo {

namespace {

QChar decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.at(0);
}

} // namespace

QString formatNumber(double value)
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
    const auto part = [&](int from, int count) { return QLatin1StringView(mantissa + from, count); };

    QString text;
    text.reserve(24);
    if (negative)
        text += QLatin1Char('-');
    const QChar sep = decimalSeparator();
    if (exponent >= 15 || exponent < -5) {
        text += part(0, 1);
        if (digits > 1)
            text += sep + part(1, digits - 1);
        text += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        text += QLatin1Char('0') + sep + QString(-exponent - 1, QLatin1Char('0')) + part(0, digits);
    } else if (digits <= exponent + 1) {
        text += part(0, digits) + QString(exponent + 1 - digits, QLatin1Char('0'));
    } else {
        text += part(0, exponent + 1) + sep + part(exponent + 1, digits - exponent - 1);
    }
    return text;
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
