#include "finding.h"

#include "document/numbers.h"

#include <cmath>

namespace tesmo {

namespace {

// Each rule's key in the JSON list and what it measures, as the finding
// names it (the outline's kind has no size: findingText says it whole).
struct RuleNames {
    CheckRule rule;
    const char* key;
    const char* measure;
};
constexpr RuleNames Names[] = {
    {CheckRule::Outline, "outline", ""},
    {CheckRule::Diameter, "diameter", "диаметр"},
    {CheckRule::OuterLine, "outer-line", "толщина"},
    {CheckRule::Line, "line", "толщина"},
    {CheckRule::LetterHeight, "letter-height", "высота"},
    {CheckRule::Stroke, "stroke", "толщина штриха"},
    {CheckRule::Gap, "gap", "просвет"},
};

const RuleNames& namesOf(CheckRule rule)
{
    for (const RuleNames& names : Names)
        if (names.rule == rule)
            return names;
    return Names[0];
}

// Millimetres as the user reads them: to a hundredth, decimal comma.
QString millimetres(double mm)
{
    return formatNumber(double(roundHalfEven(mm * 100.0)) / 100.0, QLatin1Char(',')) + QStringLiteral(" мм");
}

} // namespace

QString ruleKey(CheckRule rule)
{
    return QString::fromLatin1(namesOf(rule).key);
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
                   + (finding.valueMm ? QString::fromUtf8(namesOf(finding.rule).measure) + QLatin1Char(' ')
                                            + millimetres(shownValueMm(finding))
                                      : QStringLiteral("нет"));
    if (finding.limitMm)
        text += (finding.limitIsMaximum ? QStringLiteral(", нужно не больше ")
                                        : QStringLiteral(", нужно не меньше "))
                + millimetres(*finding.limitMm);
    return text;
}

} // namespace tesmo
