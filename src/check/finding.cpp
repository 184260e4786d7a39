#include "finding.h"

#include "document/numbers.h"

namespace tesmo {

namespace {

// What is measured, as the finding names it.
QString measureName(CheckRule rule)
{
    switch (rule) {
    case CheckRule::Outline:
        return QStringLiteral("форма");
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

QString millimetres(double mm)
{
    return formatNumber(double(roundHalfEven(mm * 100.0)) / 100.0, QLatin1Char(',')) + QStringLiteral(" мм");
}

QString findingText(const Finding& finding)
{
    if (finding.rule == CheckRule::Outline)
        return finding.where + QStringLiteral(": не круг, нужен круг");
    QString text = finding.where + QStringLiteral(": ")
                   + (finding.valueMm ? measureName(finding.rule) + QLatin1Char(' ') + millimetres(*finding.valueMm)
                                      : QStringLiteral("нет"));
    if (finding.limitMm)
        text += (finding.limitIsMaximum ? QStringLiteral(", нужно не больше ") : QStringLiteral(", нужно не меньше "))
                + millimetres(*finding.limitMm);
    return text;
}

} // namespace tesmo
