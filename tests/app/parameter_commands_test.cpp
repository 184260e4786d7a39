/*
 * Tests saving and opening design parameter files through the designer, and that a saved file
 * reads back the same in the designer, headless and through the command line. ParameterCommands
 * answers both file dialogs with `chosen` and offers a save helper that returns the name actually
 * written. DesignRoundTrip also switches to the outline page, so that mouse clicks reach the shape
 * editor. Checks compare the bytes parameterFileBytes gives for the document, JSON dumps of it,
 * and a field-by-field diff of two files opened into fresh documents. SpeedButton41 returns to the
 * start-up design, SpeedButton36 saves and SpeedButton39 opens.
 */
#include "cli/command_line.h"
#include "designer_fixture.h"
#include "differing_fields.h"
#include "document/numbers.h"
#include "files/design_json.h"
#include "files/parameter_file.h"
#include "files/stored_controls.h"
#include "named_control.h"
#include "pages/outline/shape_editor_widget.h"
#include "pages/outline/shape_group_widget.h"
#include "pages/raster/ink_colour_widget.h"
#include "pages/raster/sheet_group_widget.h"
#include "qstring_printer.h"
#include "render/renderer.h"
#include "ui/dialogs.h"
#include "ui/up_down_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

using namespace tesmo;

namespace {

// The designer with the file dialogs answered by `chosen`.
class ParameterCommands : public Designer {
protected:
    void SetUp() override
    {
        Designer::SetUp();
        // Both dialogs return `chosen`; when it is empty, they act as cancelled, which
        // CancelledDialogsDoNothing relies on.
        previousResponder = setDialogResponder({.openFile = [this](const QString&) { return chosen; },
                                                .saveFile = [this](const QString&) { return chosen; }});
    }
    void TearDown() override
    {
        setDialogResponder(previousResponder);
        Designer::TearDown();
    }

    // The bytes that the headless writer gives for the current document, computed without touching
    // the disk.
    QByteArray designBytes() { return parameterFileBytes(form1->document()); }
    QLineEdit* scale() { return form1->findChild<QLineEdit*>(QStringLiteral("Edit11")); }
    QCheckBox* autoSize() { return form1->findChild<QCheckBox*>(QStringLiteral("CheckBox13")); }

    // A few changes through the controls, and one of the texts.
    void changeTheDesign()
    {
        // The point is swapped for the locale's decimal point so that the edit reads the number;
        // the document must then hold exactly 0.25.
        scale()->setText(QStringLiteral("0.25").replace('.', QLocale().decimalPoint()));
        ASSERT_DOUBLE_EQ(form1->document().TextMmPerPoint, 0.25);
        // The box is checked at start-up, so this click leaves it unchecked.
        QTest::mouseClick(autoSize(), Qt::LeftButton);
        // A text with non-ASCII characters, set straight into the document.
        form1->document().UpperText->setPlainText(QStringLiteral("ООО «ТЕСМО»"));
    }

    QString save(const QString& name)
    {
        chosen = dir.filePath(name);
        button("SpeedButton36")->click();
        // The name given may lack the suffix; parameterFileName gives the name the save wrote,
        // e.g. "seal" becomes a path ending in "seal.t80".
        return parameterFileName(chosen);
    }

    QTemporaryDir dir;
    QString chosen;
    DialogResponder previousResponder;
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject designFieldsOf(const QString& path)
{
    SealDocument doc;
    QString error;
    // Each file opens into its own fresh document. A failure is reported with the reader's error,
    // but the dump of the unread document is still returned.
    EXPECT_TRUE(openParameterFile(path, doc, &error)) << error.toStdString();
    return QJsonDocument::fromJson(designJson(doc)).object();
}

// Each field in which two parameter files differ, with its two values.
QStringList differingFieldsOfFiles(const QString& first, const QString& second)
{
    return differingFields(designFieldsOf(first), designFieldsOf(second));
}

// The designer on the page "Форма".
class DesignRoundTrip : public ParameterCommands {
protected:
    void SetUp() override
    {
        ParameterCommands::SetUp();
        shape = form1->findChild<ShapeGroupWidget*>(QStringLiteral("GroupBox1"));
        // Found by type alone, taking the first such child.
        ink = form1->findChild<InkColourWidget*>();
        sheet = form1->findChild<SheetGroupWidget*>();
        // The mouse reaches the shape editor only on its page.
        form1->findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"))
            ->setCurrentWidget(shape->parentWidget());
        // Clicks on the shape editor need the window to be exposed on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
    }

    const SealDocument& doc() { return form1->document(); }

    void clickAt(Qt::MouseButton mouseButton, int x, int y)
    {
        // The pointer moves to the point before the click; the editor is looked up afresh for each
        // action.
        QTest::mouseMove(control<ShapeEditor>(shape, "sform"), QPoint(x, y));
        QTest::mouseClick(control<ShapeEditor>(shape, "sform"), mouseButton, {}, QPoint(x, y));
    }

    void open(const QString& path)
    {
        chosen = path;
        // Opening reads the file named by `chosen`.
        button("SpeedButton39")->click();
    }

    // What Edit6 .. Edit9 read.
    QString edits()
    {
        // The four edits are joined into one string, so a mismatch prints all of them at once.
        return QStringList(
                   {control<QLineEdit>(shape, "Edit6")->text(), control<QLineEdit>(shape, "Edit7")->text(),
                    control<QLineEdit>(shape, "Edit8")->text(), control<QLineEdit>(shape, "Edit9")->text()})
            .join(QStringLiteral(" | "));
    }

    // The edits of the first and second size, and their up-downs.
    void expectSizeEditsEnabled(const char* when)
    {
        // Both size edits and their up-downs must be enabled, both after a new design and after
        // opening one.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 control<QLineEdit>(shape, "Edit6"), control<QLineEdit>(shape, "Edit7"),
                 control<UpDown>(shape, "UpDown6"), control<UpDown>(shape, "UpDown7")})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString() << " after " << when;
    }

    // The swatch and the sheet's cross show the ink.
    void expectInkShown(QRgb colour, const char* when)
    {
        // The swatch and both parts of the sheet's cross show the colour in their palette's Window
        // role; rgb() drops alpha before the comparison.
        EXPECT_EQ(control<QFrame>(ink, "Shape3")->palette().color(QPalette::Window).rgb(), colour) << when;
        EXPECT_EQ(control<QWidget>(sheet, "Shape1")->palette().color(QPalette::Window).rgb(), colour) << when;
        EXPECT_EQ(control<QWidget>(sheet, "Shape2")->palette().color(QPalette::Window).rgb(), colour) << when;
    }

    ShapeGroupWidget* shape = nullptr;
    InkColourWidget* ink = nullptr;
    SheetGroupWidget* sheet = nullptr;
};

} // namespace

// The controls that a design file stores are the designer's own: each name
// is one control of its kind, but for CheckBox11, which the designer does not
// have. The buttons that stay down and the panels that show a colour are the
// ones whose stored state a read design shows.
TEST_F(ParameterCommands, EveryStoredControlIsOneControlOfItsKind)
{
    const QStringList buttonsThatStayDown
        = {"BoldButton",    "ItalicButton",  "SpeedButton4",  "SpeedButton5",  "SpeedButton6",
           "SpeedButton7",  "SpeedButton8",  "SpeedButton11", "SpeedButton12", "SpeedButton17",
           "SpeedButton28", "SpeedButton29", "SpeedButton35"};
    const QStringList colourPanels = {"Panel3", "Panel4", "Panel5"};
    // Every stored entry must name exactly one widget of a matching class.
    for (const StoredControl& control : StoredControls) {
        const QString name = QString::fromLatin1(control.name);
        const QList<QWidget*> found = form1->findChildren<QWidget*>(name);
        // CheckBox11 is the one stored name with no widget, and it is skipped.
        if (name == QLatin1String("CheckBox11")) {
            EXPECT_TRUE(found.isEmpty());
            continue;
        }
        ASSERT_EQ(found.size(), 1) << control.name;
        QWidget* widget = found.front();
        switch (control.kind) {
        case StoredKind::Text:
            // A text entry may be either a line edit or a combo box.
            EXPECT_TRUE(qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)) << control.name;
            break;
        case StoredKind::CheckBox:
            EXPECT_TRUE(qobject_cast<QCheckBox*>(widget)) << control.name;
            break;
        case StoredKind::Button: {
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            ASSERT_TRUE(button) << control.name;
            // A button is checkable exactly when it is listed as one that stays down.
            EXPECT_EQ(button->isCheckable(), buttonsThatStayDown.contains(name)) << control.name;
            break;
        }
        case StoredKind::SpinEdit:
            EXPECT_TRUE(qobject_cast<QSpinBox*>(widget)) << control.name;
            break;
        case StoredKind::Panel:
            // A panel is a push button exactly when it is one of the colour panels.
            EXPECT_EQ(qobject_cast<QPushButton*>(widget) != nullptr, colourPanels.contains(name))
                << control.name;
            break;
        case StoredKind::TrackBar:
            EXPECT_TRUE(qobject_cast<QSlider*>(widget)) << control.name;
            break;
        case StoredKind::UpDown:
            EXPECT_TRUE(qobject_cast<UpDown*>(widget)) << control.name;
            break;
        }
    }
}

TEST_F(ParameterCommands, SavingWritesTheHeadlessWritersBytesUnderTheT80Name)
{
    changeTheDesign();
    const QString path = save(QStringLiteral("seal"));
    // Saving under "seal" writes "seal.t80".
    EXPECT_TRUE(path.endsWith(QLatin1String("seal.t80")));
    // The file on disk holds the same bytes that the headless writer gives for the document.
    EXPECT_EQ(fileBytes(path), designBytes());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ParameterCommands, ASavedDesignOpensBackTheSameInTheDesignerAndHeadless)
{
    changeTheDesign();
    const QString path = save(QStringLiteral("seal.t80"));
    const QByteArray saved = designBytes();
    // The JSON is kept as well, so that reading back is also checked field by field.
    const QByteArray savedJson = designJson(form1->document());

    button("SpeedButton41")->click(); // new: back to the start-up design
    ASSERT_NE(designBytes(), saved);
    // The start-up scale is 0.2, shown with the locale's decimal point, and auto-size is checked.
    EXPECT_DOUBLE_EQ(form1->document().TextMmPerPoint, 0.2);
    EXPECT_EQ(scale()->text(), QStringLiteral("0.2").replace('.', QLocale().decimalPoint()));
    EXPECT_TRUE(autoSize()->isChecked());

    chosen = path;
    button("SpeedButton39")->click();
    // Opening restores both the bytes and the JSON, and the controls show the saved values.
    EXPECT_EQ(designBytes(), saved);
    EXPECT_EQ(designJson(form1->document()), savedJson);
    EXPECT_EQ(scale()->text(), QStringLiteral("0.25").replace('.', QLocale().decimalPoint()));
    EXPECT_FALSE(autoSize()->isChecked());

    SealDocument headless;
    QString error;
    // The same file read headless into a fresh document gives the same JSON.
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
    // The menu action N5 gives back the same start-up design as the new button.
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
    // Expected carets: the upper text's 11 + 1 + 9 = 21 characters end at 21, and the empty lower
    // text at 0. The centre text has 29990 + 1 + 20 = 30011 characters, so its caret stops at
    // 30000, after the ninth 'y'.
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
        // Carets are sent to the start, so only the opening can move them.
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
    // The first 3000 bytes of the current design: a cut-short copy of a valid file.
    file.write(before.left(3000));
    file.close();

    // Each case pairs a path with a word that its error text must contain: a missing file and the
    // cut-short one.
    const std::pair<QString, QString> cases[] = {
        {dir.filePath(QStringLiteral("missing")), QStringLiteral("не найден")},
        {damaged, QStringLiteral("повреждён")},
    };
    for (const auto& [path, problem] : cases) {
        // Messages are cleared for each case, so exactly one new message is counted.
        messages.clear();
        chosen = path;
        button("SpeedButton39")->click();
        ASSERT_EQ(messages.size(), 1) << path.toStdString();
        EXPECT_TRUE(messages.first().contains(problem)) << messages.first().toStdString();
        // After a failed open, the design, the scale and LoadingParameters are all as before.
        EXPECT_EQ(designBytes(), before) << path.toStdString();
        EXPECT_DOUBLE_EQ(form1->document().TextMmPerPoint, 0.25);
        EXPECT_FALSE(form1->document().LoadingParameters);
    }
}

TEST_F(ParameterCommands, ADesignSavedWithThePreviewDownOpensWithThePreviewDown)
{
    QToolButton* preview = button("SpeedButton35");
    // The first click shows the preview, so the file is saved with the button down.
    preview->click();
    ASSERT_TRUE(preview->isChecked());
    const QString path = save(QStringLiteral("preview.t80"));
    // A second click hides the preview, so opening the file must bring it back.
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
    // An empty `chosen` cancels both the save and the open dialog.
    chosen.clear();
    button("SpeedButton36")->click();
    button("SpeedButton39")->click();
    EXPECT_EQ(designBytes(), before);
    // The directory stays empty: the cancelled save wrote nothing.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ParameterCommands, TheCommandLineDrawsASavedDesignAsTheDesignerDoes)
{
    changeTheDesign();
    const QString path = save(QStringLiteral("seal.t80"));
    const QString png = dir.filePath(QStringLiteral("seal.png"));
    // The command line renders the saved file into a 400-pixel PNG.
    ASSERT_EQ(runCommandLine({"render", path, "-o", png, "--size", "400"}), 0);

    QImage designer(400, 400, QImage::Format_RGB32);
    // The designer's own preview draws the document into a 400×400 image for comparison.
    ASSERT_EQ(preview(form1->document(), designer, {.create = true}).result, RenderResult::Drawn);
    // The PNG is converted to the designer image's format, so that pixels are compared and not
    // formats.
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), designer);
}

// The open dialog itself: a name typed without ".t80" opens the file that
// saving under that name wrote.
TEST_F(ParameterCommands, TheOpenDialogTakesANameTypedWithoutTheSuffix)
{
    changeTheDesign();
    save(QStringLiteral("design1"));
    const QByteArray saved = designBytes();
    button("SpeedButton41")->click();
    ASSERT_NE(designBytes(), saved);

    // An empty responder lets the real file dialog show.
    setDialogResponder({});
    // The zero-delay timer runs inside the dialog's modal loop, once the dialog is the active
    // modal widget.
    QTimer::singleShot(0, [this] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no open dialog";
            return;
        }
        dialog->setDirectory(dir.path());
        // Should the dialog refuse the name, its warning and then the dialog are closed.
        QTimer::singleShot(0, [] {
            // This inner timer runs after the Return key press. It rejects up to two modal
            // dialogs, a warning and then the file dialog, and does nothing if the dialog has
            // already accepted.
            for (int open = 0; open < 2; ++open)
                if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    modal->reject();
        });
        // The name field of the widget-based file dialog, found by its object name.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTest::keyClicks(name, QStringLiteral("design1"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    button("SpeedButton39")->click();
    EXPECT_EQ(designBytes(), saved);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Designs of every outline kind made with the designer's own controls, saved,
// opened and saved again: the design shows as it was made, and the second
// file holds the same bytes as the first.
TEST_F(DesignRoundTrip, EveryOutlineKindOpensAsMadeAndSavesBackTheSameBytes)
{
    struct Case {
        const char* kind;
        std::function<void()> make;
        int shownCount; // spinedit2: the corner count, or the polyline's selected segment
        const char* countCaption;
    };
    const Case cases[] = {
        {"polyline",
         [this] {
             // Five clicks and then a right click at the last point make four finished segments;
             // the spin box then selects segment 2.
             QTest::mouseClick(control<QToolButton>(shape, "SpeedButton4"), Qt::LeftButton);
             for (const QPoint p :
                  {QPoint(20, 20), QPoint(120, 30), QPoint(100, 130), QPoint(40, 110), QPoint(30, 60)})
                 clickAt(Qt::LeftButton, p.x(), p.y());
             clickAt(Qt::RightButton, 30, 60); // four segments, finished
             control<QSpinBox>(shape, "spinedit2")->setValue(2);
         },
         2, "Номер линии"},
        {"hexagon",
         [this] {
             QTest::mouseClick(control<QToolButton>(shape, "SpeedButton5"), Qt::LeftButton);
             control<QSpinBox>(shape, "spinedit2")->setValue(6);
             clickAt(Qt::LeftButton, 100, 40);
         },
         6, "Кол-во углов"},
        {"ellipse",
         [this] {
             QTest::mouseClick(control<QToolButton>(shape, "SpeedButton6"), Qt::LeftButton);
             clickAt(Qt::LeftButton, 130, 100);
             // Sets the ellipse's second size to 12.5, written in the designer's number format.
             control<QLineEdit>(shape, "Edit7")->setText(formatNumber(12.5));
         },
         3, nullptr},
        // The hidden end-point edits keep the polyline's last texts.
        {"circle after a polyline",
         [this] {
             QTest::mouseClick(control<QToolButton>(shape, "SpeedButton4"), Qt::LeftButton);
             clickAt(Qt::LeftButton, 20, 20);
             clickAt(Qt::LeftButton, 120, 30);
             clickAt(Qt::RightButton, 120, 30);
             // Segment 1's end-point edits get values before the switch to the circle; these texts
             // must survive the round trip.
             control<QSpinBox>(shape, "spinedit2")->setValue(1);
             control<QLineEdit>(shape, "Edit8")->setText(formatNumber(1.5));
             control<QLineEdit>(shape, "Edit9")->setText(QStringLiteral("0"));
             QTest::mouseClick(control<QToolButton>(shape, "SpeedButton7"), Qt::LeftButton);
             clickAt(Qt::LeftButton, 60, 110);
         },
         1, nullptr},
        {"rectangle",
         [this] {
             QTest::mouseClick(control<QToolButton>(shape, "SpeedButton8"), Qt::LeftButton);
             clickAt(Qt::LeftButton, 140, 110);
         },
         3, nullptr},
    };
    // One ink colour, set through the three sliders, is saved with every case.
    constexpr QRgb Ink = qRgb(200, 30, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each case starts from the start-up design; the circle case draws its own polyline first.
        button("SpeedButton41")->click();
        c.make();
        control<QSlider>(ink, "TrackBar2")->setValue(qRed(Ink));
        control<QSlider>(ink, "TrackBar3")->setValue(qGreen(Ink));
        control<QSlider>(ink, "TrackBar4")->setValue(qBlue(Ink));
        // What the edits show and the outline kind before saving, for comparison after opening.
        const QString made = edits();
        const OutlineShape kind = doc().OutlineKind;
        const QString first = save(QString::fromUtf8(c.kind) + QStringLiteral(".t80"));

        button("SpeedButton41")->click();
        // After a new design, the size controls are enabled and the ink is black.
        expectSizeEditsEnabled("new");
        expectInkShown(qRgb(0, 0, 0), "new");

        open(first);
        ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        EXPECT_EQ(doc().OutlineKind, kind);
        EXPECT_FALSE(doc().LoadingParameters);
        EXPECT_EQ(edits(), made);
        // CornerCount must come back as the case's count. For the ellipse and the rectangle this
        // is 3, a value that those cases never set.
        EXPECT_EQ(doc().CornerCount, c.shownCount);
        // Only the polyline and hexagon cases check the spin box's value and its caption.
        if (c.countCaption != nullptr) {
            EXPECT_EQ(control<QSpinBox>(shape, "spinedit2")->value(), c.shownCount);
            EXPECT_EQ(control<QLabel>(shape, "label3")->text(), QString::fromUtf8(c.countCaption));
        }
        expectSizeEditsEnabled("opening");
        expectInkShown(Ink, "opening");

        const QString second = save(QString::fromUtf8(c.kind) + QStringLiteral(" again.t80"));
        // The second save must repeat the first file's bytes; the field diff names any fields that
        // differ.
        EXPECT_EQ(fileBytes(second), fileBytes(first));
        const QStringList fields = differingFieldsOfFiles(first, second);
        EXPECT_TRUE(fields.isEmpty()) << fields.join('\n').toStdString();
    }
}
