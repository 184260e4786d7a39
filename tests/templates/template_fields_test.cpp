/*
 * Tests for how braced placeholders in a SealDocument's upper, lower and centre texts are found
 * and filled. placeholderNames lists the names. fillPlaceholders either puts each value in its
 * placeholder's own character format or answers a refusal naming the field. The helpers build a
 * character format and list every character with its format, so formats can be compared character
 * by character.
 */
#include "document/seal_document.h"
#include "templates/template_fields.h"

#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

QTextCharFormat format(const char* face, int sizePt, bool bold, QColor colour)
{
    QTextCharFormat f;
    f.setFontFamilies({QString::fromLatin1(face)});
    f.setFontPointSize(sizePt);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setForeground(colour);
    return f;
}

// The text's characters with the format each one has.
struct FormattedChar {
    QChar ch;
    QTextCharFormat format;
};
// Block separators are not listed, so in a one-block text the indices match those of toPlainText.
std::vector<FormattedChar> formattedChars(const QTextDocument& text)
{
    std::vector<FormattedChar> chars;
    for (QTextBlock block = text.begin(); block != text.end(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (QChar ch : it.fragment().text())
                chars.push_back({ch, it.fragment().charFormat()});
    return chars;
}

} // namespace

TEST(TemplateFields, NamesComeFromTheThreeTextsInOrderEachOnce)
{
    SealDocument doc;
    doc.UpperText->setPlainText(QStringLiteral("{Город} {ИНН}\n{ОГРН}"));
    doc.LowerText->setPlainText(QStringLiteral("ИНН {ИНН} {} {не {поле}"));
    doc.CentreText->setPlainText(QStringLiteral("«{Наименование}»"));
    // Upper text, then lower, then centre; the repeated ИНН is listed once, "{}" gives nothing,
    // and "{не {поле}" yields only its inner pair.
    EXPECT_EQ(placeholderNames(doc), (QStringList{"Город", "ИНН", "ОГРН", "поле", "Наименование"}));
}

TEST(TemplateFields, AValueTakesThePlaceholdersFaceSizeStyleAndColour)
{
    SealDocument doc;
    doc.CentreText->clear();
    QTextCursor cursor(doc.CentreText.get());
    const QTextCharFormat plain = format("Arial", 15, false, Qt::black);
    const QTextCharFormat marked = format("Times New Roman", 9, true, Qt::red);
    cursor.insertText(QStringLiteral("ИНН "), plain);
    cursor.insertText(QStringLiteral("{ИНН}"), marked);
    cursor.insertText(QStringLiteral(" г."), plain);

    ASSERT_EQ(fillPlaceholders(doc, {{"ИНН", "7701"}}), QString());
    EXPECT_EQ(doc.CentreText->toPlainText(), QStringLiteral("ИНН 7701 г."));
    const std::vector<FormattedChar> chars = formattedChars(*doc.CentreText);
    for (size_t i = 0; i < chars.size(); ++i) {
        // "ИНН " fills indices 0 to 3, so 7701 at 4 to 7 keeps the placeholder's bold red Times
        // format.
        const QTextCharFormat& expected = i >= 4 && i < 8 ? marked : plain;
        const QTextCharFormat& f = chars[i].format;
        EXPECT_EQ(f.fontFamilies(), expected.fontFamilies()) << i;
        EXPECT_EQ(f.fontPointSize(), expected.fontPointSize()) << i;
        EXPECT_EQ(f.fontWeight(), expected.fontWeight()) << i;
        EXPECT_EQ(f.foreground().color(), expected.foreground().color()) << i;
    }
}

TEST(TemplateFields, FillsEveryTextAndRefusesAFieldLeftEmptyByItsName)
{
    // A refusal leaves every text as it was, even placeholders whose value was given ({А} in
    // "missing"); a value of only spaces counts as empty.
    const struct {
        const char* name;
        FieldValues values;
        bool angleQuotes;
        QString upper; // after filling, or as it was when refused
        QString centre;
        QString refusal;
    } cases[] = {
        {"filled", {{"А", "1"}, {"Б", "два"}}, false, "1 • 1", "«два»", ""},
        {"unknown names passed over", {{"А", "1"}, {"Б", "2"}, {"В", "3"}}, false, "1 • 1", "«2»", ""},
        {"line breaks become spaces", {{"А", "x\ny"}, {"Б", "a\r\nb"}}, false, "x y • x y", "«a b»", ""},
        {"straight quotes turned", {{"А", "\"Р\""}, {"Б", "2"}}, true, "«Р» • «Р»", "«2»", ""},
        {"missing", {{"А", "1"}}, false, "{А} • {А}", "«{Б}»", "не заполнено поле «Б»"},
        {"empty", {{"А", ""}, {"Б", "2"}}, false, "{А} • {А}", "«{Б}»", "не заполнено поле «А»"},
        {"only spaces", {{"А", "1"}, {"Б", "  "}}, false, "{А} • {А}", "«{Б}»", "не заполнено поле «Б»"},
    };
    for (const auto& c : cases) {
        SealDocument doc;
        // With AngleQuotes set, straight quotes in a value become « and ».
        doc.AngleQuotes = c.angleQuotes;
        doc.UpperText->setPlainText(QStringLiteral("{А} • {А}"));
        doc.CentreText->setPlainText(QStringLiteral("«{Б}»"));
        EXPECT_EQ(fillPlaceholders(doc, c.values), c.refusal) << c.name;
        EXPECT_EQ(doc.UpperText->toPlainText(), c.upper) << c.name;
        EXPECT_EQ(doc.CentreText->toPlainText(), c.centre) << c.name;
        // Line breaks in values become spaces, so each filled text stays one block.
        EXPECT_EQ(doc.UpperText->blockCount(), 1) << c.name;
    }
}
