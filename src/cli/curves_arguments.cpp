/*
 * Validates --min-dot as a number of millimetres, inclusive from 0 to MaxMinDotMm.
 */
#include "curves_arguments.h"

#include "document/numbers.h"
#include "export/picture_export.h"

#include <optional>

namespace tesmo {

QString readMinDotArgument(const QString& text, double& minDotMm)
{
    const std::optional<double> value = parseNumber(text);
    // The negated test also refuses NaN, which fails both comparisons.
    if (!value || !(*value >= 0 && *value <= MaxMinDotMm))
        return QStringLiteral("--min-dot: нужно число миллиметров от 0 до %1").arg(formatNumber(MaxMinDotMm));
    minDotMm = *value;
    return QString();
}

} // namespace tesmo
