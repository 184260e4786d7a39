#include "glyph_ink.h"

#include "centre/centre_text.h"
#include "glyphs/glyphs.h"
#include "text/outline_text.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace tesmo {

namespace {

// The turn of a cell in radians, anticlockwise on the screen.
double cellTurn(const GlyphCell& cell)
{
    return (cell.escapement + 1) / 10.0 * std::numbers::pi / 180.0;
}

} // namespace

std::vector<GlyphRecord> drawnRecords(const SealDocument& doc, const DrawnItems& items, int sizePx)
{
    const OutlineText outline = outlineText(doc);
    std::map<std::pair<int, int>, GlyphRecord> centre;
    for (const CentreGlyph& glyph : layoutCentreText(doc, sizePx, sizePx / 2, sizePx / 2))
        centre[{glyph.line, glyph.index}] = glyph.record;

    std::vector<GlyphRecord> records;
    for (const DrawnCharacter& c : items.characters) {
        GlyphRecord record;
        if (c.part == TextPart::Centre) {
            record = centre[{c.line, c.index}];
        } else if (size_t(c.line) <= outline.lines.size()) {
            const GlyphLine& text = c.part == TextPart::Upper ? outline.lines[size_t(c.line - 1)].upper
                                                              : outline.lines[size_t(c.line - 1)].lower;
            if (c.index >= 1 && size_t(c.index) <= text.size())
                record = text[size_t(c.index - 1)];
        }
        records.push_back(record);
    }
    return records;
}

GlyphCell drawnCell(const DrawnCharacter& character)
{
    return {character.left, character.top, character.height, character.advance, character.escapement};
}

void forEachInkedPixel(const GlyphShape& shape, const GlyphCell& cell, QSize picture,
                       const std::function<void(int, int)>& visit)
{
    if (cell.empty())
        return;
    // A scratch picture over the part of the picture around the cell, wide
    // enough for the cell turned any way and for ink beyond the advance
    // (italics, wide letters).
    const qint64 reach = qint64(cell.height) + cell.advance + 2;
    const QRect around(
        QPoint(int(std::max<qint64>(cell.left - reach, 0)), int(std::max<qint64>(cell.top - reach, 0))),
        QPoint(int(std::min<qint64>(cell.left + reach, picture.width() - 1)),
               int(std::min<qint64>(cell.top + reach, picture.height() - 1))));
    if (around.isEmpty())
        return;
    QImage scratch(around.size(), QImage::Format_RGB32);
    scratch.fill(Qt::white);
    GlyphCell local = cell;
    local.left -= around.left();
    local.top -= around.top();
    rottext(scratch, shape, local, qRgb(0, 0, 0));
    const int width = scratch.width();
    const int height = scratch.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF)
                visit(x + around.left(), y + around.top());
    }
}

double inkHeightPx(const GlyphShape& shape, const GlyphCell& cell, QSize picture)
{
    // The cell's downward direction on the screen: (sin a, cos a) for a turn
    // a anticlockwise.
    const double turn = cellTurn(cell);
    const double downX = std::sin(turn);
    const double downY = std::cos(turn);
    double top = 0.0;
    double bottom = 0.0;
    bool any = false;
    forEachInkedPixel(shape, cell, picture, [&](int x, int y) {
        const double depth = x * downX + y * downY;
        top = any ? std::min(top, depth) : depth;
        bottom = any ? std::max(bottom, depth) : depth;
        any = true;
    });
    // A pixel is one unit tall: the extent counts both end pixels whole.
    return any ? bottom - top + 1.0 : 0.0;
}

} // namespace tesmo
