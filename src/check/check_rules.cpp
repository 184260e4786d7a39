/*
 * Fills CheckRules for the two rule sets: the maker's set from figures the user may change, the
 * standard's set from fixed constants. Each builder sets only its own fields and leaves the rest
 * at the CheckRules defaults: empty optionals and zero minima.
 */
#include "check_rules.h"

namespace tesmo {

namespace {

// ГОСТ Р 51511-2001 with its amendments: see check_rules.h.
constexpr SizeRange GostDiameterMm{40.0, 50.0};
// Each range runs from the clause's figure to its tolerance, so a rim of 1.3 (+0.1) mm becomes
// 1.3..1.4.
constexpr SizeRange GostRimMm{1.3, 1.4};
constexpr double GostLetterHeightMm = 1.5;
constexpr double GostStrokeMm = 0.1;
constexpr SizeRange GostMicroTextMm{0.5, 0.8};
// 0.08 (+0.01) mm gives the range 0.08..0.09.
constexpr SizeRange GostFineLineMm{0.08, 0.09};
constexpr double GostScreenLinesPerCm = 80.0;

} // namespace

CheckRules makerRules(const MakerFigures& figures)
{
    CheckRules rules;
    rules.set = RuleSet::Maker;
    rules.lineMinMm = figures.lineMm;
    rules.letterHeightMinMm = figures.letterHeightMm;
    rules.strokeMinMm = figures.strokeMm;
    rules.gapMinMm = figures.gapMm;
    rules.dotMinMm = figures.dotMm;
    rules.negativeLineMinMm = figures.negativeLineMm;
    rules.negativeDotMinMm = figures.negativeDotMm;
    return rules;
}

CheckRules gostRules()
{
    CheckRules rules;
    rules.set = RuleSet::Gost;
    rules.letterHeightMinMm = GostLetterHeightMm;
    rules.strokeMinMm = GostStrokeMm;
    rules.roundDiameterMm = GostDiameterMm;
    rules.rimMm = GostRimMm;
    rules.microTextMm = GostMicroTextMm;
    rules.fineLineMm = GostFineLineMm;
    rules.screenMinLinesPerCm = GostScreenLinesPerCm;
    return rules;
}

QString ruleSetName(RuleSet set)
{
    // Every set other than Gost, that is Maker, is named "Изготовление".
    return set == RuleSet::Gost ? QStringLiteral("ГОСТ Р 51511") : QStringLiteral("Изготовление");
}

} // namespace tesmo
