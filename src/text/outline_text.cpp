/*
 * Builds the outline text line by line from the upper and lower editors and lays each line along
 * the outline, working inward. putalllines adds each line's top indent, lays the line with
 * circleit, adds its bottom indent and draws its underline. It stops once state.Inset passes
 * InsetLimit. What was cut or could not fit ends up as one status notice.
 */
#include "outline_text.h"

#include "bands/ring_lines.h"
#include "glyphs/separators.h"
#include "line_layout.h"

#include <algorithm>

namespace tesmo {

namespace {

GlyphLine lineCharacters(const std::vector<GlyphLine>& lines, int k, int separatorKind, bool& cut)
{
    GlyphLine chars;
    // k is 1-based; an editor with fewer lines gives an empty line here. The flag is only ever
    // set, never cleared, across the calls.
    if (size_t(k) > lines.size())
        return chars;
    const GlyphLine& source = lines[size_t(k - 1)];
    cut = cut || source.size() > size_t(MaxLineCharacters);
    const size_t count = std::min(source.size(), size_t(MaxLineCharacters));
    for (size_t i = 0; i < count; ++i)
        chars.push_back(withSeparator(source[i], separatorKind));
    return chars;
}

void drawUnderline(const SealDocument& doc, RenderState& state, QImage& target, int k)
{
    const TextLineSettings& settings = doc.line(k);
    state.ProgressPrefix = QStringLiteral("Наложение линии подчёркивания %1: ").arg(k);
    LineitArgs underline;
    underline.framePicture = &doc.UnderlinePictures[size_t(k - 1)];
    underline.pictureCount = settings.Underline.Count;
    underline.thickness1 = settings.Underline.ThicknessMm;
    underline.inset = state.Inset;
    underline.colour = settings.UnderlineColour;
    underline.fromPictures = settings.UnderlineFromPictures;
    underline.settings = &settings.Underline;
    underline.role = RingRole::Underline;
    underline.line = k;
    lineit(doc, state, target, underline);
}

// A render cannot stop for a message box: what it leaves out is told in
// the status bar once it ends.
QString omissionNotice(const OutlineText& text, int linesLeftOut)
{
    QStringList parts;
    if (linesLeftOut > 0)
        parts << QStringLiteral("не поместились внутри контура строк: %1").arg(linesLeftOut);
    if (text.tooManyLines)
        parts << QStringLiteral("показаны только первые %1 строк").arg(TextLineCount);
    if (text.lineTooLong)
        parts << QStringLiteral("в строке показаны только первые %1 символов").arg(MaxLineCharacters);
    if (parts.isEmpty())
        return QString();
    return QStringLiteral("Текст по контуру: ") + parts.join(QStringLiteral("; "));
}

} // namespace

OutlineText outlineText(const SealDocument& doc)
{
    const std::vector<GlyphLine> upperLines = walkEditor(*doc.UpperText, doc.TextMmPerPoint);
    const std::vector<GlyphLine> lowerLines = walkEditor(*doc.LowerText, doc.TextMmPerPoint);
    // There is always at least one line, even when both editors are empty.
    const size_t editorLines = std::max({upperLines.size(), lowerLines.size(), size_t(1)});

    OutlineText text;
    text.tooManyLines = editorLines > size_t(TextLineCount);
    const int lineCount = int(std::min(editorLines, size_t(TextLineCount)));
    for (int k = 1; k <= lineCount; ++k) {
        const int kind = doc.line(k).SeparatorKind;
        text.lines.push_back({lineCharacters(upperLines, k, kind, text.lineTooLong),
                              lineCharacters(lowerLines, k, kind, text.lineTooLong)});
    }
    return text;
}

void putalllines(const SealDocument& doc, RenderState& state, QImage& target)
{
    OutlineText text = outlineText(doc);
    // The lines with characters that find no room inside the outline (a very
    // flat one, say) are counted, so that the user hears of them.
    std::vector<bool> hasText;
    for (const OutlineTextLine& line : text.lines)
        hasText.push_back(!line.upper.empty() || !line.lower.empty());
    // Counts the lines with characters from line k (1-based) to the end, so a stop counts every
    // text line it leaves out.
    const auto textLinesFrom = [&hasText](int k) {
        return int(std::count(hasText.begin() + (k - 1), hasText.end(), true));
    };
    int linesLeftOut = 0;
    for (int k = 1; k <= int(text.lines.size()); ++k) {
        const TextLineSettings& settings = doc.line(k);
        state.Inset += settings.TopIndentMm;
        // The top indent alone passes the limit, so this line and every later line with text are
        // left out.
        if (state.Inset > state.InsetLimit) {
            linesLeftOut += textLinesFrom(k);
            break;
        }

        LineLayout layout{doc,
                          state,
                          target,
                          k,
                          std::move(text.lines[size_t(k - 1)].upper),
                          std::move(text.lines[size_t(k - 1)].lower),
                          {}};
        // The blank glyph keeps circleit from refusing an empty line, so the line's indents and
        // underline still apply; the line was not counted in hasText.
        if (layout.upper.empty() && layout.lower.empty())
            layout.upper.push_back(blankLineGlyph()); // keeps the line's indents, takes almost no height

        state.ProgressPrefix = QStringLiteral("Наложение строки %1: ").arg(k);
        state.startProgress(qint64(layout.upper.size() + layout.lower.size()));
        // A line that cannot be laid is counted only if it had characters, and the loop goes on to
        // the next line.
        if (!circleit(layout) && hasText[size_t(k - 1)])
            ++linesLeftOut;

        state.Inset += settings.BottomIndentMm;
        // This line is already drawn or counted, so only the lines after it are added.
        if (state.Inset > state.InsetLimit) {
            linesLeftOut += textLinesFrom(k + 1);
            break;
        }
        // The underline is drawn at the inset reached after the bottom indent, and only when it
        // has a thickness.
        if (settings.Underline.ThicknessMm > 0)
            drawUnderline(doc, state, target, k);
    }

    // Notice is set only when there is something to tell, so an earlier notice stays otherwise.
    if (const QString notice = omissionNotice(text, linesLeftOut); !notice.isEmpty())
        state.Notice = notice;
}

} // namespace tesmo
