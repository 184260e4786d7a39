#include "app/command_line.h"
#include "designer_fixture.h"
#include "files/design_json.h"
#include "files/parameter_file.h"
#include "qstring_printer.h"
#include "render/renderer.h"
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace tesmo;

namespace {

// The designer with the file dialogs answered by `chosen`.
class ParameterCommands : public Designer {
protected:
    void SetUp() override
    {
        Designer::SetUp();
        previousResponder = setDialogResponder({.openFile = [this](const QString&) { return chosen; },
                                                .saveFile = [this](const QString&) { return chosen; }});
    }
    void TearDown() override
    {
        setDialogResponder(previousResponder);
        Designer::TearDown();
    }

    QByteArray designBytes() { return parameterFileBytes(form1->document()); }
    QLineEdit* scale() { return form1->findChild<QLineEdit*>(QStringLiteral("Edit11")); }
    QCheckBox* autoSize() { return form1->findChild<QCheckBox*>(QStringLiteral("CheckBox13")); }

    // A few changes through the controls, and one of the texts.
    void changeTheDesign()
    {
        scale()->setText(QStringLiteral("0.25").replace('.', QLocale().decimalPoint()));
        ASSERT_DOUBLE_EQ(form1->document().TextMmPerPoint, 0.25);
        QTest::mouseClick(autoSize(), Qt::LeftButton);
        form1->document().UpperText->setPlainText(QStringLiteral("ООО «ТЕСМО»"));
    }

    QString save(const QString& name)
    {
        chosen = dir.filePath(name);
        button("SpeedButton36")->click();
        return parameterFileName(chosen);
    }

    QTemporaryDir dir;
    QString chosen;
    DialogResponder previousResponder;
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(ParameterCommands, SavingWritesTheHeadlessWritersBytesUnderTheT80Name)
{
    changeTheDesign();
    const QString path = save(QStringLiteral("seal"));
    EXPECT_TRUE(path.endsWith(QLatin1String("seal.t80")));
    EXPECT_EQ(fileBytes(path), designBytes());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ParameterCommands, ASavedDesignOpensBackTheSameInTheDesignerAndHeadless)
{
    changeTheDesign();
    const QString path = save(QStringLiteral("seal.t80"));
    const QByteArray saved = designBytes();
    const QByteArray savedJson = designJson(form1->document());

    button("SpeedButton41")->click(); // new: back to the start-up design
    ASSERT_NE(designBytes(), saved);
    EXPECT_DOUBLE_EQ(form1->document().TextMmPerPoint, 0.2);
    EXPECT_EQ(scale()->text(), QStringLiteral("0.2").replace('.', QLocale().decimalPoint()));
    EXPECT_TRUE(autoSize()->isChecked());

    chosen = path;
    button("SpeedButton39")->click();
    EXPECT_EQ(designBytes(), saved);
    EXPECT_EQ(designJson(form1->document()), savedJson);
    EXPECT_EQ(scale()->text(), QStringLiteral("0.25").replace('.', QLocale().decimalPoint()));
    EXPECT_FALSE(autoSize()->isChecked());

    SealDocument headless;
    QString error;
    ASSERT_TRUE(openParameterFile(path, headless, &error)) << error.toStdString();
    EXPECT_EQ(designJson(headless), savedJson);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ParameterCommands, NewAfterChangesGivesBackTheStartUpDesign)
{
    const QByteArray startUp = designBytes();
    changeTheDesign();
    ASSERT_NE(designBytes(), startUp);
    QAction* create = form1->findChild<QAction*>(QStringLiteral("N5"));
    ASSERT_NE(create, nullptr);
    create->trigger();
    EXPECT_EQ(designBytes(), startUp);
    EXPECT_EQ(form1->document().UpperText->toPlainText(), QString());
    EXPECT_TRUE(form1->document().TempDir.isEmpty()); // read from memory: no temporary file
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Loading a text leaves its editor's caret at position 30000: the end of a
// shorter text, a line break counting as one character.
TEST_F(ParameterCommands, OpeningPutsTheEditorsCaretsAtTheEndOfTheirTexts)
{
    const QString longText
        = QString(29990, QLatin1Char('x')) + QStringLiteral("\n") + QString(20, QLatin1Char('y'));
    const struct {
        const char* editor;
        QTextDocument* text;
        QString content;
        int caret;
    } cases[] = {
        {"Editor1", form1->document().UpperText.get(), QStringLiteral("ООО «ТЕСМО»\nг. Москва"), 11 + 1 + 9},
        {"Editor2", form1->document().LowerText.get(), QString(), 0},
        {"editorc", form1->document().CentreText.get(), longText, 30000},
    };
    for (const auto& c : cases)
        c.text->setPlainText(c.content);
    const QString path = save(QStringLiteral("texts.t80"));
    const QByteArray saved = designBytes();
    for (const auto& c : cases) {
        auto* editor = form1->findChild<QTextEdit*>(QString::fromLatin1(c.editor));
        editor->moveCursor(QTextCursor::Start);
    }

    chosen = path;
    button("SpeedButton39")->click();
    for (const auto& c : cases) {
        const auto* editor = form1->findChild<QTextEdit*>(QString::fromLatin1(c.editor));
        EXPECT_EQ(editor->textCursor().position(), c.caret) << c.editor;
        EXPECT_FALSE(editor->textCursor().hasSelection()) << c.editor;
    }
    EXPECT_EQ(designBytes(), saved); // the font rows keep what the file holds
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ParameterCommands, AMissingOrDamagedFileShowsItsErrorAndChangesNothing)
{
    changeTheDesign();
    const QByteArray before = designBytes();
    const QString damaged = dir.filePath(QStringLiteral("damaged.t80"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(before.left(3000));
    file.close();

    const std::pair<QString, QString> cases[] = {
        {dir.filePath(QStringLiteral("missing")), QStringLiteral("не найден")},
        {damaged, QStringLiteral("повреждён")},
    };
    for (const auto& [path, problem] : cases) {
        messages.clear();
        chosen = path;
        button("SpeedButton39")->click();
        ASSERT_EQ(messages.size(), 1) << path.toStdString();
        EXPECT_TRUE(messages.first().contains(problem)) << messages.first().toStdString();
        EXPECT_EQ(designBytes(), before) << path.toStdString();
        EXPECT_DOUBLE_EQ(form1->document().TextMmPerPoint, 0.25);
        EXPECT_FALSE(form1->document().LoadingParameters);
    }
}

TEST_F(ParameterCommands, ADesignSavedWithThePreviewDownOpensWithThePreviewDown)
{
    QToolButton* preview = button("SpeedButton35");
    preview->click();
    ASSERT_TRUE(preview->isChecked());
    const QString path = save(QStringLiteral("preview.t80"));
    preview->click();
    ASSERT_FALSE(form2->isVisible());

    chosen = path;
    button("SpeedButton39")->click();
    EXPECT_TRUE(preview->isChecked());
    EXPECT_TRUE(form1->document().PreviewShown);
    EXPECT_TRUE(form2->isVisible());
}

TEST_F(ParameterCommands, CancelledDialogsDoNothing)
{
    const QByteArray before = designBytes();
    chosen.clear();
    button("SpeedButton36")->click();
    button("SpeedButton39")->click();
    EXPECT_EQ(designBytes(), before);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ParameterCommands, TheCommandLineDrawsASavedDesignAsTheDesignerDoes)
{
    changeTheDesign();
    const QString path = save(QStringLiteral("seal.t80"));
    const QString png = dir.filePath(QStringLiteral("seal.png"));
    ASSERT_EQ(runCommandLine({"render", path, "-o", png, "--size", "400"}), 0);

    QImage designer(400, 400, QImage::Format_RGB32);
    ASSERT_EQ(preview(form1->document(), designer, {.create = true}).result, RenderResult::Drawn);
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), designer);
}
