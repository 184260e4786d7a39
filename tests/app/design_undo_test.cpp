/*
 * Tests the designer's undo and redo of design edits by driving the real main window through its
 * controls and its undo and redo actions. The DesignUndo fixture takes JSON dumps of the document
 * and lists the fields that differ between two dumps. It calls the refresh cycle's second timer to
 * end a burst of changes. Typing, shape, text-format and picture edits are each undone and redone,
 * and a new edit after an undo must drop the steps left to redo. Open-file requests return the
 * fixture's `chosen` path, so the picture buttons read a file without showing a dialog.
 */
#include "designer_fixture.h"
#include "differing_fields.h"
#include "files/design_json.h"
#include "named_control.h"
#include "pages/outline/shape_editor_widget.h"
#include "pages/outline/shape_group_widget.h"
#include "qstring_printer.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

using namespace tesmo;

namespace {

// The designer with the open dialog answered by `chosen`.
class DesignUndo : public Designer {
protected:
    void SetUp() override
    {
        Designer::SetUp();
        // The earlier responder is kept so TearDown can put it back. Each open request returns
        // whatever `chosen` holds at that moment, so a case sets it just before clicking.
        previousResponder = setDialogResponder({.openFile = [this](const QString&) { return chosen; }});
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, so the base fixture's own hooks are restored last.
        setDialogResponder(previousResponder);
        Designer::TearDown();
    }

    // The whole design as JSON bytes; tests compare these dumps to tell whether any stored field
    // moved.
    QByteArray json() { return designJson(form1->document()); }
    // The fields in which the design differs from an earlier dump of it.
    QStringList fieldsChangedSince(const QByteArray& earlier)
    {
        // Both dumps are parsed and compared field by field, so an empty list means every field in
        // the current dump matches the earlier one.
        return differingFields(QJsonDocument::fromJson(earlier).object(),
                               QJsonDocument::fromJson(json()).object());
    }
    // The refresh cycle's render: the end of a burst of changes.
    void settle() { form1->refreshCycle().Timer2Timer(); }
    QAction* undoAction() { return control<QAction>(form1, "undoDesignAction"); }
    QAction* redoAction() { return control<QAction>(form1, "redoDesignAction"); }
    // Triggering the action runs the same handler that its menu item or shortcut would run.
    void undo() { undoAction()->trigger(); }
    void redo() { redoAction()->trigger(); }

    void typeIntoUpperText(const QString& text)
    {
        auto* editor = control<QTextEdit>(form1, "Editor1");
        // Focus plus a caret at the end make the keys append to the existing text, so typing
        // "Tesmo" and then " seal" yields "Tesmo seal".
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, text);
    }

    // A small black-on-white picture file, for the picture buttons.
    QString pictureFile()
    {
        // A 24×16 white image with one black diagonal: for x from 4 to 19 the pixel (x, x/2) is
        // set, running from (4,2) to (19,9). It is saved as BMP in the fixture's temporary
        // directory. A failed save is reported, but the path is still returned.
        QImage picture(24, 16, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int x = 4; x < 20; ++x)
            picture.setPixel(x, x / 2, qRgb(0, 0, 0));
        const QString path = dir.filePath(QStringLiteral("mark.bmp"));
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    // Removed with its contents when the fixture is destroyed, so each test's picture files go
    // away.
    QTemporaryDir dir;
    // The path handed back by the open dialog; empty until a case sets it.
    QString chosen;
    DialogResponder previousResponder;
};

} // namespace

TEST_F(DesignUndo, ABurstOfTypingIsOneStep)
{
    const QByteArray start = json();
    // A freshly built design has no recorded step, so undo starts disabled.
    EXPECT_FALSE(undoAction()->isEnabled());
    typeIntoUpperText(QStringLiteral("Tesmo"));
    // Ending the burst here makes the next typing a separate undo step.
    settle();
    const QByteArray firstBurst = json();
    typeIntoUpperText(QStringLiteral(" seal"));
    settle();
    const QByteArray secondBurst = json();
    ASSERT_NE(firstBurst, start);
    ASSERT_NE(secondBurst, firstBurst);

    // The first undo takes back only " seal", returning exactly to the first burst's dump.
    undo();
    EXPECT_EQ(fieldsChangedSince(firstBurst), QStringList());
    EXPECT_EQ(form1->document().UpperText->toPlainText(), QStringLiteral("Tesmo"));
    // The second undo reaches the start-up design, and no steps remain to undo.
    undo();
    EXPECT_EQ(fieldsChangedSince(start), QStringList());
    EXPECT_FALSE(undoAction()->isEnabled());
    // Two redos replay both bursts in order; after the last one there is nothing further to redo.
    redo();
    redo();
    EXPECT_EQ(fieldsChangedSince(secondBurst), QStringList());
    EXPECT_FALSE(redoAction()->isEnabled());
    // `messages` collects any message box text caught by the base fixture; none may appear.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Undo right after an edit, before the refresh: the edit is the step undone.
TEST_F(DesignUndo, UndoBeforeTheRefreshUndoesTheLastEdit)
{
    const QByteArray start = json();
    typeIntoUpperText(QStringLiteral("abc"));
    // No settle comes before this undo: the typed text is still an unfinished burst, yet undo
    // removes all of it.
    undo();
    EXPECT_EQ(fieldsChangedSince(start), QStringList());
    redo();
    EXPECT_EQ(form1->document().UpperText->toPlainText(), QStringLiteral("abc"));
}

TEST_F(DesignUndo, EachKindOfEditIsUndoneAndRedoneExactly)
{
    // The shape group's page must be current and the window exposed, or mouse clicks on the shape
    // editor do not reach it.
    auto* shape = form1->findChild<ShapeGroupWidget*>(QStringLiteral("GroupBox1"));
    control<QTabWidget>(form1, "TabbedNotebook1")->setCurrentWidget(shape->parentWidget());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
    // Each click is preceded by a move to the same point inside the editor named "sform".
    auto clickShapeEditor = [shape](int x, int y) {
        auto* editor = control<ShapeEditor>(shape, "sform");
        QTest::mouseMove(editor, QPoint(x, y));
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(x, y));
    };
    // Each case pairs a trace name with an action that makes one edit of a different kind.
    const struct {
        const char* edit;
        std::function<void()> make;
    } cases[] = {
        {"a hexagon",
         [&] {
             // The tool button, a corner count of 6 and one click in the editor together make the
             // hexagon.
             QTest::mouseClick(control<QToolButton>(shape, "SpeedButton5"), Qt::LeftButton);
             control<QSpinBox>(shape, "spinedit2")->setValue(6);
             clickShapeEditor(100, 40);
         }},
        {"a text with runs of fonts",
         [this] {
             // The text goes straight into the document's UpperText through a cursor, so its two
             // character formats land as separate runs: a 12 pt serif run and a bold 18 pt sans
             // run.
             QTextCursor cursor(form1->document().UpperText.get());
             QTextCharFormat serif;
             serif.setFontFamilies({QStringLiteral("Liberation Serif")});
             serif.setFontPointSize(12);
             cursor.insertText(QStringLiteral("ООО "), serif);
             QTextCharFormat boldSans;
             boldSans.setFontFamilies({QStringLiteral("Liberation Sans")});
             boldSans.setFontWeight(QFont::Bold);
             boldSans.setFontPointSize(18);
             cursor.insertText(QStringLiteral("ТЕСМО"), boldSans);
         }},
        {"a centre picture",
         [this] {
             // A fresh picture file is written before the click, and the open dialog hands its
             // path to the button through `chosen`.
             chosen = pictureFile();
             control<QAbstractButton>(form1, "SpeedButton16")->click();
         }},
        {"a frame picture",
         [this] {
             chosen = pictureFile();
             control<QAbstractButton>(form1, "SpeedButton2")->click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        const QByteArray before = json();
        // The frame picture is an image held in the document and is compared directly, alongside
        // the JSON.
        const QImage frameBefore = form1->document().FramePicture;
        c.make();
        settle();
        const QByteArray after = json();
        const QImage frameAfter = form1->document().FramePicture;
        // An edit must move either the JSON or the frame picture; otherwise the undo checks below
        // could not tell anything apart.
        ASSERT_TRUE(after != before || frameAfter != frameBefore) << "the edit changed nothing";

        // Undo must restore both the JSON fields and the frame picture to their state before the
        // edit.
        undo();
        EXPECT_EQ(fieldsChangedSince(before), QStringList());
        EXPECT_EQ(form1->document().FramePicture, frameBefore);
        redo();
        EXPECT_EQ(fieldsChangedSince(after), QStringList());
        EXPECT_EQ(form1->document().FramePicture, frameAfter);
        settle(); // the refresh after the restore records nothing new
        EXPECT_FALSE(redoAction()->isEnabled());
        // Had the refresh recorded a step, this undo would only go back to the restored state;
        // landing on `before` shows that it recorded none.
        undo();
        EXPECT_EQ(fieldsChangedSince(before), QStringList());
        EXPECT_TRUE(redoAction()->isEnabled());
        // The design is left at `after`, which the next case takes as its `before`, so the cases
        // build on one another.
        redo();
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(DesignUndo, ANewEditAfterAnUndoDropsTheStepsToRedo)
{
    typeIntoUpperText(QStringLiteral("one"));
    settle();
    typeIntoUpperText(QStringLiteral(" two"));
    settle();
    // Undo returns to "one" and makes " two" a step to redo.
    undo();
    ASSERT_TRUE(redoAction()->isEnabled());

    // Typing after the undo starts a new step, which drops the redo of " two".
    typeIntoUpperText(QStringLiteral(" three"));
    settle();
    const QByteArray edited = json();
    EXPECT_FALSE(redoAction()->isEnabled());
    // With nothing to redo, redo leaves the design as it is.
    redo();
    EXPECT_EQ(fieldsChangedSince(edited), QStringList());
    // One undo goes back past " three" to "one"; the dropped " two" never returns.
    undo();
    EXPECT_EQ(form1->document().UpperText->toPlainText(), QStringLiteral("one"));
}

TEST_F(DesignUndo, TheShortcutsAreTheUsualOnes)
{
    // The undo action has exactly one shortcut. The list comparison is order-sensitive, so redo's
    // two shortcuts must appear in this order.
    EXPECT_EQ(undoAction()->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    EXPECT_EQ(redoAction()->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                              QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    // The visible menu texts of both actions are checked as well.
    EXPECT_EQ(undoAction()->text(), QStringLiteral("Отменить"));
    EXPECT_EQ(redoAction()->text(), QStringLiteral("Повторить"));
}
