/*
 * Measures and draws single seal characters. getcharl and putchar both fetch the character's shape
 * from the shared glyph cache, keyed by face, the style from styleOf and the character. putchar
 * also gets the face's raise from the cache, passing getraise as the way to compute it, then
 * places the cell with placeGlyph and fills it through rottext. getraise draws through the same
 * rottext into a scratch image, so the raise it measures comes from the same rotated fill that
 * putchar uses. noteDrawnCharacter records a drawn cell only when the render state carries a Drawn
 * list.
 */
#include "glyphs.h"

#include <QPainter>

#include <cstdlib>

namespace tesmo {

namespace {

constexpr Colour DefaultColour = 0x80000000; // the colour of a character whose colour was never set

// The first row from the top whose pixel in `column` is not white; the
// height of the image if there is none.
int firstInkedRow(const QImage& image, int column)
{
    // The pixel is masked to its RGB bits, so the alpha byte plays no part and any non-white
    // colour counts as ink.
    for (int row = 0; row < image.height(); ++row) {
        if ((image.pixel(column, row) & 0xFFFFFF) != 0xFFFFFF)
            return row;
    }
    return image.height();
}

} // namespace

FontStyle styleOf(const GlyphRecord& record)
{
    return {record.bold, record.italic, record.underline, record.strikeout};
}

double getcharl(const GlyphRecord& record, int widthPct)
{
    const GlyphShape& shape = glyphCache().shape(record.face, styleOf(record), record.ch);
    // A shape with no cell height would divide by zero, so such a character takes no length; e.g.
    // advance 60, cellHeight 100, heightMm 5, widthPct 80 give 60 * 5 / 100 * 80 / 100 = 2.4 mm.
    if (shape.cellHeight <= 0)
        return 0;
    return shape.advance * record.heightMm / shape.cellHeight * widthPct / 100;
}

GlyphCell putchar(QImage& canvas, const GlyphRecord& record, const GlyphPlacement& place, int sizePx,
                  qint32 sealSizeMm, Colour inkColour)
{
    const double raise = glyphCache().raise(record.face, [&] { return getraise(record.face); });
    Colour colour = record.colour;
    // The white override comes after the default-colour substitution, so place.white wins over any
    // colour the record holds.
    if (colour == 0 || colour == DefaultColour)
        colour = inkColour;
    if (place.white)
        colour = ColourWhite;

    const GlyphShape& shape = glyphCache().shape(record.face, styleOf(record), record.ch);
    // placeGlyph divides the advance by the cell height, so a zero-height shape returns an empty
    // cell before that division.
    if (shape.cellHeight <= 0)
        return {};
    const GlyphCell cell
        = placeGlyph(place, shape.advance / shape.cellHeight, record.heightMm, sizePx, sealSizeMm, raise);
    rottext(canvas, shape, cell, toQRgb(colour));
    return cell;
}

void noteDrawnCharacter(RenderState& state, TextPart part, int line, int index, const GlyphRecord& record,
                        bool white, const GlyphCell& cell)
{
    // Empty cells are never listed, so the list holds only characters that took up pixels.
    if (state.Drawn == nullptr || cell.empty())
        return;
    state.Drawn->characters.push_back({part, line, index, record.ch, white, cell.left, cell.top, cell.height,
                                       cell.advance, cell.escapement});
}

void rottext(QImage& canvas, const GlyphShape& shape, const GlyphCell& cell, QRgb colour)
{
    if (cell.empty() || shape.advance <= 0 || shape.cellHeight <= 0 || shape.outline.isEmpty())
        return;
    QPainter painter(&canvas);
    // Without antialiasing every pixel is either ink or background, which keeps the
    // first-inked-row measure in getraise from catching faint edge pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(cell.left, cell.top);
    // Qt turns clockwise on a y-down picture, hence the minus; escapement is in tenths of a degree
    // offset by one, so -1 gives 0 degrees and 0 gives a tenth of a degree.
    painter.rotate(-(cell.escapement + 1) / 10.0); // anticlockwise on the screen
    // Shape units become pixels: x by the cell's advance over the shape's advance, y by the cell
    // height over the shape's cell height.
    painter.scale(cell.advance / shape.advance, cell.height / shape.cellHeight);
    painter.fillPath(shape.outline, QColor::fromRgb(colour));
}

double getraise(const QString& face)
{
    constexpr int Cell = 30;
    const GlyphShape& letter = glyphCache().shape(face, FontStyle{}, U'A');
    QImage scratch(Cell, Cell, QImage::Format_RGB32);
    // Escapement -1 makes rottext turn the letter by 0 degrees, the unturned reference.
    GlyphCell cell{0, 0, Cell, Cell, -1};

    scratch.fill(Qt::white);
    rottext(scratch, letter, cell, qRgb(0, 0, 0));
    const int unturned = firstInkedRow(scratch, Cell / 2);

    scratch.fill(Qt::white);
    // Escapement 0 is the smallest turn, a tenth of a degree.
    cell.escapement = 0;
    rottext(scratch, letter, cell, qRgb(0, 0, 0));
    const int turned = firstInkedRow(scratch, Cell / 2);

    // The absolute difference is taken, so the direction of the shift does not matter; e.g. rows 8
    // and 9 give 1 / 30 ≈ 0.033.
    return std::abs(unturned - turned) / double(Cell);
}

} // namespace tesmo
