/*
 * Declares and reads the render verb's laser-die options. addLaserOptions builds its help texts
 * from a default LaserDie and the dpi limits. readLaserOptions either clears the die when --laser
 * is absent, or builds it from those defaults and overrides the dpi and shoulder when they are
 * given.
 */
#include "laser_arguments.h"

#include "document/numbers.h"

#include <QCommandLineParser>
#include <QStringList>

namespace tesmo {

namespace {

// The limits on shoulder width and angle serve both the range check and the error text.
constexpr double MaxShoulderMm = 3;
constexpr double MinShoulderAngleDeg = 10;
constexpr double MaxShoulderAngleDeg = 89;

} // namespace

void addLaserOptions(QCommandLineParser& parser)
{
    // The help shows the values of a default-constructed die, so the help text and the behaviour
    // use the same defaults.
    const LaserDie defaults;
    parser.addOption({QStringLiteral("laser"),
                      QStringLiteral("PNG: штамп для лазерного гравёра — карта глубины в оттенках серого, "
                                     "негатив и зеркально, каждый элемент на плечике, с линией реза. "
                                     "Чёрное — дно рельефа, %1 мм.")
                          .arg(formatNumber(LaserReliefMm))});
    parser.addOption({QStringLiteral("dpi"),
                      QStringLiteral("С --laser: разрешение гравёра, от %1 до %2 точек на дюйм (по умолчанию %3).")
                          .arg(MinLaserDpi)
                          .arg(MaxLaserDpi)
                          .arg(defaults.dpi),
                      QStringLiteral("dpi")});
    parser.addOption({QStringLiteral("shoulder"),
                      QStringLiteral("С --laser: ширина плечика в мм и его угол к поверхности в градусах "
                                     "(по умолчанию %1,%2).")
                          .arg(formatNumber(defaults.shoulderMm), formatNumber(defaults.shoulderAngleDeg)),
                      QStringLiteral("ММ[,УГОЛ]")});
}

QString readLaserOptions(const QCommandLineParser& parser, std::optional<LaserDie>& die)
{
    const bool dpiGiven = parser.isSet(QStringLiteral("dpi"));
    const bool shoulderGiven = parser.isSet(QStringLiteral("shoulder"));
    // --dpi or --shoulder without --laser is refused, not ignored. With none of the three options
    // the die is emptied, which means no laser output.
    if (!parser.isSet(QStringLiteral("laser"))) {
        if (dpiGiven || shoulderGiven)
            return QStringLiteral("--dpi и --shoulder действуют только вместе с --laser");
        die.reset();
        return QString();
    }
    // Starts from the defaults, so any option that is left out keeps its default value.
    LaserDie laser;
    if (dpiGiven) {
        const std::optional<qint32> dpi = parseInteger(parser.value(QStringLiteral("dpi")));
        if (!dpi || *dpi < MinLaserDpi || *dpi > MaxLaserDpi)
            return QStringLiteral("--dpi: нужно целое число от %1 до %2").arg(MinLaserDpi).arg(MaxLaserDpi);
        laser.dpi = *dpi;
    }
    if (shoulderGiven) {
        const QStringList parts = parser.value(QStringLiteral("shoulder")).split(QLatin1Char(','));
        const std::optional<double> width = parseNumber(parts.value(0));
        // With one part the angle keeps its default: "0.5" gives width 0.5 and the default angle,
        // "0.5,60" gives 60, and "0.5,60,1" is refused by the part count.
        const std::optional<double> angle
            = parts.size() == 2 ? parseNumber(parts[1]) : std::optional<double>(laser.shoulderAngleDeg);
        // The range tests are written in negated form, so a value that fails every comparison,
        // such as NaN, is refused as well.
        if (parts.size() > 2 || !width || !angle || !(*width >= 0 && *width <= MaxShoulderMm)
            || !(*angle >= MinShoulderAngleDeg && *angle <= MaxShoulderAngleDeg))
            return QStringLiteral("--shoulder: нужна ширина плечика от 0 до %1 мм и, через запятую, угол от "
                                  "%2 до %3 градусов (например, 0.5,60)")
                .arg(formatNumber(MaxShoulderMm), formatNumber(MinShoulderAngleDeg),
                     formatNumber(MaxShoulderAngleDeg));
        laser.shoulderMm = *width;
        laser.shoulderAngleDeg = *angle;
    }
    // die is set only after every check passes; on an error it keeps its earlier value.
    die = laser;
    return QString();
}

} // namespace tesmo
