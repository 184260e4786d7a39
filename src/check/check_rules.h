#pragma once

#include <QString>

#include <optional>

namespace tesmo {

// The figures a seal is checked against, in millimetres.
//
// "Изготовление" holds what stamp makers commonly ask of artwork for a
// rubber or polymer cliché: lines of at least 0.3 mm, letters at least
// 1.5 mm high with strokes of at least 0.15 mm, and white gaps of at least
// 0.2 mm, which the ink would otherwise fill. They differ from maker to
// maker, so the user may change them (the designer remembers them).
//
// "ГОСТ Р 51511" holds the figures of ГОСТ Р 51511-2001 (with its
// amendments) for seals with the state emblem: a round cliché of 40 (+1) to
// 50 (−1) mm, an outer rim of 1.3 mm (carrying micro-text, up to 1.4 mm
// here), letters of the information field at least 1.5 mm high with strokes
// at least 0.1 mm wide. The standard says nothing of gaps: the maker's gap
// applies.

// The figures the user may change.
struct MakerFigures {
    double lineMm = 0.3;
    double letterHeightMm = 1.5;
    double strokeMm = 0.15;
    double gapMm = 0.2;
};

// A closed range of sizes.
struct SizeRange {
    double min = 0.0;
    double max = 0.0;
};

enum class RuleSet { Maker, Gost };

struct CheckRules {
    RuleSet set = RuleSet::Maker;
    std::optional<double> lineMinMm; // every ring line and underline
    double letterHeightMinMm = 0.0;
    double strokeMinMm = 0.0;
    double gapMinMm = 0.0;
    std::optional<SizeRange> roundDiameterMm; // the outline must be a circle of this diameter
    std::optional<SizeRange> outerLineMm;     // the frame's outer line
};

CheckRules makerRules(const MakerFigures& figures = {});
CheckRules gostRules(const MakerFigures& figures = {});

// The rule set's name as the user sees it: "Изготовление", "ГОСТ Р 51511".
QString ruleSetName(RuleSet set);

} // namespace tesmo
