#include "ink_owners.h"

#include "bands/ring_lines.h"
#include "glyph_ink.h"
#include "glyphs/glyphs.h"
#include "render/renderer.h"

#include <QImage>

namespace tesmo {

namespace {

// The colour ring r is drawn again in: its number plus one, never white.
Colour ringColour(size_t r)
{
    return Colour(r + 1);
}

// The arguments that draw one noted ring again, in its own colour.
LineitArgs ringArgs(const SealDocument& doc, const DrawnRing& ring, size_t r)
{
    const bool underline = ring.role == RingRole::Underline && ring.line >= 1 && ring.line <= TextLineCount;
    LineitArgs args;
    args.framePicture = underline ? &doc.UnderlinePictures[size_t(ring.line - 1)] : &doc.FramePicture;
    args.settings = underline ? &doc.line(ring.line).Underline : &doc.FramePictureSettings;
    args.pictureCount = args.settings->Count;
    args.thickness1 = ring.thicknessMm;
    args.inset = ring.insetMm;
    args.colour = ringColour(r);
    args.fromPictures = ring.fromPictures;
    args.keepInset = true;
    return args;
}

} // namespace

InkOwners inkOwners(const SealDocument& doc, const DrawnItems& items, const std::vector<GlyphRecord>& records,
                    int sizePx)
{
    InkOwners owners;
    owners.width = sizePx;
    owners.height = sizePx;
    owners.ringCount = int(items.rings.size());
    owners.owner.assign(size_t(sizePx) * size_t(sizePx), InkOwners::None);

    // The rings again in the order they were drawn, each in its own colour:
    // as in the render, a later ring's white inside clears only what lies
    // inside it, where no earlier ring is.
    QImage scratch(sizePx, sizePx, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    RenderState state;
    state.CentreXPx = sizePx / 2;
    state.CentreYPx = sizePx / 2;
    state.TargetSizePx = sizePx;
    state.OutlinePointCount = drawnSegmentCount(doc);
    for (size_t r = 0; r < items.rings.size(); ++r)
        lineit(doc, state, scratch, ringArgs(doc, items.rings[r], r));
    for (int y = 0; y < sizePx; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < sizePx; ++x)
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF)
                owners.owner[size_t(y) * size_t(sizePx) + size_t(x)] = int(fromQRgb(row[x]) - 1);
    }

    for (size_t c = 0; c < items.characters.size(); ++c) {
        const GlyphRecord& record = records[c];
        const GlyphShape& shape = glyphCache().shape(record.face, styleOf(record), items.characters[c].ch);
        const int id = owners.ringCount + int(c);
        forEachInkedPixel(shape, drawnCell(items.characters[c]), QSize(sizePx, sizePx),
                          [&](int x, int y) { owners.owner[size_t(y) * size_t(sizePx) + size_t(x)] = id; });
    }
    return owners;
}

} // namespace tesmo
