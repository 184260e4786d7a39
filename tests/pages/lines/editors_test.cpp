/*
 * Checks the three rich text editors and the font rows that follow them. A face, size or style
 * choice applies to the character after the caret, or to what is typed next at the end of a line,
 * and the row mirrors the character before the caret. Results are read back through readAttributes
 * and walkEditor, and the font dialog answers through a dialog responder that is restored
 * afterwards.
 */
#include "designer_fixture.h"
#include "editing/char_attributes.h"
#include "editing/editor_walk.h"
#include "ui/dialogs.h"
#include "ui/font_row_widget.h"
#include "ui/rich_text_editor_widget.h"

#include "local_decimal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

namespace tesmo {
namespace {

class Editors : public DesignerTest {
protected:
    RichTextEditorWidget* editor1() { return find<RichTextEditorWidget>("Editor1"); }

    // Puts the caret of an editor at a position, nothing selected.
    static void placeCaret(RichTextEditorWidget* editor, int position)
    {
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(position);
        editor->setTextCursor(cursor);
    }

    // Chooses a face from a face list as the user does: typing its name and Enter.
    void chooseFace(const char* list, const QString& face)
    {
        // Return commits the typed face; only typing the name would not apply it.
        auto* combo = find<QComboBox>(list);
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), face);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    }

    void typeSize(const char* box, const QString& size)
    {
        auto* edit = find<QLineEdit>(box);
        edit->selectAll();
        QTest::keyClicks(edit, size);
    }

    // QTextCursor::charFormat reports the character before the cursor, so the cursor is placed one
    // past the given position to read the character at that position.
    CharAttributes attributesAt(QTextDocument& text, int position)
    {
        QTextCursor cursor(&text);
        cursor.setPosition(position + 1);
        // Properties that the character does not set fall back to the document's default font.
        return readAttributes(cursor.charFormat(), text.defaultFont());
    }
};

TEST_F(Editors, StartUpFillsTheRowsAndTheFirstTypedTextIsArial15)
{
    auto* faces = find<QComboBox>("FontName");
    ASSERT_GT(faces->count(), 5);
    // The face list is sorted case-insensitively, and the centre editor's list holds the same
    // number of faces.
    for (int i = 1; i < faces->count(); ++i)
        EXPECT_LE(faces->itemText(i - 1).compare(faces->itemText(i), Qt::CaseInsensitive), 0);
    EXPECT_GE(faces->findText(QStringLiteral("Symbol")), 0);
    EXPECT_EQ(find<QComboBox>("fontnamec")->count(), faces->count());

    EXPECT_EQ(faces->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(find<QComboBox>("fontnamec")->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(find<QLineEdit>("FontSize")->text(), QStringLiteral("15"));
    EXPECT_EQ(find<QLineEdit>("Fontsizec")->text(), QStringLiteral("15"));
    // Edit11 and Edit15 hold factors, while Edit12 and Edit16 hold sizes in mm: 15 × 0.2 = 3 and
    // 15 × 0.5 = 7.5.
    EXPECT_EQ(find<QLineEdit>("Edit11")->text(), localDecimal("0.2"));
    EXPECT_EQ(find<QLineEdit>("Edit12")->text(), QStringLiteral("3"));
    EXPECT_EQ(find<QLineEdit>("Edit15")->text(), localDecimal("0.5"));
    EXPECT_EQ(find<QLineEdit>("Edit16")->text(), localDecimal("7.5"));
    EXPECT_EQ(doc().CurrentEditor, 1);
    EXPECT_FALSE(doc().FontSyncGuard);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    for (const char* name : {"Editor1", "Editor2", "editorc"}) {
        SCOPED_TRACE(name);
        auto* editor = find<RichTextEditorWidget>(name);
        // Text without any format of its own (as plain text pasted into a
        // cleared editor) shows in the start font too.
        editor->document()->setPlainText(QStringLiteral("p"));
        // walkEditor gets the factor 0.2, so the 15 point start font gives a height of 3.0 mm.
        const GlyphRecord plain = walkEditor(*editor->document(), 0.2).front().front();
        EXPECT_EQ(plain.face, QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(plain.heightMm, 3.0);
        editor->clear();

        // Typed text must come out in the start face and size too, and "a*" must walk as two
        // glyphs on one line.
        QTest::keyClicks(editor, QStringLiteral("a*"));
        const std::vector<GlyphLine> lines = walkEditor(*editor->document(), 0.2);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0].size(), 2u);
        EXPECT_EQ(lines[0][0].face, QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(lines[0][0].heightMm, 3.0);
        EXPECT_EQ(lines[0][1].ch, U'*');
    }
}

TEST_F(Editors, AChoiceActsOnTheCharacterAfterTheCaret)
{
    QTextDocument& text = *doc().UpperText;
    QTest::keyClicks(editor1(), QStringLiteral("abc"));
    placeCaret(editor1(), 1);

    chooseFace("FontName", QStringLiteral("Liberation Serif"));
    // With the caret at 1 only the "b" changes, and its neighbours keep the start face.
    EXPECT_EQ(attributesAt(text, 0).face, QStringLiteral("Arial"));
    EXPECT_EQ(attributesAt(text, 1).face, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(attributesAt(text, 2).face, QStringLiteral("Arial"));
    // The changed character shows as selected.
    EXPECT_EQ(editor1()->textCursor().selectionStart(), 1);
    EXPECT_EQ(editor1()->textCursor().selectionEnd(), 2);

    placeCaret(editor1(), 2);
    // The size goes to "c", the character after caret 2, and Edit12 shows 22 × 0.2 = 4.4.
    typeSize("FontSize", QStringLiteral("22"));
    EXPECT_EQ(attributesAt(text, 1).sizePt, 15);
    EXPECT_EQ(attributesAt(text, 2).sizePt, 22);
    EXPECT_EQ(find<QLineEdit>("Edit12")->text(), localDecimal("4.4"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Editors, AtTheEndOfTheTextTheChoiceAppliesToWhatIsTypedNext)
{
    QTextDocument& text = *doc().UpperText;
    QTest::keyClicks(editor1(), QStringLiteral("ab"));
    typeSize("FontSize", QStringLiteral("20"));
    // No character follows the caret, so nothing is selected and the text is unchanged until the
    // next key.
    EXPECT_FALSE(editor1()->textCursor().hasSelection());
    EXPECT_EQ(text.toPlainText(), QStringLiteral("ab"));
    QTest::keyClicks(editor1(), QStringLiteral("x"));
    EXPECT_EQ(text.toPlainText(), QStringLiteral("abx"));
    EXPECT_EQ(attributesAt(text, 1).sizePt, 15);
    // Only the newly typed "x" at position 2 takes the 20 point size.
    EXPECT_EQ(attributesAt(text, 2).sizePt, 20);
}

TEST_F(Editors, AtTheEndOfALineTheLineBreakIsNeverSelected)
{
    QTextDocument& text = *doc().UpperText;
    QTest::keyClicks(editor1(), QStringLiteral("ab"));
    QTest::keyClick(editor1(), Qt::Key_Return);
    QTest::keyClicks(editor1(), QStringLiteral("cd"));
    // Position 2 is the end of "ab", just before the line break, so bold must not select or format
    // the break.
    placeCaret(editor1(), 2);
    QTest::mouseClick(find<QToolButton>("BoldButton"), Qt::LeftButton);
    EXPECT_FALSE(editor1()->textCursor().hasSelection());
    QTest::keyClicks(editor1(), QStringLiteral("x"));
    EXPECT_EQ(text.toPlainText(), QStringLiteral("abx\ncd"));
    EXPECT_TRUE(attributesAt(text, 2).bold);
    EXPECT_FALSE(attributesAt(text, 1).bold);
    // In "abx\ncd" only the inserted "x" is bold, while "b" at 1 and "c" at 4 are not.
    EXPECT_FALSE(attributesAt(text, 4).bold);
}

TEST_F(Editors, BoldAndItalicToggleTheirStyleOnly)
{
    QTextDocument& text = *doc().UpperText;
    QTest::keyClicks(editor1(), QStringLiteral("abc"));
    auto* bold = find<QToolButton>("BoldButton");
    auto* italic = find<QToolButton>("ItalicButton");

    placeCaret(editor1(), 0);
    QTest::mouseClick(bold, Qt::LeftButton);
    EXPECT_TRUE(attributesAt(text, 0).bold);
    EXPECT_TRUE(bold->isChecked()); // the row shows the character as it now is

    // The caret is placed again because the previous choice left the changed character selected.
    placeCaret(editor1(), 0);
    QTest::mouseClick(italic, Qt::LeftButton);
    const CharAttributes both = attributesAt(text, 0);
    EXPECT_TRUE(both.bold && both.italic);
    EXPECT_EQ(both.face, QStringLiteral("Arial"));
    EXPECT_EQ(both.sizePt, 15);

    placeCaret(editor1(), 0);
    QTest::mouseClick(bold, Qt::LeftButton);
    EXPECT_FALSE(attributesAt(text, 0).bold);
    EXPECT_TRUE(attributesAt(text, 0).italic);
    // Each button flips its own style only; face, size and the neighbouring character stay
    // untouched.
    EXPECT_FALSE(attributesAt(text, 1).bold || attributesAt(text, 1).italic);
}

TEST_F(Editors, MovingTheCaretChangesNoFormatting)
{
    QTextDocument& text = *doc().UpperText;
    QTest::keyClicks(editor1(), QStringLiteral("abc"));
    placeCaret(editor1(), 1);
    typeSize("FontSize", QStringLiteral("30")); // b becomes 30 points
    const QString before = text.toHtml();
    const QString shownMm = find<QLineEdit>("Edit12")->text();

    placeCaret(editor1(), 0);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(editor1(), Qt::Key_Right);
    QTest::keyClick(editor1(), Qt::Key_Left);
    // The row reads the character before the caret, so at 2 it shows the 30 point "b" and at 1 the
    // 15 point "a".
    placeCaret(editor1(), 2); // after the b: the row shows the b
    EXPECT_EQ(text.toHtml(), before);
    EXPECT_EQ(find<QLineEdit>("FontSize")->text(), QStringLiteral("30"));
    placeCaret(editor1(), 1);
    EXPECT_EQ(find<QLineEdit>("FontSize")->text(), QStringLiteral("15"));
    // Caret moves leave the text's HTML and the mm edit unchanged.
    EXPECT_EQ(find<QLineEdit>("Edit12")->text(), shownMm); // "Размер в мм" keeps the last edit's value
    EXPECT_EQ(text.toHtml(), before);
}

TEST_F(Editors, TheRowFollowsTheEditorWithTheFocus)
{
    form.show();
    // The window must be shown and active for mouse clicks to move focus between the editors.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* editor2 = find<RichTextEditorWidget>("Editor2");
    QTest::keyClicks(editor2, QStringLiteral("lower"));
    QTest::keyClicks(editor1(), QStringLiteral("upper"));

    // Clicking inside an editor's viewport is what changes CurrentEditor.
    QTest::mouseClick(editor2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(doc().CurrentEditor, 2);
    QTest::mouseClick(editor1()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(doc().CurrentEditor, 1);

    placeCaret(editor1(), 0);
    QTest::mouseClick(find<QToolButton>("BoldButton"), Qt::LeftButton);
    EXPECT_TRUE(attributesAt(*doc().UpperText, 0).bold);
    EXPECT_FALSE(attributesAt(*doc().LowerText, 0).bold);
}

TEST_F(Editors, FontDialogAppliesEveryAttributeAndCancelChangesNothing)
{
    QTextDocument& text = *doc().CentreText;
    auto* editorc = find<RichTextEditorWidget>("editorc");
    QTest::keyClicks(editorc, QStringLiteral("xyz"));

    CharAttributes presetSeen;
    std::optional<CharAttributes> answer;
    // Only the font member of the responder is set; returning an empty optional stands for a
    // cancelled dialog.
    const DialogResponder previous = setDialogResponder({.font = [&](const CharAttributes& preset) {
        presetSeen = preset;
        return answer;
    }});
    // The guard restores the previous responder when the test leaves this scope.
    const auto restore = qScopeGuard([&] { setDialogResponder(previous); });
    placeCaret(editorc, 1);
    const QString before = text.toHtml();
    QTest::mouseClick(find<QToolButton>("SpeedButton13"), Qt::LeftButton);
    // The dialog is preset with the attributes of the character after the caret, and a cancelled
    // dialog leaves the HTML unchanged.
    EXPECT_EQ(presetSeen.face, QStringLiteral("Arial"));
    EXPECT_EQ(presetSeen.sizePt, 15);
    EXPECT_EQ(text.toHtml(), before);

    CharAttributes chosen;
    chosen.face = QStringLiteral("Liberation Serif");
    chosen.charset = 204;
    chosen.sizePt = 24;
    chosen.colour = 0x000000FF;
    chosen.bold = chosen.underline = chosen.strikeout = true;
    answer = chosen;
    placeCaret(editorc, 1);
    QTest::mouseClick(find<QToolButton>("SpeedButton13"), Qt::LeftButton);
    // Every chosen attribute, including the charset and the colour, lands on the character at 1,
    // while positions 0 and 2 keep 15 points.
    EXPECT_EQ(attributesAt(text, 1), chosen);
    EXPECT_EQ(attributesAt(text, 0).sizePt, 15);
    EXPECT_EQ(attributesAt(text, 2).sizePt, 15);
    EXPECT_EQ(find<QComboBox>("fontnamec")->currentText(), chosen.face);
    EXPECT_EQ(find<QLineEdit>("Fontsizec")->text(), QStringLiteral("24"));
    EXPECT_EQ(find<QLineEdit>("Edit16")->text(), QStringLiteral("12")); // 24 × 0.5
    // The row's buttons are refreshed from the newly formatted character, so SpeedButton11 shows
    // as checked and SpeedButton12 does not.
    EXPECT_TRUE(find<QToolButton>("SpeedButton11")->isChecked());
    EXPECT_FALSE(find<QToolButton>("SpeedButton12")->isChecked());
}

TEST_F(Editors, ClearButtonsEmptyTheirOwnEditor)
{
    QTest::keyClicks(editor1(), QStringLiteral("upper"));
    QTest::keyClicks(find<RichTextEditorWidget>("Editor2"), QStringLiteral("lower"));
    // SpeedButton9 empties the upper editor only and SpeedButton10 the lower, and either way a
    // refresh is left pending on one of the timers.
    QTest::mouseClick(find<QToolButton>("SpeedButton9"), Qt::LeftButton);
    EXPECT_TRUE(doc().UpperText->isEmpty());
    EXPECT_EQ(doc().LowerText->toPlainText(), QStringLiteral("lower"));
    QTest::mouseClick(find<QToolButton>("SpeedButton10"), Qt::LeftButton);
    EXPECT_TRUE(doc().LowerText->isEmpty());
    EXPECT_TRUE(form.refreshCycle().timer1().isActive() || form.refreshCycle().timer2().isActive());
}

TEST_F(Editors, TypedQuotesBecomeAngleQuotes)
{
    QTest::mouseClick(find<QCheckBox>("CheckBox14"), Qt::LeftButton);
    ASSERT_TRUE(doc().AngleQuotes);
    // Straight quotes alternate between opening and closing, so "a" becomes «a».
    QTest::keyClicks(editor1(), QStringLiteral("\"a\" \"b\""));
    EXPECT_EQ(doc().UpperText->toPlainText(), QStringLiteral("«a» «b»"));
    // A typed « is kept as it is and opens a quote, so the next straight quote closes it and gives
    // «c ».
    QTest::keyClicks(editor1(), QStringLiteral(" «c \""));
    EXPECT_EQ(doc().UpperText->toPlainText(), QStringLiteral("«a» «b» «c »"));
}

TEST_F(Editors, TickingTheBoxConvertsTheQuotesOfAllThreeEditors)
{
    const char* names[] = {"Editor1", "Editor2", "editorc"};
    for (const char* name : names)
        QTest::keyClicks(find<RichTextEditorWidget>(name), QStringLiteral("\"x\""));
    for (const char* name : names)
        EXPECT_EQ(find<RichTextEditorWidget>(name)->toPlainText(), QStringLiteral("\"x\"")); // box unticked
    // Ticking the box converts the quotes already present in every editor, not just in those typed
    // afterwards.
    QTest::mouseClick(find<QCheckBox>("CheckBox14"), Qt::LeftButton);
    for (const char* name : names)
        EXPECT_EQ(find<RichTextEditorWidget>(name)->toPlainText(), QStringLiteral("«x»")) << name;
}

} // namespace
} // namespace tesmo
