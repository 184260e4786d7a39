/*
 * Holds command-line numbers to a control's range. The text is parsed as a decimal or as a 32-bit
 * whole number, and it is kept only when it lies within the inclusive bounds, so the minimum and
 * maximum themselves pass. rangeText puts the same bounds into words for messages.
 */
#include "bounded_number.h"

#include "document/numbers.h"

namespace tesmo {

std::optional<double> numberWithin(const QString& text, double minimum, double maximum)
{
    const std::optional<double> value = parseNumber(text);
    if (!value || !(*value >= minimum && *value <= maximum)) // not a number either
        return std::nullopt;
    return value;
}

std::optional<qint32> wholeNumberWithin(const QString& text, qint32 minimum, qint32 maximum)
{
    const std::optional<qint32> value = parseInteger(text);
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

QString rangeText(double minimum, double maximum)
{
    return QStringLiteral("от %1 до %2").arg(formatNumber(minimum), formatNumber(maximum));
}

} // namespace tesmo
