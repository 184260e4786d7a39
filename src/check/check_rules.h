#pragma once

#include <QString>

#include <optional>

namespace tesmo {

// The figures a seal is checked against, in millimetres.
//
// "Изготовление" holds what stamp makers commonly ask of artwork for a
// rubber or polymer cliché: lines of at least 0.3 mm, letters at least
// 1.5 mm high with strokes of at least 0.15 mm, and white gaps of at least
// 0.2 mm, which the ink would otherwise fill. A picture's strokes are held
// to the letters' figure, and its ink islands (specks) must be at least
// 0.15 mm each way: a smaller one breaks off the cliché. A negative's white lines and
// dots, which the ink around them closes up, must be wider: lines of at
// least 0.4 mm and dots of at least 0.7 mm, as makers publish. They differ
// from maker to maker, so the user may change them (the designer remembers
// them).
//
// "ГОСТ Р 51511" holds the clauses of ГОСТ Р 51511-2001 (with its
// amendments 1 and 2) for seals with the state emblem, each finding naming
// its clause:
// - 3.1: a round cliché of 40 (+1) to 50 (−1) mm;
// - 3.2: an outer rim of 1.3 (+0.1) mm, a frame line or the band of an
//   inverted text line at the outer edge;
// - 5.1: letters of the information field at least 1.5 mm high with strokes
//   at least 0.1 mm wide;
// - 6.2.1: negative micro-text (white on the rim's ink), letters 0.5–0.8 mm;
// - 6.2.2: a ring of positive micro-text, letters 0.5–0.8 mm, between the
//   information field and the emblem;
// - 6.2.3: lines of 0.08 (+0.01) mm: at least one, none thinner;
// - 6.2.4: an element in halftone, its screen at least 80 lines per cm.
// The maker's figures do not apply: a micro-text letter is far below the
// maker's letters, and its gaps below the maker's gaps, by design.

// The figures the user may change.
struct MakerFigures {
    double lineMm = 0.3;
    double letterHeightMm = 1.5;
    double strokeMm = 0.15;
    double gapMm = 0.2;
    double dotMm = 0.15;
    double negativeLineMm = 0.4;
    double negativeDotMm = 0.7;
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
    double letterHeightMinMm = 0.0;  // letters of the information field
    double strokeMinMm = 0.0;
    std::optional<double> gapMinMm;
    std::optional<double> dotMinMm;            // an island of ink (a speck) of a picture
    std::optional<double> negativeLineMinMm;   // a negative's white lines and strokes
    std::optional<double> negativeDotMinMm;    // a negative's white dots
    std::optional<SizeRange> roundDiameterMm;  // the outline must be a circle of this diameter
    std::optional<SizeRange> rimMm;            // the outer rim
    std::optional<SizeRange> microTextMm;      // micro-text letters, on the rim and in the dividing ring
    std::optional<SizeRange> fineLineMm;       // at least one line this thin, none thinner
    std::optional<double> screenMinLinesPerCm; // a halftone element at least this fine
};

CheckRules makerRules(const MakerFigures& figures = {});
CheckRules gostRules();

// The rule set's name as the user sees it: "Изготовление", "ГОСТ Р 51511".
QString ruleSetName(RuleSet set);

} // namespace tesmo
