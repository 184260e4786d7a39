#pragma once

#include <QPointF>
#include <QString>

#include <optional>

namespace tesmo {

// What a finding is about.
enum class CheckRule {
    Outline,      // not the round outline the rules ask for
    Diameter,     // the round outline's diameter outside its range
    OuterLine,    // the frame's outer line outside its range, or missing
    Line,         // a ring line or underline too thin
    LetterHeight, // a letter too low
    Stroke,       // a letter's stroke too thin
    Gap,          // white between inked parts too narrow
    MicroText,    // micro-text missing from the rim, or its letters outside their range
    DividingRing, // no ring of micro-text between the information field and the emblem
    FineLine,     // no line of the fine range
    Halftone,     // no halftone element, or its screen too coarse
    PictureStroke, // a picture's stroke too thin
    Speck,        // an island of a picture's ink too small
    CutByEdge,    // ink that runs on beyond the picture's edge, cut off there
    NegativeLine, // a white line or stroke of a negative too thin
    NegativeDot,  // a white dot of a negative too small
};

// One thing that keeps the seal from being made, or from meeting the
// rules: what, where and by how much.
struct Finding {
    CheckRule rule = CheckRule::Line;
    QString where;                 // «Верхняя строка 2, символ 5 «Б»»
    std::optional<double> valueMm; // what the seal has (none: no such part)
    std::optional<double> limitMm; // what the rules ask (none: not a size)
    bool limitIsMaximum = false;   // the value is too large rather than too small
    std::optional<QPointF> place;  // where in the checked picture, in its pixels
    QString clause;                // the standard's clause it breaks («6.2.2»), or none
};

// The rule's name in the JSON list: "outline", "diameter", "outer-line",
// "line", "letter-height", "stroke", "gap", "micro-text", "dividing-ring",
// "fine-line", "halftone", "picture-stroke", "speck", "cut-by-edge",
// "negative-line", "negative-dot".
QString ruleKey(CheckRule rule);

// The finding as one line for the user, numbers with a decimal comma to a
// hundredth of a millimetre, after the clause it breaks if any:
// «Верхняя строка 2, символ 5 «Б»: высота 1,2 мм, нужно не меньше 1,5 мм»,
// «п. 6.2.2: нет разделительного кольца микротекста». A halftone's screen,
// kept as its period in millimetres, reads in lines per centimetre.
QString findingText(const Finding& finding);

// The finding's value to a hundredth of a millimetre, rounded away from the
// limit, so that a value just short of it never reads as the limit itself;
// to a thousandth where a hundredth would (0.199999999 of 0.2 reads 0.199).
double shownValueMm(const Finding& finding);

} // namespace tesmo
