#include "finding.h"

#include "document/numbers.h"

#include <cmath>

namespace tesmo {

namespace {

// What is measured, as the finding names it.
QString measureName(CheckRule rule)
{
    switch (rule) {
    case CheckRule::Outline: // no size: findingText says it whole
        return QString();
    case CheckRule::Diameter:
        return QStringLiteral("диаметр");
    case CheckRule::OuterLine:
    case CheckRule::Line:
        return QStringLiteral("толщина");
    case CheckRule::LetterHeight:
        return QStringLiteral("высота");
    case CheckRule::Stroke:
        return QStringLiteral("толщина штриха");
    case CheckRule::Gap:
        return QStringLiteral("просвет");
    }
    return QString();
}

// Millimetres as the user reads them: to a hundredth, decimal comma.
QString millimetres(double mm)
{
    return formatNumber(double(roundHalfEven(mm * 100.0)) / 100.0, QLatin1Char(',')) + QStringLiteral(" мм");
}

} // namespace

QString ruleKey(CheckRule rule)
{
    switch (rule) {
    case CheckRule::Outline:
        return QStringLiteral("outline");
    case CheckRule::Diameter:
        return QStringLiteral("diameter");
    case CheckRule::OuterLine:
        return QStringLiteral("outer-line");
    case CheckRule::Line:
        return QStringLiteral("line");
    case CheckRule::LetterHeight:
        return QStringLiteral("letter-height");
    case CheckRule::Stroke:
        return QStringLiteral("stroke");
    case CheckRule::Gap:
        return QStringLiteral("gap");
    }
    return QString();
}

double shownValueMm(const Finding& finding)
{
    // A design's own figure such as 0.29 is 28.999... hundredths in a double:
    // the millionth of a hundredth keeps it 0.29.
    constexpr double Slack = 1e-6;
    const double hundredths = *finding.valueMm * 100.0;
    return (finding.limitIsMaximum ? std::ceil(hundredths - Slack) : std::floor(hundredths + Slack)) / 100.0;
}

QString findingText(const Finding& finding)
{
    if (finding.rule == CheckRule::Outline)
        return finding.where + QStringLiteral(": не круг, нужен круг");
    QString text = finding.where + QStringLiteral(": ")
                   + (finding.valueMm ? measureName(finding.rule) + QLatin1Char(' ') + millimetres(shownValueMm(finding))
                                      : QStringLiteral("нет"));
    if (finding.limitMm)
        text += (finding.limitIsMaximum ? QStringLiteral(", нужно не больше ") : QStringLiteral(", нужно не меньше "))
                + millimetres(*finding.limitMm);
    return text;
}

} // namespace tesmo
