/*
 * Converts between Qt character formats and the designer's CharAttributes, filling unset fields
 * from a default font and keeping the Windows character set in a user property.
 */
#include "char_attributes.h"

#include "document/numbers.h"

#include <QBrush>

namespace tesmo {

namespace {

double pointSizeOf(const QFont& resolved)
{
    // A font sized in pixels reports no point size; at 96 pixels per inch, 20 pixels become 15
    // points.
    if (resolved.pointSizeF() <= 0 && resolved.pixelSize() > 0)
        return resolved.pixelSize() * 72.0 / 96.0;
    return resolved.pointSizeF();
}

} // namespace

CharAttributes readAttributes(const QTextCharFormat& format, const QFont& defaultFont)
{
    const QFont font = format.font().resolve(defaultFont);
    CharAttributes a;
    a.face = font.family();
    a.charset = quint8(format.intProperty(CharsetProperty));
    // An absent property reads as 0, which is a real character set, so absence is mapped to 1
    // instead.
    if (!format.hasProperty(CharsetProperty))
        a.charset = 1;
    a.sizePt = int(roundHalfEven(pointSizeOf(font)));
    const QBrush foreground = format.foreground();
    // A format with no foreground brush stores colour 0, which draws in the ink colour.
    a.colour = foreground.style() == Qt::NoBrush ? 0 : fromQRgb(foreground.color().rgb());
    a.bold = font.bold();
    a.italic = font.italic();
    a.underline = font.underline();
    a.strikeout = font.strikeOut();
    return a;
}

double readPointSize(const QTextCharFormat& format, const QFont& defaultFont)
{
    return pointSizeOf(format.font().resolve(defaultFont));
}

QTextCharFormat attributeFormat(const CharAttributes& a)
{
    QTextCharFormat format;
    format.setFontFamilies({a.face});
    format.setProperty(CharsetProperty, int(a.charset));
    format.setFontPointSize(a.sizePt);
    format.setForeground(QColor::fromRgb(toQRgb(a.colour)));
    format.setFontWeight(a.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(a.italic);
    format.setFontUnderline(a.underline);
    format.setFontStrikeOut(a.strikeout);
    return format;
}

} // namespace tesmo
