/*
 * Tests the frame group box of the main window by driving its width edits, picture count, arrows,
 * check boxes, colour panel and picture button, and checking SealDocument after each action. SetUp
 * sends message boxes into a list through setMessageSink. Tests answer dialogs through
 * setDialogResponder. TearDown destroys the window before resetting the responder and restoring
 * the previous sink. The refresh timers are stopped after construction, and refreshRequested stops
 * them again after each reading. A true result therefore belongs to the step just made.
 */
#include "app/main_window.h"
#include "document/numbers.h"
#include "named_control.h"
#include "pages/outline/frame_group_widget.h"
#include "ui/colour_panel.h"
#include "ui/dialogs.h"
#include "ui/message_boxes.h"
#include "ui/up_down_widget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace tesmo;

namespace {

// Converts the panel's button-text palette colour with fromQRgb, so it compares directly with
// Colour values such as 0xFFFFFF.
Colour captionColour(const QPushButton* panel)
{
    return fromQRgb(panel->palette().color(QPalette::ButtonText).rgb());
}

class FrameGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the text of each message is kept; the sink in place before is saved for TearDown.
        previousSink_ = setMessageSink([this](MessageKind, const QString& text) { messages << text; });
        window = std::make_unique<TForm1>();
        frame = window->findChild<FrameGroupWidget*>(QStringLiteral("GroupBox2"));
        ASSERT_NE(frame, nullptr);
        // With both timers stopped here, an active timer1 later can only come from an action in
        // the test.
        stopRefresh();
    }

    void TearDown() override
    {
        // The window goes first, then the responder is emptied and the earlier sink is put back
        // for the following tests.
        window.reset();
        setDialogResponder({});
        setMessageSink(previousSink_);
    }

    SealDocument& doc() { return window->document(); }

    void stopRefresh()
    {
        window->refreshCycle().timer1().stop();
        window->refreshCycle().timer2().stop();
    }

    // Reads only timer1, then stops both timers. Each call consumes the request, so a second call
    // with no action in between returns false.
    bool refreshRequested()
    {
        const bool requested = window->refreshCycle().timer1().isActive();
        stopRefresh();
        return requested;
    }

    // The fixture owns the window. frame points into it, found by the object name GroupBox2.
    std::unique_ptr<TForm1> window;
    FrameGroupWidget* frame = nullptr;
    QStringList messages;

private:
    MessageSink previousSink_;
};

} // namespace

TEST_F(FrameGroupTest, StartsWithTheDefaultFrame)
{
    EXPECT_EQ(frame->title(), QStringLiteral("Параметры рамки"));
    EXPECT_EQ(control<QLineEdit>(frame, "Edit1")->text(), formatNumber(0.4));
    EXPECT_EQ(control<QLineEdit>(frame, "Edit2")->text(), formatNumber(0.2));
    EXPECT_EQ(control<QLineEdit>(frame, "Edit3")->text(), formatNumber(0.4));
    EXPECT_EQ(control<QLineEdit>(frame, "Edit4")->text(), formatNumber(1.5));
    EXPECT_EQ(control<QLineEdit>(frame, "Edit5")->text(), QStringLiteral("40"));
    EXPECT_EQ(control<UpDown>(frame, "UpDown5")->position(), 40);
    // The default frame colour is 0 and its caption is the inverse, 0xFFFFFF.
    EXPECT_EQ(panelColour(control<QPushButton>(frame, "Panel3")), 0u);
    EXPECT_EQ(captionColour(control<QPushButton>(frame, "Panel3")), 0xFFFFFFu);
    EXPECT_EQ(control<QPushButton>(frame, "Panel3")->text(), QStringLiteral("Выбрать"));
    EXPECT_TRUE(control<QCheckBox>(frame, "CheckBox2")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(frame, "CheckBox7")->isChecked());
    // isVisibleTo(frame) answers without the window being shown. Panel2 is shown and Panel1 hidden
    // while FrameFromPictures is false.
    EXPECT_TRUE(control<QWidget>(frame, "Panel2")->isVisibleTo(frame));
    EXPECT_FALSE(control<QWidget>(frame, "Panel1")->isVisibleTo(frame));
    EXPECT_EQ(doc().FramePictureSettings.ThicknessMm, 1.5);
    EXPECT_EQ(doc().FramePictureSettings.Count, 40);
    EXPECT_EQ(doc().FrameLine1Mm, 0.4);
    // The sample shows line 1 on top (rows 0..12) and line 2 below (rows 25..30).
    const QImage sample = control<QLabel>(frame, "Image2")->pixmap().toImage();
    EXPECT_EQ(sample.size(), QSize(81, 31));
    // Setting the alpha byte makes the read pixel comparable with an opaque qRgb, whatever alpha
    // the sample stores.
    EXPECT_EQ(sample.pixel(40, 6) | 0xFF000000u, qRgb(0, 0, 0));
    EXPECT_EQ(sample.pixel(40, 18) | 0xFF000000u, qRgb(255, 255, 255));
    EXPECT_EQ(sample.pixel(40, 28) | 0xFF000000u, qRgb(0, 0, 0));
}

// Each case reads its own field through a std::function, because the fields live at different
// depths of SealDocument.
TEST_F(FrameGroupTest, WidthEditsStoreTheirNumberAndNegativesAsZero)
{
    struct Case {
        const char* edit;
        const char* text;
        std::function<double(const SealDocument&)> field;
        double stored;
    };
    // "1e-1" is accepted in exponent form as 0.1. Every negative width is stored as 0.0 rather
    // than reported.
    const Case cases[] = {
        {"Edit1", "0.7", [](const SealDocument& d) { return d.FrameLine1Mm; }, 0.7},
        {"Edit1", "-1", [](const SealDocument& d) { return d.FrameLine1Mm; }, 0.0},
        {"Edit2", "1e-1", [](const SealDocument& d) { return d.FrameLine2Mm; }, 0.1},
        {"Edit3", "-0.5", [](const SealDocument& d) { return d.FrameGapMm; }, 0.0},
        {"Edit4", "2.5", [](const SealDocument& d) { return d.FramePictureSettings.ThicknessMm; }, 2.5},
        {"Edit4", "-2", [](const SealDocument& d) { return d.FramePictureSettings.ThicknessMm; }, 0.0},
    };
    for (const Case& c : cases) {
        auto* edit = frame->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        edit->setText(QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(c.field(doc()), c.stored) << c.edit << " " << c.text;
        // Each accepted edit requests a refresh, and reading it here clears the request for the
        // next case.
        EXPECT_TRUE(refreshRequested()) << c.edit;
    }
    // No case may raise a message, the clamped negatives included.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FrameGroupTest, ATextThatIsNoNumberShowsTheErrorAndKeepsTheValue)
{
    // selectAll followed by keyClicks replaces the text key by key, as a user types it.
    control<QLineEdit>(frame, "Edit1")->selectAll();
    QTest::keyClicks(control<QLineEdit>(frame, "Edit1"), QStringLiteral("x"));
    EXPECT_TRUE(messages.isEmpty()) << "no box while the user types";
    // Return ends the editing, and only then is the non-number reported. FrameLine1Mm keeps its
    // 0.4.
    QTest::keyClick(control<QLineEdit>(frame, "Edit1"), Qt::Key_Return);
    EXPECT_EQ(messages.size(), 1) << "one box once the user has finished";
    EXPECT_EQ(doc().FrameLine1Mm, 0.4);
    messages.clear();
    // Set by code rather than typed, the count text is checked at once. A fraction is refused and
    // the count keeps 40.
    control<QLineEdit>(frame, "Edit5")->setText(QStringLiteral("1.5"));
    EXPECT_EQ(messages.size(), 1) << "a count must be whole";
    EXPECT_EQ(doc().FramePictureSettings.Count, 40);
}

// Each case sets the text, then presses one arrow of UpDown2. 0.05 − 0.1 would be −0.05 and is
// stored as 0. −0.3 steps from its absolute value 0.3 up to 0.4.
TEST_F(FrameGroupTest, ArrowsStepTheWidthsByATenthNeverBelowZero)
{
    struct Case {
        const char* text;
        UpDown::Button button;
        double stored;
    };
    const Case cases[] = {
        {"0.4", UpDown::Next, 0.5},
        {"0.4", UpDown::Previous, 0.3},
        {"0.05", UpDown::Previous, 0.0},
        {"-0.3", UpDown::Next, 0.4}, // from the absolute value
    };
    for (const Case& c : cases) {
        control<QLineEdit>(frame, "Edit2")->setText(QString::fromLatin1(c.text));
        control<UpDown>(frame, "UpDown2")->click(c.button);
        EXPECT_EQ(control<QLineEdit>(frame, "Edit2")->text(), formatNumber(c.stored)) << c.text;
        EXPECT_DOUBLE_EQ(doc().FrameLine2Mm, c.stored) << c.text;
    }
    // The thickness arrows use the same 0.1 step: 1.5 becomes 1.6.
    control<QLineEdit>(frame, "Edit4")->setText(QStringLiteral("1.5"));
    control<UpDown>(frame, "UpDown4")->click(UpDown::Next);
    EXPECT_DOUBLE_EQ(doc().FramePictureSettings.ThicknessMm, 1.6);
}

TEST_F(FrameGroupTest, PictureCountRunsFromOneToAThousandWithoutSeparators)
{
    // 0 is raised to the lower limit 1 without a message.
    control<QLineEdit>(frame, "Edit5")->setText(QStringLiteral("0"));
    EXPECT_EQ(doc().FramePictureSettings.Count, 1);
    control<QLineEdit>(frame, "Edit5")->setText(QStringLiteral("999"));
    control<UpDown>(frame, "UpDown5")->click(UpDown::Next);
    // 999 + 1 is shown as "1000", with no group separator.
    EXPECT_EQ(control<QLineEdit>(frame, "Edit5")->text(), QStringLiteral("1000"));
    EXPECT_EQ(doc().FramePictureSettings.Count, 1000);
    // At 1000 a further Next changes nothing, while Previous still steps down to 999.
    control<UpDown>(frame, "UpDown5")->click(UpDown::Next);
    EXPECT_EQ(doc().FramePictureSettings.Count, 1000);
    control<UpDown>(frame, "UpDown5")->click(UpDown::Previous);
    EXPECT_EQ(doc().FramePictureSettings.Count, 999);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FrameGroupTest, CheckBoxesSwitchThePanelsAndTheSettings)
{
    // CheckBox1 sets FrameFromPictures and swaps the two panels. A second click swaps them back.
    control<QCheckBox>(frame, "CheckBox1")->click();
    EXPECT_TRUE(doc().FrameFromPictures);
    EXPECT_TRUE(control<QWidget>(frame, "Panel1")->isVisibleTo(frame));
    EXPECT_FALSE(control<QWidget>(frame, "Panel2")->isVisibleTo(frame));
    EXPECT_TRUE(refreshRequested());
    control<QCheckBox>(frame, "CheckBox1")->click();
    EXPECT_FALSE(doc().FrameFromPictures);
    EXPECT_TRUE(control<QWidget>(frame, "Panel2")->isVisibleTo(frame));

    control<QCheckBox>(frame, "CheckBox2")->click();
    EXPECT_FALSE(doc().FramePictureSettings.Even);
    EXPECT_TRUE(refreshRequested());
    // setChecked, with no click, still updates EachSide and requests a refresh.
    control<QCheckBox>(frame, "CheckBox7")->setChecked(true);
    EXPECT_TRUE(doc().FramePictureSettings.EachSide);
    EXPECT_TRUE(refreshRequested());
}

TEST_F(FrameGroupTest, TheColourPanelTakesTheChosenColourWithAnInverseCaption)
{
    // The responder's colour function receives the current colour and returns this answer; an
    // empty optional stands for Cancel.
    std::optional<Colour> answer = 0x00204060;
    setDialogResponder({[&answer](Colour) { return answer; }, {}});
    QTest::mouseClick(control<QPushButton>(frame, "Panel3"), Qt::LeftButton);
    EXPECT_EQ(doc().FrameColour, 0x00204060u);
    EXPECT_EQ(panelColour(control<QPushButton>(frame, "Panel3")), 0x00204060u);
    // The caption is the inverse of each channel: 0xFF − 0x20 = 0xDF, 0xFF − 0x40 = 0xBF and 0xFF
    // − 0x60 = 0x9F.
    EXPECT_EQ(captionColour(control<QPushButton>(frame, "Panel3")), 0x00DFBF9Fu);
    EXPECT_TRUE(refreshRequested());

    // With no answer the colour, the panel and the refresh request all stay as they were.
    answer.reset();
    QTest::mouseClick(control<QPushButton>(frame, "Panel3"), Qt::LeftButton);
    EXPECT_EQ(doc().FrameColour, 0x00204060u) << "a cancelled dialog changes nothing";
    EXPECT_FALSE(refreshRequested());
}

TEST_F(FrameGroupTest, OpeningAPictureReplacesTheMaskOnlyWhenTheFileReads)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("star.bmp"));
    // A readable 10×4 picture, light grey except for one darker pixel at (2, 1).
    QImage picture(10, 4, QImage::Format_RGB32);
    picture.fill(qRgb(250, 250, 250));
    picture.setPixel(2, 1, qRgb(30, 200, 200));
    ASSERT_TRUE(picture.save(good));
    const QString bad = dir.filePath(QStringLiteral("broken.bmp"));
    // A file with a .bmp name whose contents are not a complete picture.
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM broken");
    file.close();

    QString chosen; // empty: cancelled
    QString filter;
    // The file function records the filter it is given and returns whichever path the current step
    // puts in chosen.
    setDialogResponder({{}, [&](const QString& asked) {
                            filter = asked;
                            return chosen;
                        }});

    const QImage builtIn = doc().FramePicture;
    QTest::mouseClick(control<QToolButton>(frame, "SpeedButton2"), Qt::LeftButton);
    EXPECT_EQ(doc().FramePicture, builtIn) << "cancelled";
    EXPECT_TRUE(messages.isEmpty());
    // The filter offered by the open dialog begins with the "Все рисунки (" entry.
    EXPECT_TRUE(filter.startsWith(QStringLiteral("Все рисунки (")));

    // An unreadable file leaves the mask unchanged, raises one message naming the file and
    // requests no refresh.
    chosen = bad;
    QTest::mouseClick(control<QToolButton>(frame, "SpeedButton2"), Qt::LeftButton);
    EXPECT_EQ(doc().FramePicture, builtIn);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("broken.bmp")));
    EXPECT_FALSE(refreshRequested());

    // The readable file becomes the mask at its own size. The darker pixel reads black, its light
    // neighbour reads white, and the Imageramka preview stays 81×31.
    chosen = good;
    QTest::mouseClick(control<QToolButton>(frame, "SpeedButton2"), Qt::LeftButton);
    ASSERT_EQ(doc().FramePicture.size(), QSize(10, 4));
    EXPECT_EQ(doc().FramePicture.pixel(2, 1) | 0xFF000000u, qRgb(0, 0, 0));
    EXPECT_EQ(doc().FramePicture.pixel(3, 1) | 0xFF000000u, qRgb(255, 255, 255));
    EXPECT_EQ(control<QLabel>(frame, "Imageramka")->pixmap().size(), QSize(81, 31));
    EXPECT_TRUE(refreshRequested());
}
