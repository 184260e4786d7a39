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
};

// The rule's name in the JSON list: "outline", "diameter", "outer-line",
// "line", "letter-height", "stroke", "gap".
QString ruleKey(CheckRule rule);

// The finding as one line for the user, numbers with a decimal comma to a
// hundredth of a millimetre: «Верхняя строка 2, символ 5 «Б»: высота 1,2 мм,
// нужно не меньше 1,5 мм».
QString findingText(const Finding& finding);

// The finding's value to a hundredth of a millimetre, rounded away from the
// limit, so that a value just short of it never reads as the limit itself.
double shownValueMm(const Finding& finding);

} // namespace tesmo
