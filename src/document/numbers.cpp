#include "numbers.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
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

    char digits[40];
    std::snprintf(digits, sizeof digits, "%.14e", value); // 15 significant digits
    // digits: [-]d.dddddddddddddde[+-]xx
    QString text = QString::fromLatin1(digits);
    const int ePos = text.indexOf('e');
    const int exponent = text.mid(ePos + 1).toInt();
    QString mantissa = text.left(ePos);
    const bool negative = mantissa.startsWith('-');
    if (negative)
        mantissa.remove(0, 1);
    mantissa.remove('.');
    while (mantissa.size() > 1 && mantissa.endsWith('0'))
        mantissa.chop(1);

    QString body;
    const QChar sep = decimalSeparator();
    if (exponent >= 15 || exponent < -5) {
        body = mantissa.left(1);
        if (mantissa.size() > 1)
            body += sep + mantissa.mid(1);
        body += 'E' + QString::number(exponent);
    } else if (exponent < 0) {
        body = QStringLiteral("0") + sep + QString(-exponent - 1, '0') + mantissa;
    } else if (mantissa.size() <= exponent + 1) {
        body = mantissa + QString(exponent + 1 - mantissa.size(), '0');
    } else {
        body = mantissa.left(exponent + 1) + sep + mantissa.mid(exponent + 1);
    }
    return negative ? '-' + body : body;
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
