#pragma once

#include <QByteArrayView>
#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>

#include <optional>
#include <vector>

namespace tesmo {

// The content of an editor as plain data: its lines, each a list of runs of
// characters with equal attributes (formats made by attributeFormat, with the
// size as the file gives it, which may hold a half point).
struct RichRun {
    QString text;
    QTextCharFormat format;
};
struct RichLine {
    std::vector<RichRun> runs;
    QTextCharFormat endFormat; // the attributes of the line's end: what is typed into an empty line
};
using RichText = std::vector<RichLine>; // at least one line

// Reads a Rich Text Format file as the Windows rich-text control and word
// processors write it. Tolerant: unknown control words and destinations are
// skipped, "\'xx" is read in the code page of the current font's character
// set (a symbol face's bytes become its codes, U+F000 + code), "\uN" with the
// "\ucN" replacement skipped. A "\par" ends a line, so a "\par" at the very
// end adds no line. Returns nothing for bytes that are not RTF, or whose
// groups nest deeper than any editor's file does, or for a text larger than
// any seal holds (the bounds below), which would take long and much memory
// to lay out; then `tooLarge`, when given, says which bound it passed.
std::optional<RichText> readRtf(QByteArrayView rtf, QString* tooLarge = nullptr);

// The most that a text of a seal holds: lines, runs of equal attributes and
// characters.
constexpr qsizetype MaxRichTextLines = 1000;
constexpr qsizetype MaxRichTextRuns = 100000;
constexpr qsizetype MaxRichTextCharacters = 100000;

// Replaces the content of `document` by `text`.
void setRichText(QTextDocument& document, const RichText& text);

} // namespace tesmo
