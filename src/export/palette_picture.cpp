/*
 * Turns a 32-bit picture into an 8-bit indexed one, building the colour table in the order colours
 * first appear row by row. A hash gives each colour its index, and a one-colour cache skips the
 * lookup while neighbouring pixels repeat. Any other format, or a 257th distinct colour, returns
 * the input unchanged.
 */
#include "palette_picture.h"

#include <QHash>

namespace tesmo {

namespace {

constexpr int MaxPaletteColours = 256;

} // namespace

QImage withPaletteWhenFew(const QImage& picture)
{
    const bool opaque = picture.format() == QImage::Format_RGB32;
    if (!opaque && picture.format() != QImage::Format_ARGB32)
        return picture;

    QImage indexed(picture.size(), QImage::Format_Indexed8);
    QList<QRgb> colours;
    QHash<QRgb, uchar> indexOf;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* target = indexed.scanLine(y);
        // Neighbours mostly share a colour: look up only where it changes.
        QRgb previous = 0;
        uchar previousIndex = 0;
        for (int x = 0; x < picture.width(); ++x) {
            // RGB32 leaves its alpha byte 0xFF; keep the colour table opaque.
            const QRgb colour = opaque ? source[x] | 0xFF000000 : source[x];
            // The emptiness test forces a lookup at the very first pixel, since previous starts at
            // 0, itself a valid ARGB32 colour.
            if (colours.isEmpty() || colour != previous) {
                auto found = indexOf.constFind(colour);
                if (found == indexOf.constEnd()) {
                    // A new colour with 256 already listed cannot get a byte index, so the partly
                    // filled indexed copy is dropped.
                    if (colours.size() == MaxPaletteColours)
                        return picture;
                    found = indexOf.insert(colour, uchar(colours.size()));
                    colours.append(colour);
                }
                previous = colour;
                previousIndex = *found;
            }
            target[x] = previousIndex;
        }
    }
    // The table is exactly as long as the colours met, e.g. 2 for black ink on white.
    indexed.setColorTable(colours);
    indexed.setDotsPerMeterX(picture.dotsPerMeterX());
    indexed.setDotsPerMeterY(picture.dotsPerMeterY());
    return indexed;
}

} // namespace tesmo
