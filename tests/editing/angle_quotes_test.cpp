/*
 * Tests convertAngleQuotes, which rewrites straight double quotes in a QTextDocument as « and » in
 * one left-to-right pass. converted loads plain text, runs the conversion and reads the text back.
 * The table covers alternation, quotes across lines and text outside the basic plane. The second
 * test checks that a replaced quote keeps its own character format, and that the return value says
 * whether anything changed.
 */
#include "editing/angle_quotes.h"
#include "qstring_printer.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace tesmo {
namespace {

QString converted(const QString& plain)
{
    QTextDocument text;
    text.setPlainText(plain);
    convertAngleQuotes(text);
    return text.toPlainText();
}

TEST(AngleQuotes, OnePassFromLeftToRight)
{
    struct Case {
        QString before;
        QString after;
    };
    // Whether a quote opens or closes depends on the last angle quote before it: after an open « a
    // straight quote closes it, and after » it opens. So three straight quotes in a row give «»«.
    const Case cases[] = {
        {QStringLiteral("\"a\" \"b\""), QStringLiteral("«a» «b»")},
        {QStringLiteral("«a \""), QStringLiteral("«a »")}, // closes an open angle quote
        {QStringLiteral("»\""), QStringLiteral("»«")},
        {QStringLiteral("\"\"\""), QStringLiteral("«»«")},
        {QStringLiteral("\"a\nb\""), QStringLiteral("«a\nb»")}, // across lines
        {QStringLiteral("no quotes"), QStringLiteral("no quotes")},
        {QStringLiteral("\U0001F7C2\"x\""), QStringLiteral("\U0001F7C2«x»")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        EXPECT_EQ(converted(c.before), c.after);
    }
}

TEST(AngleQuotes, ReplacementsKeepTheQuotesFormat)
{
    QTextDocument text;
    QTextCursor cursor(&text);
    cursor.insertText(QStringLiteral("a"));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("\""), bold);
    cursor.insertText(QStringLiteral("b"), QTextCharFormat());
    EXPECT_TRUE(convertAngleQuotes(text));
    EXPECT_EQ(text.toPlainText(), QStringLiteral("a«b"));
    QTextCursor check(&text);
    // charFormat reports the format of the character just before the cursor, so position 2 reads
    // the replaced quote and position 3 reads the b after it.
    check.setPosition(2);
    EXPECT_EQ(check.charFormat().fontWeight(), QFont::Bold);
    check.setPosition(3);
    EXPECT_NE(check.charFormat().fontWeight(), QFont::Bold);
    // A second run finds no straight quotes and returns false, so the result tells whether the
    // document changed.
    EXPECT_FALSE(convertAngleQuotes(text)); // nothing left to convert
}

} // namespace
} // namespace tesmo
