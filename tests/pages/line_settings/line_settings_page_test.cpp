/*
 * Checks the page of per-line settings through its named controls against the document of TForm1.
 * Each test moves between lines with UpDown21, types or pastes into edits, clicks boxes and
 * arrows, and reads back both the controls and the stored fields of SealDocument. Colour and file
 * choices are answered through a dialog responder, and message boxes are caught in a list that
 * most tests expect to stay empty.
 */
#include "app/main_window.h"
#include "document/numbers.h"
#include "editing/font_substitution.h"
#include "glyphs/separators.h"
#include "named_control.h"
#include "pages/line_settings/line_settings_page.h"
#include "ui/dialogs.h"
#include "ui/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace tesmo;

namespace {

// Builds a fresh main window per test and finds the one LineSettingsPage inside it.
class LineSettingsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink is installed before the window is built so that messages raised at start-up are
        // caught too.
        previousSink_ = setMessageSink([this](MessageKind, const QString& text) { messages.append(text); });
        window = std::make_unique<TForm1>();
        page = window->findChild<LineSettingsPage*>();
        ASSERT_NE(page, nullptr);
    }

    void TearDown() override
    {
        // The window is destroyed while the test sink is still in place, then the previous sink
        // and an empty dialog responder are restored.
        window.reset();
        setMessageSink(previousSink_);
        setDialogResponder({});
    }

    SealDocument& doc() { return window->document(); }

    // Replaces an edit's whole text at once, as a paste does.
    static void replaceText(QLineEdit* edit, const QString& text) { edit->setText(text); }

    // Types over an edit's text, one key at a time.
    static void typeOver(QLineEdit* edit, const QString& text)
    {
        // With all text selected, the first key replaces it, so each later key builds the new
        // value one change at a time.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Steps one line per click until CurrentLine equals n. The lower arrow (Previous) moves to the
    // next line and the upper arrow (Next) moves back, so n must lie between 1 and TextLineCount
    // or a click stops moving and the loop never ends.
    void showLine(int n)
    {
        while (doc().CurrentLine < n)
            control<UpDown>(page, "UpDown21")->click(UpDown::Previous);
        while (doc().CurrentLine > n)
            control<UpDown>(page, "UpDown21")->click(UpDown::Next);
    }

    // A pending refresh shows as a running first timer of the refresh cycle.
    bool refreshRequested() { return window->refreshCycle().timer1().isActive(); }
    // Stopping both timers clears any earlier request, so the next refreshRequested reports only
    // what happened after this call.
    void forgetRefresh()
    {
        window->refreshCycle().timer1().stop();
        window->refreshCycle().timer2().stop();
    }

    std::unique_ptr<TForm1> window;
    LineSettingsPage* page = nullptr;
    QStringList messages;

private:
    MessageSink previousSink_;
};

} // namespace

TEST_F(LineSettingsPageTest, StartsOnLineOneWithTheDefaultsOfEveryLine)
{
    EXPECT_EQ(control<QGroupBox>(page, "GroupBox3")->title(), QStringLiteral("Строка 1"));
    EXPECT_EQ(control<UpDown>(page, "UpDown21")->position(), 50);
    EXPECT_EQ(doc().CurrentLine, 1);
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit1")->text(), formatNumber(0.2));
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit2")->text(), formatNumber(0.1));
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit7")->text(), QStringLiteral("40"));
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit4")->text(), QStringLiteral("100"));
    EXPECT_EQ(control<QComboBox>(page, "ComboBox1")->currentText(), QStringLiteral("Снизу"));
    EXPECT_TRUE(control<QCheckBox>(page, "CheckBox4")->isChecked());
    // Edit10 stays hidden because CheckBox4 starts ticked, which matches AutoDistribute being set.
    EXPECT_FALSE(control<QLineEdit>(page, "Edit10")->isVisibleTo(page));
    EXPECT_EQ(control<QLineEdit>(page, "Edit10")->text(), formatNumber(0.2));
    EXPECT_DOUBLE_EQ(doc().CharIntervalMm, 0.2);
    EXPECT_TRUE(doc().AutoDistribute);
    EXPECT_FALSE(doc().MinimalIndent);
    // LabeledEdit8 is a read-only sample that draws the separator of the current line in its own
    // font.
    EXPECT_TRUE(control<QLineEdit>(page, "LabeledEdit8")->isReadOnly());
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit8")->text(), QStringLiteral("*"));
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit8")->font().family(), QStringLiteral("Symbol"));
    for (int i = 1; i <= TextLineCount; ++i) {
        EXPECT_DOUBLE_EQ(doc().line(i).TopIndentMm, i == 1 ? 0.2 : 0.0) << "line " << i;
        EXPECT_DOUBLE_EQ(doc().line(i).BottomIndentMm, 0.1) << "line " << i;
        EXPECT_EQ(doc().line(i).Underline.Count, 40) << "line " << i;
        EXPECT_EQ(doc().line(i).SeparatorKind, 1) << "line " << i;
        EXPECT_EQ(doc().UnderlinePictures[size_t(i - 1)], doc().UnderlineSamplePicture) << "line " << i;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LineSettingsPageTest, EachLineKeepsItsOwnSettings)
{
    control<UpDown>(page, "UpDown21")->click(UpDown::Previous); // the lower arrow: the next line
    EXPECT_EQ(doc().CurrentLine, 2);
    EXPECT_EQ(control<QGroupBox>(page, "GroupBox3")->title(), QStringLiteral("Строка 2"));
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit1")->text(), QStringLiteral("0"));

    typeOver(control<QLineEdit>(page, "LabeledEdit4"), QStringLiteral("150"));
    control<UpDown>(page, "UpDown20")->click(UpDown::Next);
    QTest::mouseClick(control<QCheckBox>(page, "CheckBox5"), Qt::LeftButton);
    control<QComboBox>(page, "ComboBox1")->setFocus();
    QTest::keyClick(control<QComboBox>(page, "ComboBox1"), Qt::Key_Down);
    QTest::keyClick(control<QComboBox>(page, "ComboBox1"), Qt::Key_Down);
    EXPECT_EQ(doc().line(2).CharWidthPct, 150);
    EXPECT_EQ(doc().line(2).SeparatorKind, 2);
    EXPECT_TRUE(doc().line(2).Inverted);
    EXPECT_EQ(doc().line(2).Placement, 2);
    // Wingdings 171, a star: drawn from Symbola where the installed Wingdings lacks it.
    const DrawnGlyph star = resolveGlyph(QStringLiteral("Wingdings"), separatorChar(2));
    // The sample edit uses whichever family and code point resolveGlyph settles on, so the check
    // holds whether or not the face itself has the glyph.
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit8")->font().family(), star.family);
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit8")->text(), QString::fromUcs4(&star.ch, 1));

    control<UpDown>(page, "UpDown21")->click(UpDown::Next); // the upper arrow: back to line 1
    EXPECT_EQ(control<QGroupBox>(page, "GroupBox3")->title(), QStringLiteral("Строка 1"));
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit4")->text(), QStringLiteral("100"));
    EXPECT_FALSE(control<QCheckBox>(page, "CheckBox5")->isChecked());
    EXPECT_EQ(control<QComboBox>(page, "ComboBox1")->currentIndex(), 0);
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit8")->font().family(), QStringLiteral("Symbol"));
    EXPECT_EQ(doc().line(1).CharWidthPct, 100);
    EXPECT_EQ(doc().line(1).SeparatorKind, 1);
    EXPECT_FALSE(doc().line(1).Inverted);
    EXPECT_EQ(doc().line(1).Placement, 0);

    control<UpDown>(page, "UpDown21")->click(UpDown::Next); // already at line 1: stays there
    EXPECT_EQ(doc().CurrentLine, 1);
    control<UpDown>(page, "UpDown21")->click(UpDown::Previous);
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit4")->text(), QStringLiteral("150"));
    EXPECT_TRUE(control<QCheckBox>(page, "CheckBox5")->isChecked());
    EXPECT_EQ(control<QComboBox>(page, "ComboBox1")->currentText(), QStringLiteral("Посередине"));
    EXPECT_EQ(doc().line(2).SeparatorKind, 2);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LineSettingsPageTest, ArrowsStepLengthsByATenthAndNeverBelowZero)
{
    // Unticking CheckBox4 makes Edit10 visible, so its arrow can be checked along with the others.
    control<QCheckBox>(page, "CheckBox4")->setChecked(false); // shows the spacing edit
    // Each case seeds an edit, clicks one arrow and expects the same value both in the edit text
    // and in the stored field read through the stored callback.
    struct Case {
        const char* what;
        UpDown* upDown;
        QLineEdit* edit;
        double start;
        UpDown::Button arrow;
        double expected;
        std::function<double()> stored;
    };
    // Worked steps: -0.35 up gives 0.45 because the absolute value 0.35 is stepped; 1 down gives
    // 0.9; 0.05 down would give -0.05 and is held at 0; 0.2 up gives 0.3; -0.05 down is held at 0.
    const Case cases[] = {
        {"top indent steps its absolute value", control<UpDown>(page, "UpDown11"),
         control<QLineEdit>(page, "LabeledEdit1"), -0.35, UpDown::Next, 0.45,
         [&] { return doc().line(1).TopIndentMm; }},
        {"bottom indent down", control<UpDown>(page, "UpDown12"), control<QLineEdit>(page, "LabeledEdit2"), 1,
         UpDown::Previous, 0.9, [&] { return doc().line(1).BottomIndentMm; }},
        {"thickness stops at 0", control<UpDown>(page, "UpDown15"), control<QLineEdit>(page, "LabeledEdit5"),
         0.05, UpDown::Previous, 0, [&] { return doc().line(1).Underline.ThicknessMm; }},
        {"spacing up", control<UpDown>(page, "UpDown10"), control<QLineEdit>(page, "Edit10"), 0.2,
         UpDown::Next, 0.3, [&] { return doc().CharIntervalMm; }},
        {"spacing stops at 0", control<UpDown>(page, "UpDown10"), control<QLineEdit>(page, "Edit10"), -0.05,
         UpDown::Previous, 0, [&] { return doc().CharIntervalMm; }},
    };
    for (const Case& c : cases) {
        // Starting values are set in one go, so the arrow reads the value just written rather than
        // the page's default.
        replaceText(c.edit, formatNumber(c.start));
        c.upDown->click(c.arrow);
        // Comparing through formatNumber keeps the check independent of the locale's decimal sign.
        EXPECT_EQ(c.edit->text(), formatNumber(c.expected)) << c.what;
        EXPECT_DOUBLE_EQ(c.stored(), c.expected) << c.what;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LineSettingsPageTest, TypedValuesAreStoredWithinTheirRules)
{
    const TextLineSettings& line = doc().line(1);
    struct Case {
        QLineEdit* edit;
        const char* text;
        double stored;
        std::function<double()> field;
    };
    // Rules shown here: a count of 0 stays but a negative count becomes 1; width and height below
    // 1 become 1; thickness and spacing below 0 become 0; indents and shift keep any value.
    const Case cases[] = {
        {control<QLineEdit>(page, "LabeledEdit7"), "0", 0,
         [&] { return line.Underline.Count; }}, // a count of 0 stays
        {control<QLineEdit>(page, "LabeledEdit7"), "-3", 1, [&] { return line.Underline.Count; }},
        {control<QLineEdit>(page, "LabeledEdit4"), "0", 1, [&] { return line.CharWidthPct; }},
        {control<QLineEdit>(page, "LabeledEdit4"), "-5", 1, [&] { return line.CharWidthPct; }},
        {control<QLineEdit>(page, "LabeledEdit6"), "0", 1, [&] { return line.CharHeightPct; }},
        {control<QLineEdit>(page, "LabeledEdit6"), "250", 250, [&] { return line.CharHeightPct; }},
        {control<QLineEdit>(page, "LabeledEdit5"), "-2", 0, [&] { return line.Underline.ThicknessMm; }},
        {control<QLineEdit>(page, "Edit10"), "-1", 0, [&] { return doc().CharIntervalMm; }},
        {control<QLineEdit>(page, "LabeledEdit1"), "-1.5", -1.5,
         [&] { return line.TopIndentMm; }}, // indents are not limited
        {control<QLineEdit>(page, "LabeledEdit2"), "-0.5", -0.5, [&] { return line.BottomIndentMm; }},
        {control<QLineEdit>(page, "LabeledEdit3"), "-250", -250,
         [&] { return line.ShiftPct; }}, // nor the shift
    };
    for (const Case& c : cases) {
        // Swapping "." for the locale's decimal point lets values such as -1.5 parse under a comma
        // locale.
        replaceText(c.edit, QString::fromUtf8(c.text).replace('.', QLocale().decimalPoint()));
        EXPECT_DOUBLE_EQ(c.field(), c.stored) << c.edit->objectName().toStdString() << " " << c.text;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LineSettingsPageTest, AWidthBeyondItsRangeIsLimitedWhenTheLineIsShownAgain)
{
    // A typed width of 1500 is stored as it is, with no limit applied while typing.
    typeOver(control<QLineEdit>(page, "LabeledEdit4"), QStringLiteral("1500"));
    EXPECT_EQ(doc().line(1).CharWidthPct, 1500);
    showLine(2);
    showLine(1);
    // Showing the line again loads the width into UpDown18, whose range holds it at 999, and that
    // limited value is written back to the edit and the document.
    EXPECT_EQ(control<UpDown>(page, "UpDown18")->position(), 999);
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit4")->text(), QStringLiteral("999"));
    EXPECT_EQ(doc().line(1).CharWidthPct, 999);
}

// For each edit, "1x" must raise exactly one message naming the text, and the stored field must
// keep its previous value.
TEST_F(LineSettingsPageTest, TextThatIsNotANumberIsReportedAndChangesNothing)
{
    const struct {
        QLineEdit* edit;
        std::function<double()> field;
    } cases[] = {
        {control<QLineEdit>(page, "LabeledEdit1"), [&] { return doc().line(1).TopIndentMm; }},
        {control<QLineEdit>(page, "LabeledEdit7"), [&] { return doc().line(1).Underline.Count; }},
        {control<QLineEdit>(page, "Edit10"), [&] { return doc().CharIntervalMm; }},
    };
    for (const auto& c : cases) {
        const double before = c.field();
        messages.clear();
        // setText delivers the whole bad text at once, so one message is expected rather than one
        // per key.
        replaceText(c.edit, QStringLiteral("1x"));
        ASSERT_EQ(messages.size(), 1) << c.edit->objectName().toStdString();
        EXPECT_TRUE(messages.first().contains(QStringLiteral("1x")));
        EXPECT_EQ(c.field(), before) << c.edit->objectName().toStdString();
    }
    // An arrow beside an edit that does not convert changes nothing either.
    messages.clear();
    // Depends on the loop above, which left "1x" in LabeledEdit1: the arrow cannot read a number,
    // reports once, and leaves the text as it was.
    control<UpDown>(page, "UpDown11")->click(UpDown::Next);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(control<QLineEdit>(page, "LabeledEdit1")->text(), QStringLiteral("1x"));
}

TEST_F(LineSettingsPageTest, PictureUnderlineControlsShowWithCheckBox6)
{
    // These five controls belong to the underline drawn from pictures and must show and hide
    // together with CheckBox6.
    const QList<QWidget*> pictureControls{control<QLineEdit>(page, "LabeledEdit7"),
                                          control<QLabel>(page, "Label19"), control<UpDown>(page, "UpDown17"),
                                          control<QToolButton>(page, "SpeedButton14"),
                                          control<QLabel>(page, "Image1")};
    // isVisibleTo checks visibility relative to the page, so the result holds while the window
    // itself is not shown.
    auto shown = [&](QWidget* w) { return w->isVisibleTo(page); };
    for (QWidget* control : pictureControls)
        EXPECT_FALSE(shown(control)) << control->objectName().toStdString();

    QTest::mouseClick(control<QCheckBox>(page, "CheckBox6"), Qt::LeftButton);
    EXPECT_TRUE(doc().line(1).UnderlineFromPictures);
    for (QWidget* control : pictureControls)
        EXPECT_TRUE(shown(control)) << control->objectName().toStdString();
    // On the start-up circle the per-side controls keep their state.
    EXPECT_FALSE(shown(control<QCheckBox>(page, "CheckBox8")));
    EXPECT_FALSE(shown(control<QCheckBox>(page, "CheckBox9")));

    QTest::mouseClick(control<QCheckBox>(page, "CheckBox6"), Qt::LeftButton);
    for (QWidget* control : pictureControls)
        EXPECT_FALSE(shown(control)) << control->objectName().toStdString();

    // The outline kind is changed in the document directly, and CheckBox8 and CheckBox9 show only
    // after the next CheckBox6 click recomputes which controls are visible.
    doc().OutlineKind = RegularPolygon;
    QTest::mouseClick(control<QCheckBox>(page, "CheckBox6"), Qt::LeftButton);
    EXPECT_TRUE(shown(control<QCheckBox>(page, "CheckBox8")));
    EXPECT_TRUE(shown(control<QCheckBox>(page, "CheckBox9")));
    QTest::mouseClick(control<QCheckBox>(page, "CheckBox8"), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(page, "CheckBox9"), Qt::LeftButton);
    EXPECT_TRUE(doc().line(1).Underline.EachSide);
    EXPECT_FALSE(doc().line(1).Underline.Even);
}

TEST_F(LineSettingsPageTest, SwitchesActOnAllLines)
{
    control<UpDown>(page, "UpDown21")->click(UpDown::Previous);
    QTest::mouseClick(control<QCheckBox>(page, "CheckBox3"), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(page, "CheckBox10"), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(page, "CheckBox4"), Qt::LeftButton);
    EXPECT_TRUE(doc().MinimalIndent);
    EXPECT_TRUE(doc().SplitBySides);
    EXPECT_FALSE(doc().AutoDistribute);
    for (QWidget* control : {static_cast<QWidget*>(control<QLabel>(page, "Label15")),
                             static_cast<QWidget*>(control<QLineEdit>(page, "Edit10")),
                             static_cast<QWidget*>(control<UpDown>(page, "UpDown10"))})
        EXPECT_TRUE(control->isVisibleTo(page)) << control->objectName().toStdString();
    // Ticking CheckBox4 again restores AutoDistribute and hides the spacing edit once more.
    QTest::mouseClick(control<QCheckBox>(page, "CheckBox4"), Qt::LeftButton);
    EXPECT_TRUE(doc().AutoDistribute);
    EXPECT_FALSE(control<QLineEdit>(page, "Edit10")->isVisibleTo(page));
}

TEST_F(LineSettingsPageTest, UnderlineColourComesFromTheColourDialog)
{
    // The responder's first member answers colour requests, and an empty optional stands for a
    // cancelled dialog.
    std::optional<Colour> answer = 0x0000FF; // red
    setDialogResponder({[&](Colour) { return answer; }, {}});
    QTest::mouseClick(control<QPushButton>(page, "Panel4"), Qt::LeftButton);
    EXPECT_EQ(doc().line(1).UnderlineColour, 0x0000FFu);
    // The button shows the chosen colour as its face and the inverse of each channel as its text:
    // red (255,0,0) gives (0,255,255) and black gives white.
    EXPECT_EQ(control<QPushButton>(page, "Panel4")->palette().color(QPalette::Button), QColor(255, 0, 0));
    EXPECT_EQ(control<QPushButton>(page, "Panel4")->palette().color(QPalette::ButtonText),
              QColor(0, 255, 255));

    // A cancelled dialog leaves the stored colour unchanged.
    answer.reset(); // cancelled
    QTest::mouseClick(control<QPushButton>(page, "Panel4"), Qt::LeftButton);
    EXPECT_EQ(doc().line(1).UnderlineColour, 0x0000FFu);

    showLine(2);
    EXPECT_EQ(doc().line(2).UnderlineColour, 0u);
    EXPECT_EQ(control<QPushButton>(page, "Panel4")->palette().color(QPalette::Button), QColor(0, 0, 0));
    EXPECT_EQ(control<QPushButton>(page, "Panel4")->palette().color(QPalette::ButtonText),
              QColor(255, 255, 255));
}

TEST_F(LineSettingsPageTest, UnderlinePictureIsReadAsAMaskForTheCurrentLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Darkest channels 128, 129, 0 and 255: only 128 and below become ink.
    QImage picture(4, 1, QImage::Format_RGB32);
    // Ink is decided by the darkest channel of each pixel: 128 and 0 give black, while 129 and 255
    // give white.
    picture.setPixel(0, 0, qRgb(200, 128, 255));
    picture.setPixel(1, 0, qRgb(129, 129, 129));
    picture.setPixel(2, 0, qRgb(0, 0, 0));
    picture.setPixel(3, 0, qRgb(255, 255, 255));
    const QString path = dir.filePath(QStringLiteral("under.bmp"));
    ASSERT_TRUE(picture.save(path));
    // A file holding bytes that are not an image makes the load fail.
    const QString broken = dir.filePath(QStringLiteral("broken.bmp"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }

    QString answer = path;
    QString filterAsked;
    // The second responder member answers file requests; it records the filter it was asked with
    // and returns the current answer.
    setDialogResponder({{}, [&](const QString& filter) {
                            filterAsked = filter;
                            return answer;
                        }});
    showLine(2);
    QTest::mouseClick(control<QCheckBox>(page, "CheckBox6"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>(page, "SpeedButton14"), Qt::LeftButton);
    EXPECT_TRUE(filterAsked.contains(QStringLiteral("*.bmp")));
    const QImage mask = doc().UnderlinePictures[1];
    ASSERT_EQ(mask.size(), QSize(4, 1));
    EXPECT_EQ(QColor(mask.pixel(0, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(mask.pixel(1, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(mask.pixel(2, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(mask.pixel(3, 0)), QColor(Qt::white));
    EXPECT_EQ(doc().UnderlinePictures[0], doc().UnderlineSamplePicture);

    answer = broken; // reported; the picture stays
    QTest::mouseClick(control<QToolButton>(page, "SpeedButton14"), Qt::LeftButton);
    // The failed load raises one message and keeps the mask loaded before it.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(doc().UnderlinePictures[1], mask);

    answer.clear(); // cancelled
    QTest::mouseClick(control<QToolButton>(page, "SpeedButton14"), Qt::LeftButton);
    // An empty path counts as cancelled and raises no new message, so the count stays at 1.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(doc().UnderlinePictures[1], mask);
}

TEST_F(LineSettingsPageTest, ChangesRequestARefreshButShowingALineAloneDoesNot)
{
    // Lines 2 and 3 hold the same settings: showing one after the other
    // changes no control, so nothing is stored and nothing redrawn.
    showLine(2);
    forgetRefresh();
    showLine(3);
    EXPECT_EQ(control<QGroupBox>(page, "GroupBox3")->title(), QStringLiteral("Строка 3"));
    EXPECT_FALSE(refreshRequested());

    // A box click and an arrow click each request a refresh on their own, since the request is
    // cleared between them.
    QTest::mouseClick(control<QCheckBox>(page, "CheckBox5"), Qt::LeftButton);
    EXPECT_TRUE(refreshRequested());
    forgetRefresh();
    control<UpDown>(page, "UpDown20")->click(UpDown::Next);
    EXPECT_TRUE(refreshRequested());
}
