/*
 * Flattens a rich text document into lines of glyph records, reading each fragment's attributes
 * once and splitting lines at block boundaries and at line or paragraph separators inside
 * fragments. A flag tracks whether the last thing seen was a break, so that a trailing break adds
 * no line.
 */
#include "editor_walk.h"

#include "char_attributes.h"

#include <QTextBlock>

namespace tesmo {

namespace {

constexpr int MaxFaceLength = 40;

bool isLineBreak(char32_t ch)
{
    return ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator;
}

GlyphRecord recordOf(char32_t ch, const CharAttributes& a, double mmPerPoint)
{
    GlyphRecord record;
    record.face = a.face.left(MaxFaceLength);
    record.charset = a.charset;
    record.ch = ch;
    record.underline = a.underline;
    record.strikeout = a.strikeout;
    record.bold = a.bold;
    record.italic = a.italic;
    record.heightMm = a.sizePt * mmPerPoint;
    record.colour = a.colour;
    return record;
}

} // namespace

std::vector<GlyphLine> walkEditor(const QTextDocument& text, double mmPerPoint)
{
    // Starting with one line makes an empty document yield one empty line.
    std::vector<GlyphLine> lines(1);
    bool endsWithBreak = false;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        // Each block after the first starts a new line; if that block stays empty to the end, the
        // flag stays set and its line is dropped below.
        if (block != text.begin()) {
            lines.emplace_back();
            endsWithBreak = true;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const CharAttributes attributes = readAttributes(fragment.charFormat(), text.defaultFont());
            for (char32_t ch : fragment.text().toUcs4()) {
                if (isLineBreak(ch)) {
                    lines.emplace_back();
                    endsWithBreak = true;
                } else {
                    lines.back().push_back(recordOf(ch, attributes, mmPerPoint));
                    endsWithBreak = false;
                }
            }
        }
    }
    if (endsWithBreak)
        lines.pop_back();
    return lines;
}

} // namespace tesmo
