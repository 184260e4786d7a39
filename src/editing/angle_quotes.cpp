/*
 * Turns straight double quotes into angle quotes: a pure scan finds each quote's position and
 * replacement, then the document edit swaps each single character in place under one undo step.
 * Angle quotes already in the text set the open state, so a straight quote after «x» opens again.
 */
#include "angle_quotes.h"

#include <QTextCursor>
#include <QTextDocument>

namespace tesmo {

namespace {

constexpr QChar OpenQuote(0x00AB);
constexpr QChar CloseQuote(0x00BB);

} // namespace

std::vector<QuoteReplacement> angleQuoteReplacements(QStringView text)
{
    std::vector<QuoteReplacement> replacements;
    bool open = false;
    for (qsizetype p = 0; p < text.size(); ++p) {
        const QChar c = text[p];
        if (c == OpenQuote) {
            open = true;
        } else if (c == CloseQuote) {
            open = false;
        } else if (c == QLatin1Char('"')) {
            // Example: in "a" the quote at position 0 opens and becomes «, and the one at position
            // 2 closes and becomes ».
            open = !open;
            replacements.push_back({int(p), open ? OpenQuote : CloseQuote});
        }
    }
    return replacements;
}

bool convertAngleQuotes(QTextDocument& text)
{
    // The raw text counts positions as the document does, one per character
    // and one per paragraph end.
    const std::vector<QuoteReplacement> replacements = angleQuoteReplacements(text.toRawText());
    if (replacements.empty())
        return false;
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    for (const QuoteReplacement& r : replacements) {
        cursor.setPosition(r.position);
        // Selecting one old character and inserting one new one keeps every later position valid,
        // so the list needs no shifting as the edits proceed.
        cursor.setPosition(r.position + 1, QTextCursor::KeepAnchor);
        const QTextCharFormat format = cursor.charFormat();
        cursor.insertText(QString(r.quote), format);
    }
    cursor.endEditBlock();
    return true;
}

} // namespace tesmo
