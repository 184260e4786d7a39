/*
 * Checks how the designer tracks unsaved changes: the modified mark in the title, the question
 * asked before a changed design is replaced or closed, and Ctrl+S writing the design's own file.
 * The fixture answers every file dialog with `chosen`, counts those dialogs, and puts the previous
 * responder back afterwards. The base fixture's `saveChoice` scripts the answer to the save
 * question, and `questions` collects the question texts asked. edit() changes the upper text and
 * then runs one refresh tick, so the mark is up to date before a test checks it.
 */
#include "designer_fixture.h"
#include "files/design_json.h"
#include "files/parameter_file.h"
#include "named_control.h"
#include "qstring_printer.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <functional>

using namespace tesmo;

namespace {

// The designer with the file dialogs answered by `chosen`, counted.
class UnsavedChanges : public Designer {
protected:
    void SetUp() override
    {
        Designer::SetUp();
        // Counts every open and save dialog, so a test can prove that a second save asked for no
        // name.
        auto answer = [this](const QString&) {
            ++fileDialogs;
            return chosen;
        };
        previousResponder = setDialogResponder({.openFile = answer, .saveFile = answer});
    }
    void TearDown() override
    {
        setDialogResponder(previousResponder);
        Designer::TearDown();
    }

    QByteArray json() { return designJson(form1->document()); }
    // Runs the refresh timer's handler directly instead of waiting for the event loop to fire it.
    void settle() { form1->refreshCycle().Timer2Timer(); }
    void edit(const QString& text)
    {
        form1->document().UpperText->setPlainText(text);
        settle();
    }
    QAction* action(const char* name) { return control<QAction>(form1, name); }
    QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString chosen;
    int fileDialogs = 0;
    DialogResponder previousResponder;
};

} // namespace

TEST_F(UnsavedChanges, TheTitleNamesTheDesignAndMarksAChange)
{
    EXPECT_TRUE(form1->windowTitle().startsWith(QStringLiteral("Новая печать[*] — Tesmo ")))
        << form1->windowTitle().toStdString();
    EXPECT_FALSE(form1->isWindowModified());
    edit(QStringLiteral("ООО"));
    EXPECT_TRUE(form1->isWindowModified());

    chosen = dir.filePath(QStringLiteral("seal"));
    action("saveDesignAction")->trigger();
    // `chosen` was "seal" with no extension; the title shows the ".t80" added by the save.
    EXPECT_TRUE(form1->windowTitle().startsWith(QStringLiteral("seal.t80[*] — ")))
        << form1->windowTitle().toStdString();
    EXPECT_FALSE(form1->isWindowModified());

    // The mark compares the design with its saved state rather than counting edits: clearing the
    // text and typing "ООО" again returns to the saved text, so the window is not marked as
    // modified.
    edit(QString()); // back to the saved text is no change
    edit(QStringLiteral("ООО"));
    EXPECT_FALSE(form1->isWindowModified());
    EXPECT_TRUE(questions.isEmpty());
}

// Closing, "Создать новую печать" and "Открыть параметры" with changes ask
// first; Отмена leaves the design and the window as they were.
TEST_F(UnsavedChanges, ReplacingOrClosingAChangedDesignAsksFirst)
{
    const QString other = dir.filePath(QStringLiteral("other.t80"));
    // A file for "open" to load, written from the document before any edit.
    ASSERT_TRUE(saveParameterFile(other, form1->document(), nullptr));
    const struct {
        const char* command;
        std::function<void()> run;
    } commands[] = {
        {"close", [this] { form1->close(); }},
        {"new", [this] { action("N5")->trigger(); }},
        {"open",
         [this, &other] {
             chosen = other;
             action("N3")->trigger();
         }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        // Each command gets its own edit, so each pass starts with an unsaved change.
        edit(QStringLiteral("changed by ") + QLatin1String(c.command));
        const QByteArray changed = json();
        questions.clear();
        // With Cancel, the design, the window and its mark stay as they were for all three
        // commands. The question names "Новая печать" because the design has never been saved.
        saveChoice = SaveChoice::Cancel;
        c.run();
        EXPECT_EQ(questions, QStringList{QStringLiteral("Сохранить изменения в «Новая печать»?")});
        EXPECT_EQ(json(), changed);
        EXPECT_TRUE(form1->isVisible());
        EXPECT_TRUE(form1->isWindowModified());
    }

    // Discard lets "N5" go ahead after asking once; the new design has empty upper text and no
    // mark.
    saveChoice = SaveChoice::Discard;
    questions.clear();
    action("N5")->trigger();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(form1->document().UpperText->toPlainText(), QString());
    EXPECT_FALSE(form1->isWindowModified());
    questions.clear();
    form1->close(); // nothing changed: no question
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_FALSE(form1->isVisible());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(UnsavedChanges, SavingFromTheQuestionWritesTheFileThenGoesOn)
{
    edit(QStringLiteral("ООО «ТЕСМО»"));
    // Taken before the command runs, because "N5" replaces the document once the file has been
    // saved.
    const QByteArray changed = parameterFileBytes(form1->document());
    saveChoice = SaveChoice::Save;
    chosen = dir.filePath(QStringLiteral("kept.t80"));
    action("N5")->trigger();
    EXPECT_EQ(fileBytes(chosen), changed);
    EXPECT_EQ(form1->document().UpperText->toPlainText(), QString());

    // A new design whose name dialog is cancelled is not put aside.
    edit(QStringLiteral("again"));
    // An empty answer from the name dialog cancels the save. Closing is then refused, so the
    // window stays and keeps the unsaved text.
    chosen.clear();
    form1->close();
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(form1->document().UpperText->toPlainText(), QStringLiteral("again"));
}

TEST_F(UnsavedChanges, SaveWritesTheDesignsOwnFileWithoutADialog)
{
    EXPECT_EQ(action("saveDesignAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    chosen = dir.filePath(QStringLiteral("seal.t80"));
    // A new design has no path yet, so the first save opens exactly one file dialog.
    action("saveDesignAction")->trigger(); // a new design asks for a name
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_EQ(fileBytes(chosen), parameterFileBytes(form1->document()));

    edit(QStringLiteral("ООО"));
    action("saveDesignAction")->trigger();
    // The count stays at 1: the design now saves to its own path.
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_EQ(fileBytes(chosen), parameterFileBytes(form1->document()));
    EXPECT_FALSE(form1->isWindowModified());

    QFile::remove(chosen);
    // With the file deleted and nothing changed, the save still writes the file.
    action("saveDesignAction")->trigger(); // also when nothing has changed
    EXPECT_EQ(fileBytes(chosen), parameterFileBytes(form1->document()));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(UnsavedChanges, AnOpenedDesignIsUnchangedUntilEdited)
{
    const QString path = dir.filePath(QStringLiteral("opened.t80"));
    edit(QStringLiteral("ООО"));
    ASSERT_TRUE(saveParameterFile(path, form1->document(), nullptr));
    saveChoice = SaveChoice::Discard;
    chosen = path;
    // The earlier edit leaves the design changed, so "Открыть параметры" asks first; Discard lets
    // the open go ahead.
    action("N3")->trigger();
    settle();
    EXPECT_FALSE(form1->isWindowModified());
    EXPECT_TRUE(form1->windowTitle().startsWith(QStringLiteral("opened.t80[*]")));
    // Opening a file starts with nothing to undo.
    EXPECT_FALSE(control<QAction>(form1, "undoDesignAction")->isEnabled());
}

// The design file keeps whether the preview shows: the mark says so at once,
// as the question on closing does.
TEST_F(UnsavedChanges, ShowingThePreviewMarksTheTitleAsTheQuestionCounts)
{
    edit(QStringLiteral("ООО")); // places the outline, which the preview needs
    chosen = dir.filePath(QStringLiteral("seal"));
    action("saveDesignAction")->trigger();
    ASSERT_FALSE(form1->isWindowModified());
    // The design file stores whether the preview is shown, so showing it counts as a change just
    // as a text edit does.
    QTest::mouseClick(button("SpeedButton35"), Qt::LeftButton);
    ASSERT_TRUE(form1->document().PreviewShown);
    EXPECT_TRUE(form1->isWindowModified());
    form1->close();
    // Closing asks exactly once, matching the mark.
    EXPECT_EQ(questions.size(), 1);
}
