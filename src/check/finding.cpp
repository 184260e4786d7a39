#include "finding.h"

#include "document/numbers.h"

#include <cmath>

namespace tesmo {

namespace {

// Each rule's key in the JSON list, what it measures and what a finding
// without a value says is missing (the outline's kind has no size:
// findingText says it whole).
struct RuleNames {
    CheckRule rule;
    const char* key;
    const char* measure;
    const char* missing;
};
constexpr RuleNames Names[] = {
    {CheckRule::Outline, "outline", "", ""},
    {CheckRule::Diameter, "diameter", "диаметр", "нет"},
    {CheckRule::OuterLine, "outer-line", "толщина", "нет"},
    {CheckRule::Line, "line", "толщина", "нет"},
    {CheckRule::LetterHeight, "letter-height", "высота", "нет"},
    {CheckRule::Stroke, "stroke", "толщина штриха", "нет"},
    {CheckRule::Gap, "gap", "просвет", "нет"},
    {CheckRule::MicroText, "micro-text", "высота микротекста", "нет негативного микротекста"},
    {CheckRule::DividingRing, "dividing-ring", "", "нет разделительного кольца микротекста"},
    {CheckRule::FineLine, "fine-line", "", "нет линии толщиной 0,08–0,09 мм"},
    {CheckRule::Halftone, "halftone", "растр", "нет полутонового элемента"},
    {CheckRule::PictureStroke, "picture-stroke", "толщина штриха", "нет"},
    {CheckRule::Speck, "speck", "крапинка", "нет"},
    {CheckRule::CutByEdge, "cut-by-edge", "", "обрезано краем рисунка"},
    {CheckRule::NegativeLine, "negative-line", "толщина белой линии", "нет"},
    {CheckRule::NegativeDot, "negative-dot", "белая точка", "нет"},
};

const RuleNames& namesOf(CheckRule rule)
{
    for (const RuleNames& names : Names)
        if (names.rule == rule)
            return names;
    return Names[0];
}

// Millimetres as the user reads them: to a hundredth (a thousandth when
// the figure has one, as a limit the user typed may), decimal comma.
QString millimetres(double mm)
{
    return formatNumber(double(roundHalfEven(mm * 1000.0)) / 1000.0, QLatin1Char(',')) + QStringLiteral(" мм");
}

// The value to `decimals` places, rounded away from the limit. A design's
// own figure such as 0.29 is 28.999... hundredths in a double: the
// millionth of a place keeps it 0.29.
double roundedAway(const Finding& finding, int decimals)
{
    constexpr double Slack = 1e-6;
    const double scale = decimals == 2 ? 100.0 : 1000.0;
    const double places = *finding.valueMm * scale;
    return (finding.limitIsMaximum ? std::ceil(places - Slack) : std::floor(places + Slack)) / scale;
}

// True when the value breaks the limit: below a minimum, above a maximum.
bool breaks(const Finding& finding, double value)
{
    return finding.limitIsMaximum ? value > *finding.limitMm : value < *finding.limitMm;
}

} // namespace

QString ruleKey(CheckRule rule)
{
    return QString::fromLatin1(namesOf(rule).key);
}

double shownValueMm(const Finding& finding)
{
    const double hundredths = roundedAway(finding, 2);
    if (!finding.limitMm || !breaks(finding, *finding.valueMm) || breaks(finding, hundredths))
        return hundredths;
    // So close to the limit that a hundredth shows the limit itself (or a
    // limit typed to a thousandth): a thousandth, and at worst the
    // thousandth beyond the limit, so the figure never contradicts the
    // finding.
    const double thousandths = roundedAway(finding, 3);
    if (breaks(finding, thousandths))
        return thousandths;
    const double limit = double(roundHalfEven(*finding.limitMm * 1000.0)) / 1000.0;
    return finding.limitIsMaximum ? limit + 0.001 : limit - 0.001;
}

QString findingText(const Finding& finding)
{
    QString text = finding.clause.isEmpty() ? QString() : QStringLiteral("п. %1: ").arg(finding.clause);
    if (!finding.where.isEmpty())
        text += finding.where + QStringLiteral(": ");
    if (finding.rule == CheckRule::Outline)
        return text + QStringLiteral("не круг, нужен круг");
    const RuleNames& names = namesOf(finding.rule);
    if (!finding.valueMm)
        text += QString::fromUtf8(names.missing);
    if (finding.rule == CheckRule::Halftone) {
        // A screen is told by its ruling: lines per centimetre, the finer the more.
        auto ruling = [](double periodMm) { return QString::number(std::lround(10.0 / periodMm)); };
        if (finding.valueMm && finding.limitMm)
            text += QStringLiteral("растр %1 лин/см, нужно не меньше %2 лин/см")
                        .arg(ruling(*finding.valueMm), ruling(*finding.limitMm));
        return text;
    }
    if (finding.valueMm)
        text += QString::fromUtf8(names.measure) + QLatin1Char(' ') + millimetres(shownValueMm(finding));
    // What is missing says what is asked, but for a line missing from its place.
    if (finding.limitMm && (finding.valueMm || finding.rule == CheckRule::OuterLine))
        text += (finding.limitIsMaximum ? QStringLiteral(", нужно не больше ")
                                        : QStringLiteral(", нужно не меньше "))
                + millimetres(*finding.limitMm);
    return text;
}

} // namespace tesmo
