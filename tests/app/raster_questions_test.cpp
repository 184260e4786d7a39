// The questions that keep the raster true and its work safe. The seal saved
// or printed is the seal on screen: after the design changes, saving the
// picture and printing ask before they use a raster created earlier, and
// before any creation they offer to create one. Finishing work not saved as
// a picture is asked about before the raster is put aside.

#include "app/picture_save_dialog.h"
#include "designer_fixture.h"
#include "named_control.h"
#include "pages/raster/print_dialog.h"
#include "qstring_printer.h"
#include "raster/negative.h"
#include "raster/random_source.h"
#include "files/parameter_file.h"
#include "ui/dialogs.h"
#include "render/renderer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

using namespace tesmo;

namespace {

constexpr int Side = 250;
const QString Outdated = QStringLiteral("Рисунок печати создан до последних изменений");

// The designer on the page "Создание и редактирование", its questions
// answered by `answer` (an index into the answers offered) and the picture
// saved as a PNG in a private folder.
class RasterQuestions : public Designer {
protected:
    void SetUp() override
    {
        Designer::SetUp();
        previousChoice = setChoiceAnswerer([this](const QString& question, const QStringList& answers) {
            asked << question;
            offered = answers;
            return answer;
        });
        previousSave = setPictureSaveResponder([this](const QStringList&) {
            ++saveDialogs;
            return PictureSaveAnswer{picturePath, QStringLiteral("PNG (*.png)")};
        });
        control<QTabWidget>(form1, "TabbedNotebook1")->setCurrentIndex(4);
        programRandom().seed(1);
    }
    void TearDown() override
    {
        setPictureSaveResponder(previousSave);
        setChoiceAnswerer(previousChoice);
        Designer::TearDown();
    }

    SealDocument& doc() { return form1->document(); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void create()
    {
        control<QLineEdit>(form1, "Edit13")->setText(QString::number(Side));
        click("SpeedButton3");
    }
    // Types into the lower text and lets the refresh cycle settle, as a user's pause would.
    void changeLowerText()
    {
        auto* editor = control<QTextEdit>(form1, "Editor2");
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, QStringLiteral(" Tver"));
        form1->refreshCycle().Timer2Timer();
    }
    // The seal as a new creation draws it now, rendered apart from the designer.
    QImage freshSeal()
    {
        QImage seal(Side, Side, QImage::Format_RGB32);
        RenderOptions options;
        options.create = true;
        preview(doc(), seal, options);
        return seal;
    }
    QImage savedPicture() { return QImage(picturePath).convertToFormat(QImage::Format_RGB32); }
    bool outdatedLineShown() { return control<QLabel>(form1, "outdatedRasterLabel")->isVisible(); }

    QTemporaryDir dir;
    QString picturePath = dir.filePath(QStringLiteral("seal.png"));
    int answer = 0;
    QStringList asked;
    QStringList offered;
    int saveDialogs = 0;
    ChoiceAnswerer previousChoice;
    PictureSaveResponder previousSave;
};

} // namespace

TEST_F(RasterQuestions, SavingAfterAChangeAsksAndWritesWhatTheUserChose)
{
    enum class Written { NewText, OldText, Nothing };
    const struct {
        int answer;
        Written written;
    } cases[] = {{0, Written::NewText}, {1, Written::OldText}, {2, Written::Nothing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        QFile::remove(picturePath);
        asked.clear();
        saveDialogs = 0;
        create();
        const QImage created = doc().WorkingRaster;
        EXPECT_FALSE(outdatedLineShown());
        changeLowerText();
        EXPECT_TRUE(outdatedLineShown());
        const QImage fresh = freshSeal();
        ASSERT_NE(fresh, created) << "the change must show in the seal";

        answer = c.answer;
        click("SpeedButton37");
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].startsWith(Outdated)) << asked[0].toStdString();
        EXPECT_EQ(offered, (QStringList{QStringLiteral("Создать заново"), QStringLiteral("Сохранить как есть"),
                                        QStringLiteral("Отмена")}));
        switch (c.written) {
        case Written::NewText:
            EXPECT_EQ(savedPicture(), fresh);
            EXPECT_FALSE(outdatedLineShown());
            break;
        case Written::OldText:
            EXPECT_EQ(savedPicture(), created);
            EXPECT_TRUE(outdatedLineShown());
            break;
        case Written::Nothing:
            EXPECT_EQ(saveDialogs, 0);
            EXPECT_FALSE(QFile::exists(picturePath));
            break;
        }
    }
    EXPECT_EQ(messages, QStringList());
}

TEST_F(RasterQuestions, AnUnchangedDesignOrTheRasterPagesOwnSettingsAskNothing)
{
    create();
    // The resolution, the angle and the sheet finish or place the raster;
    // they do not change the seal that "Создать" draws.
    control<QLineEdit>(form1, "Edit13")->setText(QStringLiteral("300"));
    control<QLineEdit>(form1, "Edit14")->setText(QStringLiteral("15"));
    control<QLineEdit>(form1, "LabeledEdit20")->setText(QStringLiteral("7"));
    form1->refreshCycle().Timer2Timer();
    EXPECT_FALSE(outdatedLineShown());
    click("SpeedButton37");
    EXPECT_EQ(asked, QStringList());
    EXPECT_EQ(savedPicture(), doc().WorkingRaster);
}

TEST_F(RasterQuestions, CreatingAgainRepeatsTheFinishingThatDoesNotDependOnChance)
{
    create();
    click("SpeedButton34"); // «Негатив»
    control<QLineEdit>(form1, "Edit17")->setText(QStringLiteral("50"));
    click("SpeedButton23"); // wear strokes towards the centre, which fall by chance
    changeLowerText();
    QImage expected = freshSeal();
    negative(expected, nullptr);

    answer = 0;
    click("SpeedButton37");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(savedPicture(), expected);
    EXPECT_EQ(doc().WorkingRaster, expected);
    // The repeated negative is a step of the raster's undo, as the first was.
    EXPECT_EQ(doc().UndoCount, 1);
}

TEST_F(RasterQuestions, AnUndoneStepIsNotRepeated)
{
    create();
    click("SpeedButton34");
    click("SpeedButton32"); // the raster's «Отменить»: the negative is gone
    changeLowerText();
    answer = 0;
    click("SpeedButton37");
    EXPECT_EQ(savedPicture(), freshSeal());
}

TEST_F(RasterQuestions, PrintingAfterAChangeAsksTooAndPrintsNothingWhenCancelled)
{
    int printDialogs = 0;
    const PrintDialogResponder previous = setPrintDialogResponder([&](QPrinter&) {
        ++printDialogs;
        return PrintAnswer{};
    });
    create();
    changeLowerText();
    answer = 2;
    for (const char* print : {"SpeedButton38", "SpeedButton18"}) {
        SCOPED_TRACE(print);
        asked.clear();
        click(print);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].startsWith(Outdated));
        EXPECT_EQ(offered[1], QStringLiteral("Печатать как есть"));
    }
    EXPECT_EQ(printDialogs, 0);
    answer = 1;
    click("SpeedButton38");
    EXPECT_EQ(printDialogs, 1);
    setPrintDialogResponder(previous);
}

TEST_F(RasterQuestions, BeforeAnyCreationSavingOffersToCreateNow)
{
    const struct {
        int answer;
        bool saved;
    } cases[] = {{1, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        asked.clear();
        answer = c.answer;
        control<QLineEdit>(form1, "Edit13")->setText(QString::number(Side));
        click("SpeedButton37");
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Создайте печать!"))) << asked[0].toStdString();
        EXPECT_EQ(offered, (QStringList{QStringLiteral("Создать сейчас"), QStringLiteral("Отмена")}));
        EXPECT_EQ(doc().RasterCreated, c.saved);
        EXPECT_EQ(QFile::exists(picturePath), c.saved);
    }
    EXPECT_EQ(savedPicture(), freshSeal());
}

// Closing, "Создать новую печать" and "Открыть параметры" after wear strokes
// that were never saved ask about the raster; Отмена keeps it all.
TEST_F(RasterQuestions, FinishingWorkNotSavedIsAskedAboutBeforeItIsPutAside)
{
    const QString other = dir.filePath(QStringLiteral("other.t80"));
    ASSERT_TRUE(saveParameterFile(other, doc(), nullptr));
    const DialogResponder previousDialogs = setDialogResponder({.openFile = [&](const QString&) { return other; }});
    const struct {
        const char* command;
        std::function<void()> run;
    } commands[] = {
        {"close", [this] { form1->close(); }},
        {"new", [this] { control<QAction>(form1, "N5")->trigger(); }},
        {"open", [this] { control<QAction>(form1, "N3")->trigger(); }},
    };
    create();
    control<QLineEdit>(form1, "Edit17")->setText(QStringLiteral("50"));
    click("SpeedButton23"); // wear strokes towards the centre
    const QImage worn = doc().WorkingRaster;
    answer = 2;
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        asked.clear();
        c.run();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Рисунок печати доработан"))) << asked[0].toStdString();
        EXPECT_EQ(offered, (QStringList{QStringLiteral("Сохранить"), QStringLiteral("Не сохранять"),
                                        QStringLiteral("Отмена")}));
        EXPECT_TRUE(form1->isVisible());
        EXPECT_EQ(doc().WorkingRaster, worn);
        EXPECT_EQ(questions, QStringList()) << "the design question waits for the raster's";
    }

    // «Сохранить» saves the picture, then the new design goes ahead.
    answer = 0;
    asked.clear();
    control<QAction>(form1, "N5")->trigger();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(savedPicture(), worn);
    // Saved: nothing more to ask.
    asked.clear();
    EXPECT_TRUE(form1->close());
    EXPECT_EQ(asked, QStringList());
    setDialogResponder(previousDialogs);
}

TEST_F(RasterQuestions, ARasterWithoutFinishingOrSavedOrLetGoIsNotAskedAbout)
{
    const struct {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"created only", [] {}},
        {"negative, then saved",
         [this] {
             click("SpeedButton34");
             click("SpeedButton37");
         }},
        {"negative, undone", [this] {
             click("SpeedButton34");
             click("SpeedButton32");
         }},
        {"negative, let go",
         [this] {
             click("SpeedButton34");
             answer = 1;
             control<QAction>(form1, "N5")->trigger();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        create();
        c.run();
        asked.clear();
        control<QAction>(form1, "N5")->trigger();
        EXPECT_EQ(asked, QStringList());
    }
}
