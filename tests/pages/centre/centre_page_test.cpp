/*
 * Drives the main window offscreen on its "Центр" page and checks that the page's controls show,
 * and write into, only the picture slot that is currently shown. Tests reach controls by object
 * name and read or change the window's document directly. The fixture installs a message sink in
 * its constructor and puts the previous one back in its destructor. Tests that open files or pick
 * colours swap in a dialog responder the same way and restore it at their end. The last test
 * builds its own windows to check where the starting picture comes from.
 */
#include "app/main_window.h"
#include "canvas/picture_mask.h"
#include "document/builtin_pictures.h"
#include "document/numbers.h"
#include "named_control.h"
#include "pages/centre/centre_page.h"
#include "pages/centre/centre_pictures_widget.h"
#include "qstring_printer.h"
#include "render/centre_picture_halftone.h"
#include "ui/colour_panel.h"
#include "ui/dialogs.h"
#include "ui/message_boxes.h"
#include "ui/up_down_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tesmo {
namespace {

// QImage equality also compares formats, so a 1-bit mask and a label's pixmap image are both
// converted before their pixels are compared.
QImage asRgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The main window offscreen, on the page "Центр", with message boxes caught.
class CentrePageTest : public ::testing::Test {
protected:
    // The sink is in place before the window is shown, so a message raised while showing is caught
    // too. The tab switch puts the page's controls on screen, which clicking and layout need.
    CentrePageTest()
    {
        previousSink_ = setMessageSink([this](MessageKind, const QString& text) { messages << text; });
        window.show();
        window.findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"))->setCurrentWidget(page());
    }
    // The sink's lambda captures this fixture, so it must not outlive the fixture and append to a
    // destroyed list.
    ~CentrePageTest() override { setMessageSink(previousSink_); }

    // Unlike the free control() in named_control.h, this does not throw: a missing name is
    // recorded as a non-fatal failure and nullptr is returned.
    template <class T> T* control(const char* name)
    {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QWidget* page() { return window.findChild<CentrePage*>(); }
    // Returned by reference, so a test can set slot values directly and see what the controls
    // wrote.
    SealDocument& doc() { return window.document(); }

    // Replaces an edit's whole text by typing, as the user would.
    void type(const char* editName, const QString& text)
    {
        // Selecting everything first makes the typed keys replace the old text. Each key fires the
        // edit's handlers, so they see every intermediate text ("-", then "-1").
        QLineEdit* edit = control<QLineEdit>(editName);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Clicks a check box on its tick mark, once the page has laid out what was just shown.
    void clickBox(const char* name)
    {
        // A box shown by the previous step may not be laid out yet; without this its height, and
        // so the click point, could be stale.
        QApplication::processEvents();
        QCheckBox* box = control<QCheckBox>(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    // One slot edit stands for all the slot controls. Visibility is taken relative to the page, so
    // it does not depend on the window itself being visible.
    bool slotControlsShown() { return control<QLineEdit>("LabeledEdit11")->isVisibleTo(page()); }

    // Texts of every message box raised while the fixture lives, in the order they were raised.
    QStringList messages;
    TForm1 window;

private:
    MessageSink previousSink_;
};

TEST_F(CentrePageTest, StartsOnSlotOneWithItsValues)
{
    // The up-down's position 5 goes with slot 1. In these tests its Previous button moves to slot
    // 2 and Next moves back.
    EXPECT_EQ(control<UpDown>("UpDown32")->position(), 5);
    EXPECT_EQ(doc().CurrentPicture, 1);
    EXPECT_EQ(control<QCheckBox>("CheckBox12")->text(), QStringLiteral("Рисунок 1 в центре"));
    EXPECT_TRUE(control<QCheckBox>("CheckBox12")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("CheckBox13")->isChecked());
    EXPECT_EQ(control<QLineEdit>("LabeledEdit11")->text(), QStringLiteral("90"));
    // formatNumber gives the expected text in the running locale's decimal form.
    EXPECT_EQ(control<QLineEdit>("LabeledEdit13")->text(), formatNumber(0.3));
    EXPECT_EQ(control<QLineEdit>("LabeledEdit16")->text(), formatNumber(0.1));
    EXPECT_EQ(control<QSlider>("TrackBar1")->value(), 127);
    EXPECT_TRUE(slotControlsShown());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CentrePageTest, SwitchingSlotsShowsEachSlotsOwnValues)
{
    QImage otherMask(30, 20, QImage::Format_RGB32);
    otherMask.fill(Qt::black);
    CentrePicture& second = doc().picture(2);
    second.PictureAutoSize = false;
    second.PictureWidthPct = 50;
    second.PictureHeightPct = 60;
    second.PictureOffsetXMm = 1.5;
    second.PictureOffsetYMm = -2.0;
    // Colours keep red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
    second.PictureColour = 0x0000FF; // red
    second.PictureMask = otherMask;

    control<UpDown>("UpDown32")->click(UpDown::Previous);
    EXPECT_EQ(doc().CurrentPicture, 2);
    EXPECT_EQ(control<QCheckBox>("CheckBox12")->text(), QStringLiteral("Рисунок 2 в центре"));
    EXPECT_FALSE(control<QCheckBox>("CheckBox12")->isChecked());
    EXPECT_FALSE(slotControlsShown()) << "slot 2 is off";
    EXPECT_FALSE(control<QCheckBox>("CheckBox13")->isChecked());
    EXPECT_EQ(control<QLineEdit>("LabeledEdit11")->text(), QStringLiteral("50"));
    EXPECT_EQ(control<QLineEdit>("LabeledEdit12")->text(), QStringLiteral("60"));
    EXPECT_EQ(control<QLineEdit>("LabeledEdit15")->text(), formatNumber(1.5));
    EXPECT_EQ(control<QLineEdit>("LabeledEdit14")->text(), formatNumber(-2.0));
    EXPECT_EQ(panelColour(control<QPushButton>("Panel5")), 0x0000FFu);
    // The panel's text is expected in cyan, (0, 255, 255), which is the channel-by-channel inverse
    // of its red.
    EXPECT_EQ(control<QPushButton>("Panel5")->palette().color(QPalette::ButtonText), QColor(0, 255, 255));
    EXPECT_EQ(asRgb(control<QLabel>("Image4")->pixmap().toImage()), otherMask);

    // Showing wrote the values back through the handlers: nothing moved.
    EXPECT_EQ(second.PictureWidthPct, 50);
    EXPECT_EQ(second.PictureOffsetYMm, -2.0);
    // Showing slot 2 unticked its box, and that write left the field false instead of toggling it.
    EXPECT_FALSE(second.PictureEnabled);
    EXPECT_TRUE(doc().picture(1).PictureEnabled);
    EXPECT_EQ(doc().picture(1).PictureWidthPct, 90);

    control<UpDown>("UpDown32")->click(UpDown::Next);
    EXPECT_EQ(doc().CurrentPicture, 1);
    EXPECT_TRUE(slotControlsShown());
    EXPECT_EQ(control<QLineEdit>("LabeledEdit11")->text(), QStringLiteral("90"));
    // A whole number is shown without a decimal part.
    EXPECT_EQ(control<QLineEdit>("LabeledEdit14")->text(), QStringLiteral("0"));
    EXPECT_EQ(panelColour(control<QPushButton>("Panel5")), 0u);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CentrePageTest, ControlsWriteIntoTheShownSlot)
{
    // The width is set before switching, so the arrow step below starts from a base that differs
    // from slot 1's 90.
    doc().picture(2).PictureWidthPct = 50;
    control<UpDown>("UpDown32")->click(UpDown::Previous);

    clickBox("CheckBox12");
    EXPECT_TRUE(doc().picture(2).PictureEnabled);
    EXPECT_TRUE(slotControlsShown());

    // The arrows count on from the number shown for this slot.
    control<UpDown>("UpDown27")->click(UpDown::Next);
    EXPECT_EQ(control<QLineEdit>("LabeledEdit11")->text(), QStringLiteral("51"));
    EXPECT_EQ(doc().picture(2).PictureWidthPct, 51);

    type("LabeledEdit12", QStringLiteral("75"));
    type("LabeledEdit15", QStringLiteral("-3"));
    // This click toggles slot 2's auto size, which ends up false.
    clickBox("CheckBox13");
    EXPECT_EQ(doc().picture(2).PictureHeightPct, 75);
    EXPECT_EQ(doc().picture(2).PictureOffsetXMm, -3.0);
    EXPECT_FALSE(doc().picture(2).PictureAutoSize);

    // All of slot 1's defaults survive the edits made while slot 2 was shown.
    const CentrePicture& first = doc().picture(1);
    EXPECT_EQ(first.PictureWidthPct, 90);
    EXPECT_EQ(first.PictureHeightPct, 90);
    EXPECT_EQ(first.PictureOffsetXMm, 0.0);
    EXPECT_TRUE(first.PictureAutoSize);
}

TEST_F(CentrePageTest, NegativeLengthsAreStoredAndShownAsZero)
{
    struct Case {
        const char* edit;
        // A pointer to a member lets one loop check each edit against its own document field.
        double SealDocument::*field;
    } cases[] = {
        {"LabeledEdit17", &SealDocument::CentreLineSpacingMm},
        {"LabeledEdit16", &SealDocument::CentreCharSpacingMm},
        {"LabeledEdit13", &SealDocument::OutlineLineThicknessMm},
    };
    for (const Case& c : cases) {
        // Both spacings are read afresh in each pass, because an earlier pass may have set one of
        // them to 0.
        const double charSpacing = doc().CentreCharSpacingMm, lineSpacing = doc().CentreLineSpacingMm;
        type(c.edit, QStringLiteral("-1"));
        EXPECT_EQ(doc().*c.field, 0.0) << c.edit;
        // The field was already clamped while typing; the edit's text changes to "0" only on
        // Return.
        QTest::keyClick(control<QLineEdit>(c.edit), Qt::Key_Return); // shown once the user has finished
        EXPECT_EQ(control<QLineEdit>(c.edit)->text(), QStringLiteral("0")) << c.edit;
        // The other spacing is left alone.
        if (c.field != &SealDocument::CentreCharSpacingMm) {
            EXPECT_EQ(doc().CentreCharSpacingMm, charSpacing) << c.edit;
        }
        if (c.field != &SealDocument::CentreLineSpacingMm) {
            EXPECT_EQ(doc().CentreLineSpacingMm, lineSpacing) << c.edit;
        }
    }

    // A decimal typed digit by digit is not rewritten under the cursor.
    type("LabeledEdit13", QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("5"));
    // The intermediate text "0" plus the decimal point is left as typed, and the last digit makes
    // 0.5.
    EXPECT_EQ(doc().OutlineLineThicknessMm, 0.5);
    EXPECT_EQ(control<QLineEdit>("LabeledEdit13")->text(), formatNumber(0.5));
}

TEST_F(CentrePageTest, CharacterProportionsBelowOneAreStoredAsOne)
{
    type("LabeledEdit9", QStringLiteral("-5"));
    type("LabeledEdit10", QStringLiteral("0"));
    // Both percentages are clamped to 1 in the document, while the edits keep their text.
    EXPECT_EQ(doc().CentreCharWidthPct, 1);
    EXPECT_EQ(doc().CentreCharHeightPct, 1);
    EXPECT_EQ(control<QLineEdit>("LabeledEdit9")->text(), QStringLiteral("-5"))
        << "the box keeps what was typed";
    // 250 is stored unchanged, so the clamp works only from below.
    type("LabeledEdit10", QStringLiteral("250"));
    EXPECT_EQ(doc().CentreCharHeightPct, 250);
}

TEST_F(CentrePageTest, ArrowsStepByATenth)
{
    struct Case {
        const char* upDown;
        const char* edit;
        double start;
        UpDown::Button button;
        double expected;
    } cases[] = {
        {"UpDown29", "LabeledEdit13", 0.05, UpDown::Previous, 0.0}, // lengths stop at 0
        {"UpDown29", "LabeledEdit13", 0.3, UpDown::Next, 0.4},
        {"UpDown33", "LabeledEdit16", 0.05, UpDown::Previous, 0.0},
        {"UpDown34", "LabeledEdit17", 1.0, UpDown::Previous, 0.9},
        {"UpDown30", "LabeledEdit14", 0.0, UpDown::Previous, -0.1}, // offsets may go negative
        {"UpDown31", "LabeledEdit15", -0.3, UpDown::Next, -0.2},
    };
    for (const Case& c : cases) {
        // setText fires the handlers, so the document holds the start value before the arrow steps
        // from the edit's text.
        control<QLineEdit>(c.edit)->setText(formatNumber(c.start));
        control<UpDown>(c.upDown)->click(c.button);
        EXPECT_EQ(control<QLineEdit>(c.edit)->text(), formatNumber(c.expected))
            << c.upDown << " from " << c.start;
    }
    // The arrows also wrote the document. DOUBLE_EQ allows for tenths that are not exact in
    // binary: -0.3 + 0.1 differs from -0.2 in its last bits.
    EXPECT_DOUBLE_EQ(doc().picture(1).PictureOffsetXMm, -0.2);
    EXPECT_DOUBLE_EQ(doc().CentreLineSpacingMm, 0.9);
}

TEST_F(CentrePageTest, TextThatIsNotANumberIsReportedAndChangesNothing)
{
    doc().picture(1).PictureOffsetYMm = 1.0;
    const QStringList texts{QStringLiteral("1x"), QStringLiteral("abc")};
    for (const QString& text : texts) {
        messages.clear();
        control<QLineEdit>("LabeledEdit14")->setText(text);
        control<QLineEdit>("LabeledEdit11")->setText(text);
        // Each rejected text raises one message per edit. "1x" is refused as a whole, not read as
        // 1.
        EXPECT_EQ(messages.size(), 2) << text.toStdString();
    }
    EXPECT_EQ(doc().picture(1).PictureOffsetYMm, 1.0);
    EXPECT_EQ(doc().picture(1).PictureWidthPct, 90);
}

TEST_F(CentrePageTest, OpeningAPictureMakesItTheShownSlotsMask)
{
    // Grey 100 is dark enough at the start brightness (threshold 128), grey 200 is not.
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(qRgb(200, 200, 200));
    picture.setPixel(3, 4, qRgb(100, 100, 100));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.bmp"));
    ASSERT_TRUE(picture.save(path));
    // Kept so the cancelled open can be shown to leave the mask unchanged.
    const QImage startMask = doc().picture(1).PictureMask;

    QString answer; // the file the open dialog returns; empty for cancel
    // The responder's second member answers the file dialog; its first, for colours, stays empty
    // here.
    const DialogResponder previous = setDialogResponder({{}, [&](const QString&) { return answer; }});
    auto open = [&](const QString& file) {
        answer = file;
        QTest::mouseClick(control<QPushButton>("SpeedButton16"), Qt::LeftButton);
    };

    // Set before opening, so the load can record it as the slot's load colour.
    doc().picture(1).PictureColour = 0x00FF00;
    open(QString());
    EXPECT_EQ(doc().picture(1).PictureMask, startMask) << "cancelled";
    EXPECT_EQ(doc().picture(1).PictureLoadColour, 0u) << "cancelled";

    open(path);
    const QImage mask = doc().picture(1).PictureMask;
    EXPECT_EQ(mask.size(), QSize(30, 20));
    EXPECT_EQ(mask.depth(), 1);
    // The slider starts at 127, and the expected mask uses threshold 128. At slider 0 the expected
    // mask below uses 255.
    EXPECT_EQ(asRgb(mask), asRgb(uncolor(picture, 128, 0)));
    EXPECT_EQ(doc().picture(1).PictureLoadColour, 0x00FF00u);
    EXPECT_EQ(asRgb(control<QLabel>("Image4")->pixmap().toImage()), asRgb(mask));
    // Only the shown slot takes the opened file.
    EXPECT_EQ(asRgb(doc().picture(2).PictureMask), asRgb(builtinCentrePicture()))
        << "other slots keep theirs";

    // A brightness of 0 makes every pixel ink.
    control<QSlider>("TrackBar1")->setValue(0);
    open(path);
    EXPECT_EQ(asRgb(doc().picture(1).PictureMask), asRgb(uncolor(picture, 255, 0)));
    EXPECT_TRUE(messages.isEmpty());

    // A file that cannot be read is reported and leaves the mask alone.
    open(dir.filePath(QStringLiteral("missing.bmp")));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(asRgb(doc().picture(1).PictureMask), asRgb(uncolor(picture, 255, 0)));
    // Restored so that later tests get the previous responder back.
    setDialogResponder(previous);
}

// With "Полутон" a picture is opened as the halftone of the screen in the
// edits, made for the shown slot; a raster too coarse for the screen is
// reported and keeps the mask.
TEST_F(CentrePageTest, OpeningAPictureAsHalftone)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(qRgb(128, 128, 128));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grey.bmp"));
    ASSERT_TRUE(picture.save(path));
    const DialogResponder previous = setDialogResponder({{}, [&](const QString&) { return path; }});
    const QImage startMask = doc().picture(1).PictureMask;

    // Ticking the box makes the next open a halftone, using the lines and angle typed below.
    clickBox("HalftoneBox");
    type("HalftoneLinesEdit", QStringLiteral("100"));
    type("HalftoneAngleEdit", QStringLiteral("15"));
    QTest::mouseClick(control<QPushButton>("SpeedButton16"), Qt::LeftButton);
    // The check relies on the document's default raster resolution.
    ASSERT_EQ(messages.size(), 1) << "1000 pixels hold no more than 62 lines per cm";
    EXPECT_TRUE(messages.first().contains(QStringLiteral("не больше 62 лин/см")))
        << messages.first().toStdString();
    EXPECT_EQ(doc().picture(1).PictureMask, startMask);

    messages.clear();
    // A finer raster lets 100 lines per cm through, and the expected mask is made by the same
    // halftone call for slot 1.
    doc().RasterResolutionPx = 2800;
    QTest::mouseClick(control<QPushButton>("SpeedButton16"), Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(asRgb(doc().picture(1).PictureMask),
              asRgb(centrePictureHalftone(doc(), 1, picture, {100.0, 15.0})));
    setDialogResponder(previous);
}

TEST_F(CentrePageTest, ChoosingAColourPaintsTheShownSlot)
{
    std::optional<Colour> answer; // the colour dialog's answer; nothing for cancel
    // Only the colour member is set: an empty optional stands for a cancelled dialog.
    const DialogResponder previous = setDialogResponder({[&](Colour) { return answer; }, {}});
    control<UpDown>("UpDown32")->click(UpDown::Previous); // slot 2
    clickBox("CheckBox12");
    // The panel has to be shown and laid out before it can be clicked.
    QApplication::processEvents();

    answer = 0xFF0000; // blue
    QTest::mouseClick(control<QPushButton>("Panel5"), Qt::LeftButton);
    EXPECT_EQ(doc().picture(2).PictureColour, 0xFF0000u);
    EXPECT_EQ(panelColour(control<QPushButton>("Panel5")), 0xFF0000u);
    // Slot 1 keeps its black.
    EXPECT_EQ(doc().picture(1).PictureColour, 0u);

    answer.reset();
    QTest::mouseClick(control<QPushButton>("Panel5"), Qt::LeftButton);
    EXPECT_EQ(doc().picture(2).PictureColour, 0xFF0000u) << "cancelled";
    setDialogResponder(previous);
}

} // namespace
} // namespace tesmo

namespace tesmo {
namespace {

TEST(CentreStartPicture, ComesFromTheCurrentDirectoryIfThere)
{
    // The mask is taken at threshold 128, so each pixel counts as ink or paper, as the two colours
    // below check.
    QImage picture(40, 24, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < 40; ++x)
        picture.setPixel(x, 10, qRgb(120, 250, 250)); // dark enough in red at threshold 128
    picture.setPixel(5, 5, qRgb(129, 129, 129));      // not dark enough

    struct Case {
        const char* what;
        bool withFile;
        QImage expected;
    } cases[] = {
        {"with rusgerb.bmp", true, uncolor(picture, 128, 0)},
        {"without it", false, builtinCentrePicture()},
    };
    // The window reads the file while it is built, so the working directory is changed for its
    // construction only.
    const QString previousDir = QDir::currentPath();
    for (const Case& c : cases) {
        QTemporaryDir dir;
        if (c.withFile) {
            ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("rusgerb.bmp"))));
        }
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        TForm1 window;
        // Restored at once, so each temporary directory can be removed at the end of its pass and
        // later tests run in the usual directory.
        QDir::setCurrent(previousDir);

        const SealDocument& doc = window.document();
        for (int i = 1; i <= CentrePictureCount; ++i) {
            EXPECT_EQ(asRgb(doc.picture(i).PictureMask), asRgb(c.expected)) << c.what << ", slot " << i;
            // Every slot gets the same mask, but only slot 1 starts enabled.
            EXPECT_EQ(doc.picture(i).PictureEnabled, i == 1) << c.what << ", slot " << i;
        }
        const QLabel* image4 = window.findChild<QLabel*>(QStringLiteral("Image4"));
        // The label shows slot 1's starting mask.
        EXPECT_EQ(asRgb(image4->pixmap().toImage()), asRgb(c.expected)) << c.what;
    }
}

} // namespace
} // namespace tesmo
