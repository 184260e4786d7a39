/*
 * Tests walkEditor, which copies a QTextDocument into lines of GlyphRecord, one record per
 * character. Each record carries its face, charset, height in millimetres, colour and style flags.
 * The second argument scales points to millimetres, so 15 points at 0.5 give 7.5. walkedLines
 * joins each line's records back into a string to check how lines are split. The other tests cover
 * surrogate pairs, attributes taken from the default font, rounding of sizes, and that the result
 * does not follow later edits.
 */
#include "editing/char_attributes.h"
#include "editing/editor_walk.h"
#include "qstring_printer.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace tesmo {
namespace {

QString lineText(const GlyphLine& line)
{
    QString text;
    for (const GlyphRecord& record : line)
        text += record.text();
    return text;
}

// Always walks with scale 0.2, because only the text of the lines is compared here.
QStringList walkedLines(const QTextDocument& text)
{
    QStringList lines;
    for (const GlyphLine& line : walkEditor(text, 0.2))
        lines << lineText(line);
    return lines;
}

TEST(EditorWalk, LinesAreTheEditorsLines)
{
    struct Case {
        QString text;
        QStringList lines;
    };
    // A single break at the very end adds no line, but "a\n\n" still gives two lines. A U+2028
    // inside a paragraph splits it like a break.
    const Case cases[] = {
        {QString(), {QString()}}, // an empty editor is one empty line
        {QStringLiteral("abc"), {QStringLiteral("abc")}},
        {QStringLiteral("a\n\nb"),
         {QStringLiteral("a"), QString(), QStringLiteral("b")}}, // an empty middle line
        {QStringLiteral("a\n"), {QStringLiteral("a")}},          // a trailing break adds no line
        {QStringLiteral("a\n\n"), {QStringLiteral("a"), QString()}},
        {QStringLiteral("\n"), {QString()}},
        {QStringLiteral("\nb"), {QString(), QStringLiteral("b")}},
        {QStringLiteral("a\u2028b"), {QStringLiteral("a"), QStringLiteral("b")}}, // a pasted line separator
        {QStringLiteral("\u041f*\U0001F7C2"), {QStringLiteral("\u041f*\U0001F7C2")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QTextDocument text;
        text.setPlainText(c.text);
        EXPECT_EQ(walkedLines(text), c.lines);
    }
}

TEST(EditorWalk, SurrogatePairIsOneCharacter)
{
    QTextDocument text;
    text.setPlainText(QStringLiteral("\U0001F7C2"));
    const std::vector<GlyphLine> lines = walkEditor(text, 0.2);
    // The UTF-16 pair in the document becomes a single record, and its ch holds the whole code
    // point rather than a half.
    ASSERT_EQ(lines.front().size(), 1u);
    EXPECT_EQ(lines.front().front().ch, U'\U0001F7C2');
}

TEST(EditorWalk, CharactersCarryTheirAttributes)
{
    QTextDocument text;
    QFont start(QStringLiteral("Arial"));
    start.setPointSize(15);
    text.setDefaultFont(start);
    QTextCursor cursor(&text);
    cursor.insertText(QStringLiteral("x"));
    CharAttributes fancy;
    fancy.face = QStringLiteral("Times New Roman");
    fancy.charset = 204;
    fancy.sizePt = 20;
    fancy.colour = 0x00123456;
    fancy.bold = fancy.italic = fancy.underline = fancy.strikeout = true;
    cursor.insertText(QStringLiteral("y"), attributeFormat(fancy));
    CharAttributes longName = fancy;
    longName.face = QString(50, QLatin1Char('F'));
    cursor.insertText(QStringLiteral("z"), attributeFormat(longName));

    // At scale 0.5, the 15-point default font gives 7.5 mm and the 20-point run gives 10 mm.
    const std::vector<GlyphLine> lines = walkEditor(text, 0.5);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 3u);

    const GlyphRecord& plain = lines[0][0];
    EXPECT_EQ(plain.face, QStringLiteral("Arial")); // unformatted text shows the start font
    // Unformatted text gets charset 1 and colour 0 along with the default font's face. None of
    // these come from the fancy format.
    EXPECT_EQ(plain.charset, 1);
    EXPECT_DOUBLE_EQ(plain.heightMm, 7.5);
    EXPECT_EQ(plain.colour, 0u);
    EXPECT_FALSE(plain.bold || plain.italic || plain.underline || plain.strikeout);

    const GlyphRecord& y = lines[0][1];
    EXPECT_EQ(y.ch, U'y');
    EXPECT_EQ(y.face, QStringLiteral("Times New Roman"));
    EXPECT_EQ(y.charset, 204);
    EXPECT_DOUBLE_EQ(y.heightMm, 10.0);
    EXPECT_EQ(y.colour, 0x00123456u);
    EXPECT_TRUE(y.bold && y.italic && y.underline && y.strikeout);

    // The 50-character face name comes back as only its first 40 characters.
    EXPECT_EQ(lines[0][2].face, QString(40, QLatin1Char('F')));
}

TEST(EditorWalk, SizesAreWholePoints)
{
    QTextDocument text;
    QTextCursor cursor(&text);
    QTextCharFormat format;
    format.setFontPointSize(10.5); // pasted text may bring halves: halves go to even
    cursor.insertText(QStringLiteral("a"), format);
    format.setFontPointSize(11.5);
    cursor.insertText(QStringLiteral("b"), format);
    // At scale 1.0 heightMm equals the rounded point size: 10.5 rounds down to 10 and 11.5 rounds
    // up to 12, each to its even neighbour.
    const GlyphLine line = walkEditor(text, 1.0).front();
    EXPECT_DOUBLE_EQ(line[0].heightMm, 10.0);
    EXPECT_DOUBLE_EQ(line[1].heightMm, 12.0);
}

TEST(EditorWalk, TheWalkIsACopy)
{
    QTextDocument text;
    text.setPlainText(QStringLiteral("ab"));
    const std::vector<GlyphLine> lines = walkEditor(text, 0.2);
    // The lines returned earlier are not affected by replacing the document's text, so the walk
    // holds its own data.
    text.setPlainText(QStringLiteral("changed\nlater"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lineText(lines[0]), QStringLiteral("ab"));
}

} // namespace
} // namespace tesmo
