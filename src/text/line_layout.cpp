/*
 * Lays one text line's upper and lower characters along the seal's outline at the shared inset.
 * circleit draws an inverted line's band and moves state.Inset by the line's height, split before
 * and after drawing by placement. It then samples layout.path over the whole polygon, over each
 * side, or over an oval, and hands stretches of samples to putline. putline turns character widths
 * into sample indices, draws each glyph and records it in the render state. The inset it leaves is
 * where the caller's next line starts.
 */
#include "line_layout.h"

#include "bands/ring_lines.h"
#include "document/numbers.h"
#include "document/units.h"
#include "glyphs/glyphs.h"

#include <algorithm>
#include <cmath>

namespace tesmo {

namespace {

// Sums the characters' widths at the line's width percentage.
double textLength(const GlyphLine& chars, int widthPct)
{
    double length = 0.0;
    for (const GlyphRecord& c : chars)
        length += getcharl(c, widthPct);
    return length;
}

// The smallest or the largest character height of both texts.
double extremeHeight(const LineLayout& layout, bool smallest)
{
    // The first character seeds the result whatever its height; the result is 0 when both texts
    // are empty.
    double result = 0.0;
    bool first = true;
    for (const GlyphLine* chars : {&layout.upper, &layout.lower})
        for (const GlyphRecord& c : *chars) {
            if (first || (smallest ? c.heightMm < result : c.heightMm > result))
                result = c.heightMm;
            first = false;
        }
    return result;
}

// The line's first character: the upper text's, or the lower text's when
// the upper text is empty.
const GlyphRecord& leadCharacter(const LineLayout& layout)
{
    // Needs at least one character in one of the texts, which circleit makes sure of before
    // calling it.
    return layout.upper.empty() ? layout.lower.front() : layout.upper.front();
}

// A solid band behind an inverted line, over its indents and its height,
// in the colour of its first character; the characters go white on it.
void drawInvertedBand(LineLayout& layout, double bandHeight)
{
    const TextLineSettings& settings = layout.settings();
    LineitArgs band;
    // The band covers the line's height and both of its indents, starting TopIndentMm outward of
    // the current inset.
    band.thickness1 = bandHeight + settings.TopIndentMm + settings.BottomIndentMm;
    band.inset = layout.state.Inset - settings.TopIndentMm;
    band.colour = leadCharacter(layout).colour;
    band.settings = &layout.doc.FramePictureSettings;
    band.keepInset = true;
    band.role = RingRole::InvertedBand;
    band.line = layout.line;
    lineit(layout.doc, layout.state, layout.target, band);
}

void layOnPolygon(LineLayout& layout, double upperLength, double lowerLength)
{
    const SealDocument& doc = layout.doc;
    // The whole polygon at the current inset becomes one sampled path, shared out between the two
    // texts.
    samplepoly(doc.OutlinePoints, layout.state.OutlinePointCount, layout.state.Inset, layout.path);
    const TextStretches stretches = polygonStretches(layout.path.TextPathLast(), upperLength, lowerLength,
                                                     !layout.upper.empty(), !layout.lower.empty());
    // On a polygon, both texts are always laid edge to edge.
    putline(layout, layout.lower, true, stretches.lower, true);
    putline(layout, layout.upper, false, stretches.upper, true);
}

void layOnOval(LineLayout& layout, double upperLength, double lowerLength)
{
    const SealDocument& doc = layout.doc;
    // A circle uses its radius for both semi-axes.
    const bool circle = doc.OutlineKind == Circle;
    sampleoval(circle ? doc.OutlineRadiusMm : doc.OutlineHalfWidthMm,
               circle ? doc.OutlineRadiusMm : doc.OutlineHalfHeightMm, layout.state.Inset, layout.path);
    if (layout.path.TextPathLast() < 0)
        return; // the curve is shorter than one sample: nowhere to put a character
    const TextStretches stretches = ovalStretches(layout.path.TextPathLast(), layout.path.TextPathLengthMm,
                                                  upperLength, lowerLength, doc.AutoDistribute);
    // Edge-to-edge spacing applies only when the line has both texts.
    const bool edgeToEdge = !layout.upper.empty() && !layout.lower.empty();
    putline(layout, layout.lower, true, stretches.lower, edgeToEdge);
    putline(layout, layout.upper, false, stretches.upper, edgeToEdge);
}

SplitRun splitRun(const GlyphLine& chars, int widthPct)
{
    SplitRun run;
    for (const GlyphRecord& c : chars) {
        // Each character's space flag and width, which splitBySides uses to share the text out
        // among the sides.
        run.isSpace.push_back(c.ch == U' ');
        run.widths.push_back(getcharl(c, widthPct));
    }
    return run;
}

void layOnSides(LineLayout& layout)
{
    const SealDocument& doc = layout.doc;
    const int count = layout.state.OutlinePointCount;
    // The inset sides go into InsetSegments, read at indices 1 through count.
    getline(doc.OutlinePoints, count, false, layout.state.Inset, layout.path.InsetSegments);
    std::vector<double> sideLengths;
    for (int i = 1; i <= count; ++i) {
        const OutlineSegment& s = layout.path.InsetSegments[size_t(i)];
        sideLengths.push_back(std::hypot(s.X2 - s.X1, s.Y2 - s.Y1));
    }
    const int widthPct = layout.settings().CharWidthPct;
    const SideSplit split
        = splitBySides(sideLengths, splitRun(layout.upper, widthPct), splitRun(layout.lower, widthPct));
    // The upper pieces are drawn along the sides' direction and the lower ones against it.
    putsides(layout, split.upper);
    putsidesback(layout, split.lower);
}

void drawPieces(LineLayout& layout, const GlyphLine& chars, const std::vector<SidePiece>& pieces, bool lower)
{
    for (const SidePiece& piece : pieces) {
        sampleside(piece.side, lower, layout.path);
        // A piece whose last index is below its first draws nothing, which putline skips.
        // Otherwise it is the 0-based indices first through last inclusive; for example, first 3
        // and last 7 give 5 characters.
        const std::span<const GlyphRecord> run
            = piece.last < piece.first
                  ? std::span<const GlyphRecord>()
                  : std::span(chars).subspan(size_t(piece.first), size_t(piece.last - piece.first + 1));
        // Each piece spreads over all the samples of its own side.
        putline(layout, run, lower, {0, layout.path.TextPathLast()}, true);
    }
}

} // namespace

void putsides(LineLayout& layout, const std::vector<SidePiece>& pieces)
{
    drawPieces(layout, layout.upper, pieces, false);
}

void putsidesback(LineLayout& layout, const std::vector<SidePiece>& pieces)
{
    drawPieces(layout, layout.lower, pieces, true);
}

bool circleit(LineLayout& layout)
{
    const SealDocument& doc = layout.doc;
    RenderState& state = layout.state;
    const TextLineSettings& settings = layout.settings();
    const bool oval = doc.OutlineKind == Ellipse || doc.OutlineKind == Circle;
    const bool polygonal
        = doc.OutlineKind == Polyline || doc.OutlineKind == RegularPolygon || doc.OutlineKind == Rectangle;
    // A polygon needs outline points, while an oval is computed from its radii.
    if (state.OutlinePointCount == 0 && !oval)
        return false;
    if (layout.upper.empty() && layout.lower.empty())
        return false; // the caller gives every line at least a blank

    // Only the low byte of Placement selects the mode. Mode 0 moves the inset by the whole height
    // before drawing, mode 1 moves it after, and mode 2 moves half before and half after.
    const int placement = settings.Placement & 0xFF;
    if (settings.Inverted) {
        // The band follows the first character with a minimal indent,
        // the largest character otherwise.
        const double m = doc.MinimalIndent ? leadCharacter(layout).heightMm : extremeHeight(layout, false);
        drawInvertedBand(layout, settings.CharHeightPct * m / 100);
    }

    // With MinimalIndent the smallest character's height is used, otherwise the tallest's, scaled
    // by CharHeightPct. For example, 80 % of a 5 mm tallest character gives 4 mm.
    const double height = settings.CharHeightPct * extremeHeight(layout, doc.MinimalIndent) / 100;
    if (placement == 0)
        state.Inset += height;
    else if (placement == 2)
        state.Inset += height / 2;
    // When the limit is passed nothing is laid, but the inset keeps the move already made.
    if (state.Inset > state.InsetLimit)
        return false;

    const double upperLength = textLength(layout.upper, settings.CharWidthPct);
    const double lowerLength = textLength(layout.lower, settings.CharWidthPct);
    // SplitBySides is used only for polygonal outlines; an oval always takes one continuous path.
    if (polygonal && doc.SplitBySides)
        layOnSides(layout);
    else if (polygonal)
        layOnPolygon(layout, upperLength, lowerLength);
    else if (oval)
        layOnOval(layout, upperLength, lowerLength);

    // The rest of the line's height, so that the next line starts inward of this one.
    if (placement == 1)
        state.Inset += height;
    else if (placement == 2)
        state.Inset += height / 2;
    return true;
}

void putline(LineLayout& layout, std::span<const GlyphRecord> run, bool lower, Stretch stretch,
             bool edgeToEdge)
{
    // An empty piece or text draws nothing and takes no samples.
    if (run.empty())
        return;
    const SealDocument& doc = layout.doc;
    RenderState& state = layout.state;
    const TextLineSettings& settings = layout.settings();

    std::vector<double> widths;
    for (const GlyphRecord& c : run)
        widths.push_back(getcharl(c, settings.CharWidthPct));
    RunSpacing spacing;
    spacing.autoDistribute = doc.AutoDistribute;
    // With auto-distribution the spacing is left to runSamples, so no fixed interval is passed.
    spacing.gapMm = doc.AutoDistribute ? 0.0 : doc.CharIntervalMm;
    spacing.edgeToEdge = edgeToEdge;
    spacing.shiftPct = settings.ShiftPct;
    // Gives one sample index along layout.path for each character of the run.
    const std::vector<int> samples
        = runSamples(widths, stretch, layout.path.TextPathLast(), layout.path.TextPathLengthMm, spacing);

    const int sizePx = state.TargetSizePx;
    for (size_t i = 0; i < samples.size(); ++i) {
        // One step per character, matching the count that putalllines passes to startProgress.
        state.stepProgress();
        const PathPoint& point = layout.path.TextPath[size_t(samples[i])];
        GlyphPlacement place;
        place.mode = settings.Placement & 0xFF;
        place.angle = point.Angle;
        place.widthPct = settings.CharWidthPct;
        place.heightPct = settings.CharHeightPct;
        // The sample's millimetres are converted to pixels and moved by the seal's centre.
        place.x = int(mmtop(sizePx, point.X, doc.SealSizeMm)) + state.CentreXPx;
        place.y = int(mmtop(sizePx, point.Y, doc.SealSizeMm)) + state.CentreYPx;
        // Lower text is turned by half a turn; an inverted line's characters are drawn white on
        // its band.
        place.flip = lower;
        place.white = settings.Inverted;
        const GlyphCell cell
            = tesmo::putchar(layout.target, run[i], place, sizePx, doc.SealSizeMm, doc.InkColour);
        // The run is the line's text or a piece of it: its place in the line
        // counts from the line's first character.
        const GlyphLine& text = lower ? layout.lower : layout.upper;
        // The pointer difference works only because every run is a span of layout.upper or
        // layout.lower. It gives the 1-based position in the whole line, so a piece that starts at
        // index 3 reports 4.
        noteDrawnCharacter(state, lower ? TextPart::Lower : TextPart::Upper, layout.line,
                           int(&run[i] - text.data()) + 1, run[i], place.white, cell);
    }
}

} // namespace tesmo
