#include "centre_text.h"

#include "document/units.h"
#include "editing/editor_walk.h"
#include "glyphs/glyphs.h"
#include "glyphs/separators.h"

#include <algorithm>
#include <cstdlib>

namespace tesmo {

namespace {

// A character whose point lies this far from the picture cannot reach it
// (cells stay below 2^24 pixels); such points would not fit the drawing's
// integers, so they are left out.
constexpr qint64 MaxPointPx = qint64(1) << 28;

// A line ready to place: its records and its tallest size in mm.
struct CentreLine {
    GlyphLine records;
    double tallestMm = -1.0;
};

// Line k (from 1) of the editor's snapshot as it is placed.
CentreLine collectLine(const GlyphLine& walked, int k, const SealDocument& doc)
{
    CentreLine line;
    if (walked.empty()) {
        line.records.push_back(blankLineGlyph());
        line.tallestMm = line.records.front().heightMm;
        return line;
    }
    // Only the 50 outline text lines have a star kind; a "*" further down
    // stays as it was typed.
    const int starKind = k <= TextLineCount ? doc.line(k).SeparatorKind : 0;
    for (const GlyphRecord& typed : walked) {
        GlyphRecord record = withSeparator(typed, starKind);
        record.charset = typed.charset; // the star keeps the charset of its "*"
        line.records.push_back(record);
        line.tallestMm = std::max(line.tallestMm, record.heightMm);
    }
    return line;
}

} // namespace

std::vector<CentreGlyph> layoutCentreText(const SealDocument& doc, qint32 sizePx, qint32 centreX,
                                          qint32 centreY)
{
    const std::vector<GlyphLine> snapshot = walkEditor(*doc.CentreText, doc.CentreMmPerPoint);
    const double lineSpacing = doc.CentreLineSpacingMm;
    const double charSpacing = doc.CentreCharSpacingMm;
    const double heightScale = doc.CentreCharHeightPct / 100.0;

    // Pass 1: the block's height. The line spacing is scaled with the
    // characters here, though the lines are drawn at the unscaled spacing.
    double blockHeight = 0.0;
    for (size_t i = 0; i < snapshot.size(); ++i)
        blockHeight += collectLine(snapshot[i], int(i) + 1, doc).tallestMm + lineSpacing;
    blockHeight = doc.CentreCharHeightPct * (blockHeight - lineSpacing) / 100.0;

    // Pass 2: each line centred, its characters standing on its bottom line.
    std::vector<CentreGlyph> placed;
    double y = 0.0;
    for (size_t i = 0; i < snapshot.size(); ++i) {
        const CentreLine line = collectLine(snapshot[i], int(i) + 1, doc);
        y += heightScale * line.tallestMm;

        std::vector<double> advances;
        double width = -charSpacing;
        for (const GlyphRecord& record : line.records) {
            advances.push_back(getcharl(record, doc.CentreCharWidthPct));
            width += advances.back() + charSpacing;
        }

        double x = 0.0;
        for (size_t c = 0; c < line.records.size(); ++c) {
            x += advances[c] / 2.0;
            placed.push_back({line.records[c], centreX + mmtop(sizePx, x - width / 2.0, doc.SealSizeMm),
                              centreY + mmtop(sizePx, y - blockHeight / 2.0, doc.SealSizeMm), int(i) + 1,
                              int(c) + 1});
            x += advances[c] / 2.0 + charSpacing;
        }
        y += lineSpacing;
    }
    return placed;
}

void putcenlines(const SealDocument& doc, RenderState& state, QImage& target)
{
    const std::vector<CentreGlyph> glyphs
        = layoutCentreText(doc, state.TargetSizePx, state.CentreXPx, state.CentreYPx);
    for (const CentreGlyph& glyph : glyphs) {
        if (std::abs(glyph.x) > MaxPointPx || std::abs(glyph.y) > MaxPointPx)
            continue;
        GlyphPlacement place;
        place.mode = 0; // "Снизу": the reference point is the middle of the cell's bottom edge
        place.widthPct = doc.CentreCharWidthPct;
        place.heightPct = doc.CentreCharHeightPct;
        place.x = int(glyph.x);
        place.y = int(glyph.y);
        const GlyphCell cell
            = tesmo::putchar(target, glyph.record, place, state.TargetSizePx, doc.SealSizeMm, doc.InkColour);
        noteDrawnCharacter(state, TextPart::Centre, glyph.line, glyph.index, glyph.record, false, cell);
    }
}

} // namespace tesmo
