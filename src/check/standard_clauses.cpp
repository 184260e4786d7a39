#include "standard_clauses.h"

#include "item_names.h"
#include "picture_ink.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace tesmo {

namespace {

// A line of text as drawn, for the standard's rules: micro-text is told
// from the line itself, by its letters' height.
struct TextLine {
    bool centre = false;
    int line = 0;
    bool upper = false;
    bool lower = false;
    bool white = true;           // every character white on the band of an inverted line
    double letterHeightMm = 0.0; // its letters' median: a Д's feet or a Й's breve stand out
    // Its cells' middles, the nearest and the farthest from the picture's middle.
    double nearestPx = std::numeric_limits<double>::infinity();
    double farthestPx = 0.0;
    QPointF place;

    QString name() const { return textLineName(centre, upper, lower, line); }
};

std::map<std::pair<bool, int>, TextLine> textLines(const CheckContext& check)
{
    std::map<std::pair<bool, int>, TextLine> lines;
    std::map<std::pair<bool, int>, std::vector<double>> heights;
    const QPointF middle(check.owners.width / 2.0, check.owners.height / 2.0);
    for (size_t i = 0; i < check.items.characters.size(); ++i) {
        const DrawnCharacter& c = check.items.characters[i];
        const bool centre = c.part == TextPart::Centre;
        TextLine& line = lines[{centre, c.line}];
        if (line.line == 0) {
            line.centre = centre;
            line.line = c.line;
            line.place = cellMiddle(c);
        }
        line.upper = line.upper || c.part == TextPart::Upper;
        line.lower = line.lower || c.part == TextPart::Lower;
        line.white = line.white && c.white;
        if (check.letterHeightsMm[i] > 0.0)
            heights[{centre, c.line}].push_back(check.letterHeightsMm[i]);
        const QPointF offset = cellMiddle(c) - middle;
        const double distance = std::hypot(offset.x(), offset.y());
        line.nearestPx = std::min(line.nearestPx, distance);
        line.farthestPx = std::max(line.farthestPx, distance);
    }
    for (auto& [key, letters] : heights) {
        std::nth_element(letters.begin(), letters.begin() + long(letters.size() / 2), letters.end());
        lines[key].letterHeightMm = letters[letters.size() / 2];
    }
    return lines;
}

// Micro-text is a line whose letters are nearer the micro-text's largest
// than the information field's smallest: a line of 0.9 mm is micro-text too
// large, one of 1.4 mm a line of the field too small.
bool isMicroTextLine(const CheckRules& rules, const TextLine& line)
{
    return line.letterHeightMm > 0.0
           && line.letterHeightMm < (rules.microTextMm->max + rules.letterHeightMinMm) / 2.0;
}

// The outer rim: the ring lines and inverted bands that run on without a
// gap from the outline inward (a frame of pictures is none).
std::vector<size_t> rimRings(const std::vector<DrawnRing>& rings, double& thicknessMm)
{
    constexpr double Touching = 1e-6;
    std::vector<size_t> order;
    for (size_t r = 0; r < rings.size(); ++r)
        if (!rings[r].fromPictures)
            order.push_back(r);
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return rings[a].insetMm < rings[b].insetMm; });
    std::vector<size_t> rim;
    thicknessMm = 0.0;
    for (size_t r : order) {
        if (rings[r].insetMm > thicknessMm + Touching)
            break;
        rim.push_back(r);
        thicknessMm = std::max(thicknessMm, rings[r].insetMm + rings[r].thicknessMm);
    }
    return rim;
}

// Clause 3.2: the rim's thickness.
void checkRimThickness(const CheckContext& check, std::vector<Finding>& findings)
{
    const SizeRange range = *check.rules.rimMm;
    double thickness = 0.0;
    const std::vector<size_t> rim = rimRings(check.items.rings, thickness);
    if (rim.empty()) {
        findings.push_back({CheckRule::OuterLine, rimName(), std::nullopt, range.min, false, std::nullopt,
                            QStringLiteral("3.2")});
    } else if (thickness < range.min || thickness > range.max) {
        const bool tooThick = thickness > range.max;
        findings.push_back({CheckRule::OuterLine, rimName(), thickness, tooThick ? range.max : range.min,
                            tooThick, ringPixel(check.owners, int(rim.front())), QStringLiteral("3.2")});
    }
}

// Clause 6.2.1: white micro-text on the rim, the band of an inverted line
// of micro-text. A seal without a rim is told so by clause 3.2 alone.
void checkRimMicroText(const CheckContext& check, const std::map<std::pair<bool, int>, TextLine>& lines,
                       std::vector<Finding>& findings)
{
    double thickness = 0.0;
    const std::vector<size_t> rim = rimRings(check.items.rings, thickness);
    const bool carried = std::any_of(rim.begin(), rim.end(), [&](size_t r) {
        const DrawnRing& ring = check.items.rings[r];
        const auto line = lines.find({false, ring.line});
        return ring.role == RingRole::InvertedBand && line != lines.end() && line->second.white
               && isMicroTextLine(check.rules, line->second);
    });
    if (!rim.empty() && !carried)
        findings.push_back({CheckRule::MicroText, rimName(), std::nullopt, std::nullopt, false,
                            ringPixel(check.owners, int(rim.front())), QStringLiteral("6.2.1")});
}

// Clauses 6.2.1 and 6.2.2: the letters of every line of micro-text within
// their range, negative (white) on the rim's clause, positive on the ring's.
void checkMicroTextHeights(const CheckContext& check, const std::map<std::pair<bool, int>, TextLine>& lines,
                           std::vector<Finding>& findings)
{
    const SizeRange range = *check.rules.microTextMm;
    for (const auto& [key, line] : lines) {
        if (!isMicroTextLine(check.rules, line)
            || (line.letterHeightMm >= range.min && line.letterHeightMm <= range.max))
            continue;
        const bool tooHigh = line.letterHeightMm > range.max;
        findings.push_back({CheckRule::MicroText, line.name(), line.letterHeightMm,
                            tooHigh ? range.max : range.min, tooHigh, line.place,
                            line.white ? QStringLiteral("6.2.1") : QStringLiteral("6.2.2")});
    }
}

// Clause 6.2.2: a line of positive micro-text along the outline, inside
// every line of the information field that runs along it and outside the
// emblem.
void checkDividingRing(const CheckContext& check, const std::map<std::pair<bool, int>, TextLine>& lines,
                       const PictureInk& pictures, std::vector<Finding>& findings)
{
    double fieldInnerPx = std::numeric_limits<double>::infinity();
    for (const auto& [key, line] : lines)
        if (!line.centre && line.letterHeightMm > 0.0 && !isMicroTextLine(check.rules, line))
            fieldInnerPx = std::min(fieldInnerPx, line.nearestPx);
    const bool found = std::any_of(lines.begin(), lines.end(), [&](const auto& entry) {
        const TextLine& line = entry.second;
        return !line.centre && !line.white && isMicroTextLine(check.rules, line)
               && line.farthestPx < fieldInnerPx && line.nearestPx > pictures.reachPx;
    });
    if (!found)
        findings.push_back({CheckRule::DividingRing, QString(), std::nullopt, std::nullopt, false,
                            std::nullopt, QStringLiteral("6.2.2")});
}

// Clause 6.2.3: lines of the fine range, at least one and none thinner.
void checkFineLines(const CheckContext& check, std::vector<Finding>& findings)
{
    // A design's own figure such as 0.08 is a hair off in a double.
    constexpr double Slack = 1e-9;
    const SizeRange range = *check.rules.fineLineMm;
    bool fine = false;
    const std::vector<DrawnRing>& rings = check.items.rings;
    for (size_t r = 0; r < rings.size(); ++r) {
        const DrawnRing& ring = rings[r];
        if (ring.role == RingRole::InvertedBand || ring.fromPictures)
            continue;
        fine = fine || (ring.thicknessMm >= range.min - Slack && ring.thicknessMm <= range.max + Slack);
        if (ring.thicknessMm < range.min - Slack)
            findings.push_back({CheckRule::Line, ringName(ring), ring.thicknessMm, range.min, false,
                                ringPixel(check.owners, int(r)), QStringLiteral("6.2.3")});
    }
    if (!fine)
        findings.push_back({CheckRule::FineLine, QString(), std::nullopt, range.min, false, std::nullopt,
                            QStringLiteral("6.2.3")});
}

// Clause 6.2.4: a halftone among the pictures, its screen fine enough. The
// screen is measured to about one per cent; one within 2 % of the ruling
// asked passes.
void checkHalftone(const CheckContext& check, const PictureInk& pictures, std::vector<Finding>& findings)
{
    // Dots larger than this make a screen of under 17 lines per cm, none a maker would call one.
    constexpr double MaxDotMm = 0.6;
    constexpr double MeasureTolerance = 0.02;
    const double limitMm = 10.0 / *check.rules.screenMinLinesPerCm;
    const std::optional<MeasuredScreen> screen = measuredScreen(pictures, check.scale.px(MaxDotMm));
    if (!screen) {
        findings.push_back({CheckRule::Halftone, QString(), std::nullopt, limitMm, true, std::nullopt,
                            QStringLiteral("6.2.4")});
        return;
    }
    const double periodMm = check.scale.mm(screen->periodPx);
    if (periodMm > limitMm * (1.0 + MeasureTolerance))
        findings.push_back({CheckRule::Halftone, picturesName(), periodMm, limitMm, true, screen->dot,
                            QStringLiteral("6.2.4")});
}

} // namespace

void checkStandard(const SealDocument& doc, CheckContext& check, const BitMask& ink,
                   std::vector<Finding>& findings)
{
    const std::map<std::pair<bool, int>, TextLine> lines = textLines(check);
    check.microText.assign(check.items.characters.size(), false);
    for (size_t i = 0; i < check.items.characters.size(); ++i) {
        const DrawnCharacter& c = check.items.characters[i];
        check.microText[i] = isMicroTextLine(check.rules, lines.at({c.part == TextPart::Centre, c.line}));
    }
    const PictureInk pictures = pictureInk(ink, check.owners);

    size_t from = findings.size();
    checkOutline(doc, check.rules, findings);
    for (size_t i = from; i < findings.size(); ++i)
        findings[i].clause = QStringLiteral("3.1");
    checkRimThickness(check, findings);
    from = findings.size();
    checkLetterHeights(check, findings);
    checkStrokes(check, ink, findings);
    for (size_t i = from; i < findings.size(); ++i)
        findings[i].clause = QStringLiteral("5.1");
    checkRimMicroText(check, lines, findings);
    checkMicroTextHeights(check, lines, findings);
    checkDividingRing(check, lines, pictures, findings);
    checkFineLines(check, findings);
    checkHalftone(check, pictures, findings);
}

} // namespace tesmo
