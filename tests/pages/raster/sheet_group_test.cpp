// The group "Распечатка" on its own, driven as the user drives it.

#include "named_control.h"
#include "pages/raster/sheet_group_widget.h"
#include "sheet_context.h"
#include "ui/up_down_widget.h"

#include "local_decimal.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace tesmo;
using namespace tesmo::testing_sheet;

namespace {

// Each test gets a fresh group built on the fixture's context, so the document starts at the
// defaults the first test checks. The base fixture has already routed message boxes into messages.
// The group is a member of this class and the context belongs to the base, so the group is
// destroyed before the context it refers to.
class SheetGroupTest : public SheetWidgetTest {
protected:
    void SetUp() override
    {
        // With a null parent the group is a top-level window of its own, which is why clickSheet
        // can send events through group->windowHandle().
        group = std::make_unique<SheetGroupWidget>(context, nullptr);
        group->show();
        // Mouse events are sent through the window handle, so the window must be exposed first;
        // ASSERT in SetUp stops the test if it never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(group.get()));
    }

    // Where the bars of the cross cross, in the thumbnail.
    QPoint cross() const
    {
        // The vertical bar's x and the horizontal bar's y are in the thumbnail's coordinates. At
        // the defaults, sheet 21 x 29.7 and placement 10.5, 10, this gives (round(69 * 10.5 / 21),
        // round(97 * 10 / 29.7)) = (34.5 to the even 34, round(32.66) = 33).
        return QPoint(control<QWidget>(group, "Shape1")->x(), control<QWidget>(group, "Shape2")->y());
    }

    // A click on a pixel of the thumbnail, through the window as the user
    // makes it (QTest takes the widget's point (0, 0) for its middle).
    void clickSheet(QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        // mapTo turns a thumbnail pixel into group coordinates, which are the window's, since the
        // group is the top-level widget. The event then reaches whatever widget lies under that
        // point, as a real click would, so a click on a bar of the cross is delivered as the
        // user's would be.
        QTest::mouseClick(group->windowHandle(), button, {},
                          control<QLabel>(group, "Panel7")->mapTo(group.get(), pixel));
    }

    // The user selects an edit's text, types another and presses Enter.
    void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        // Selecting first makes the typed text replace the old one instead of being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Return finishes the edit, and only then is typed text normalised and held to its limits.
        QTest::keyClick(edit, Qt::Key_Return);
    }

    std::unique_ptr<SheetGroupWidget> group;
};

} // namespace

// The 97-pixel-high thumbnail keeps the sheet's shape: round(97 * 21 / 29.7) = round(68.6) = 69
// wide. Its left edges in these tests (26 here, 12 and 47 below) each equal (121 - width) / 2,
// rounded down, which keeps it centred. Each bar is 17 pixels long, 8 on either side of the cross.
TEST_F(SheetGroupTest, StartsWithTheDefaultSheetItsThumbnailAndCross)
{
    EXPECT_EQ(group->objectName(), QStringLiteral("GroupBox5"));
    EXPECT_EQ(group->title(), QStringLiteral("Распечатка"));
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit18")->text(), QStringLiteral("21"));
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit19")->text(), localDecimal("29.7"));
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit20")->text(), localDecimal("10.5"));
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit21")->text(), QStringLiteral("10"));
    EXPECT_EQ(control<QLabel>(group, "Panel7")->text(), QStringLiteral("Лист"));
    EXPECT_EQ(control<QLabel>(group, "Panel7")->toolTip(), QStringLiteral("Размещение печати на листе"));
    EXPECT_EQ(control<QLabel>(group, "Panel7")->geometry(), QRect(26, 0, 69, 97));
    EXPECT_EQ(control<QWidget>(group, "Shape1")->geometry(), QRect(34, 33 - 8, 1, 17));
    EXPECT_EQ(control<QWidget>(group, "Shape2")->geometry(), QRect(34 - 8, 33, 17, 1));
    EXPECT_EQ(control<QToolButton>(group, "SpeedButton18")->text(), QStringLiteral("Распечатать"));
    EXPECT_EQ(control<UpDown>(group, "UpDown35")->minimum(), -30000);
    EXPECT_EQ(control<UpDown>(group, "UpDown38")->maximum(), 30000);
}

// A text set by the program takes effect at once, with no Return. With both sides at 20, the
// thumbnail is 97 by 97.
TEST_F(SheetGroupTest, SquareSheetGivesAFullThumbnailCentred)
{
    control<QLineEdit>(group, "LabeledEdit18")->setText(QStringLiteral("20"));
    control<QLineEdit>(group, "LabeledEdit19")->setText(QStringLiteral("20"));
    EXPECT_EQ(control<QLabel>(group, "Panel7")->geometry(), QRect(12, 0, 97, 97));
    // (round(97 * 10.5 / 20), round(97 * 10 / 20)) = (round(50.925), 48.5 to the even 48)
    EXPECT_EQ(cross(), QPoint(51, 48));
}

// Both paths hold the sheet to at least 1 cm: text set by the program takes effect at once, and
// typed text takes effect on Return.
TEST_F(SheetGroupTest, SheetBelowOneCentimetreBecomesOne)
{
    control<QLineEdit>(group, "LabeledEdit18")->setText(QStringLiteral("0.5"));
    EXPECT_EQ(context.doc.SheetWidthCm, 1.0);
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit18")->text(), QStringLiteral("1"));

    type(control<QLineEdit>(group, "LabeledEdit19"), QStringLiteral("0.5"));
    EXPECT_EQ(context.doc.SheetHeightCm, 1.0);
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit19")->text(), QStringLiteral("1"));
}

// The status text is cleared before each step, so every check sees only that step's message.
// Exactly 500 is within the limit, so nothing is reported for it.
TEST_F(SheetGroupTest, SheetBeyondFiveMetresBecomesFiveMetresAndTheStatusBarSaysWhy)
{
    control<QLineEdit>(group, "LabeledEdit18")->setText(QStringLiteral("1e9"));
    EXPECT_EQ(context.doc.SheetWidthCm, 500.0);
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit18")->text(), QStringLiteral("500"));
    EXPECT_EQ(context.statusText, QStringLiteral("Лист не больше 500 см с каждой стороны"));

    context.statusText.clear();
    type(control<QLineEdit>(group, "LabeledEdit19"), QStringLiteral("600"));
    EXPECT_EQ(context.doc.SheetHeightCm, 500.0);
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit19")->text(), QStringLiteral("500"));
    EXPECT_EQ(context.statusText, QStringLiteral("Лист не больше 500 см с каждой стороны"));

    context.statusText.clear();
    type(control<QLineEdit>(group, "LabeledEdit19"), QStringLiteral("500"));
    EXPECT_EQ(context.doc.SheetHeightCm, 500.0);
    EXPECT_TRUE(context.statusText.isEmpty());
}

TEST_F(SheetGroupTest, TypedNumbersAreNormalisedOnceFinished)
{
    QLineEdit* edit = control<QLineEdit>(group, "LabeledEdit20");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("5.0"));
    // While typing, the point and the zero stay, so that 5.05 can be typed.
    EXPECT_EQ(edit->text(), QStringLiteral("5.0"));
    // The document follows each keystroke, although the text stays as typed until Return.
    EXPECT_EQ(context.doc.SealPosXCm, 5.0);
    QTest::keyClicks(edit, QStringLiteral("5"));
    EXPECT_EQ(context.doc.SealPosXCm, 5.05);
    QTest::keyClicks(edit, QStringLiteral("0"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), localDecimal("5.05"));
    EXPECT_EQ(cross(), QPoint(17, 33)); // round(69 * 5.05 / 21) = round(16.59)

    // Written by the program, a text is normalised at once.
    control<QLineEdit>(group, "LabeledEdit21")->setText(QStringLiteral("0012.50"));
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit21")->text(), localDecimal("12.5"));
    EXPECT_EQ(context.doc.SealPosYCm, 12.5);
}

// Only the value is held at 0. The cross then lies on the thumbnail's left edge, while its y stays
// at 33.
TEST_F(SheetGroupTest, NegativePlacementBecomesZero)
{
    control<QLineEdit>(group, "LabeledEdit20")->setText(QStringLiteral("-3"));
    EXPECT_EQ(context.doc.SealPosXCm, 0.0);
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit20")->text(), QStringLiteral("0"));
    EXPECT_EQ(cross(), QPoint(0, 33));
}

// The unreadable text yields one message that quotes it. The document width and the thumbnail both
// stay at their defaults.
TEST_F(SheetGroupTest, TextThatIsNotANumberKeepsTheValue)
{
    control<QLineEdit>(group, "LabeledEdit18")->setText(QStringLiteral("abc"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("abc")));
    EXPECT_EQ(context.doc.SheetWidthCm, 21.0);
    EXPECT_EQ(control<QLabel>(group, "Panel7")->geometry(), QRect(26, 0, 69, 97));
}

// A click maps a pixel p to p * sheet / last pixel index (68 across, 96 down) and rounds to
// hundredths. The cross is then drawn from that value on the 69 by 97 thumbnail.
TEST_F(SheetGroupTest, ClickMovesThePlacementThere)
{
    clickSheet(QPoint(0, 0));
    EXPECT_EQ(context.doc.SealPosXCm, 0.0);
    EXPECT_EQ(context.doc.SealPosYCm, 0.0);
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit20")->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit21")->text(), QStringLiteral("0"));
    EXPECT_EQ(cross(), QPoint(0, 0));

    // The last pixel is the sheet's far corner; any button will do.
    clickSheet(QPoint(68, 96), Qt::RightButton);
    // The last pixel index divided by itself gives the full sheet: 68 * 21 / 68 = 21 and 96 * 29.7
    // / 96 = 29.7.
    EXPECT_EQ(context.doc.SealPosXCm, 21.0);
    EXPECT_EQ(context.doc.SealPosYCm, 29.7);
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit21")->text(), localDecimal("29.7"));

    // In between, hundredths: 20 * 21 / 68 = 6.176, 50 * 29.7 / 96 = 15.469.
    clickSheet(QPoint(20, 50));
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit20")->text(), localDecimal("6.18"));
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit21")->text(), localDecimal("15.47"));
    EXPECT_EQ(context.doc.SealPosXCm, 6.18);
    EXPECT_EQ(context.doc.SealPosYCm, 15.47);
    EXPECT_EQ(cross(), QPoint(20, 51)); // round(20.3), round(50.52)
}

TEST_F(SheetGroupTest, ClickOnTheCrossStillMovesThePlacement)
{
    // Three pixels down the vertical bar: (34 * 21 / 68, 36 * 29.7 / 96) = (10.5, 11.1375).
    clickSheet(cross() + QPoint(0, 3));
    // 11.1375 rounds to hundredths as 11.14.
    EXPECT_EQ(context.doc.SealPosXCm, 10.5);
    EXPECT_EQ(context.doc.SealPosYCm, 11.14);
}

// Narrowing the sheet to 8 cm pulls the x placement from 10.5 down to the new edge, while y stays
// at 10.
TEST_F(SheetGroupTest, NarrowingTheSheetPullsThePlacementToItsEdge)
{
    control<QLineEdit>(group, "LabeledEdit18")->setText(QStringLiteral("8"));
    EXPECT_EQ(context.doc.SealPosXCm, 8.0);
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit20")->text(), QStringLiteral("8"));
    EXPECT_EQ(context.doc.SealPosYCm, 10.0);
    // 8 x 29.7: the thumbnail is round(97 * 8 / 29.7) = 26 wide, the cross on its right edge.
    EXPECT_EQ(control<QLabel>(group, "Panel7")->geometry(), QRect(47, 0, 26, 97));
    EXPECT_EQ(cross(), QPoint(26, 33));
}

// Unlike narrowing the sheet, typing a placement past the edge is not held back. The cross is
// simply drawn beyond the thumbnail.
TEST_F(SheetGroupTest, PlacementTypedBeyondTheSheetStaysAsTyped)
{
    control<QLineEdit>(group, "LabeledEdit20")->setText(QStringLiteral("30"));
    EXPECT_EQ(context.doc.SealPosXCm, 30.0);
    EXPECT_EQ(cross().x(), 99); // round(69 * 30 / 21) = round(98.57): outside the thumbnail
}

// Each arrow click steps by 0.1: 21 goes up to 21.1 and 10.5 goes down to 10.4. At the bottom
// limits the step is undone, so 0 stays 0 and a 1 cm sheet stays 1.
TEST_F(SheetGroupTest, ArrowsStepTheEditsByATenth)
{
    control<UpDown>(group, "UpDown35")->click(UpDown::Next);
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit18")->text(), localDecimal("21.1"));
    EXPECT_EQ(context.doc.SheetWidthCm, 21.1);
    control<UpDown>(group, "UpDown37")->click(UpDown::Previous);
    EXPECT_EQ(context.doc.SealPosXCm, 10.4);
    // The arrows step from the absolute value and never below 0.
    control<QLineEdit>(group, "LabeledEdit21")->setText(QStringLiteral("0"));
    control<UpDown>(group, "UpDown38")->click(UpDown::Previous);
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit21")->text(), QStringLiteral("0"));
    // A sheet stepped below 1 cm comes back to 1.
    control<QLineEdit>(group, "LabeledEdit19")->setText(QStringLiteral("1"));
    control<UpDown>(group, "UpDown36")->click(UpDown::Previous);
    EXPECT_EQ(control<QLineEdit>(group, "LabeledEdit19")->text(), QStringLiteral("1"));
    EXPECT_EQ(context.doc.SheetHeightCm, 1.0);
}

// Checking the palette alone would not prove the bar is painted. The grabbed pixel shows the
// colour really reaches the screen.
TEST_F(SheetGroupTest, CrossIsDrawnInTheInkColour)
{
    EXPECT_EQ(control<QWidget>(group, "Shape1")->palette().color(QPalette::Window), QColor(Qt::black));
    group->setCrossColour(0x000000FF); // red: 0x00BBGGRR
    for (QWidget* bar : {control<QWidget>(group, "Shape1"), control<QWidget>(group, "Shape2")}) {
        EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(255, 0, 0));
        EXPECT_EQ(bar->grab().toImage().pixelColor(0, 0), QColor(255, 0, 0));
    }
}

// With no seal made yet, the click shows one message. refreshes stays 0, so showr is not called.
TEST_F(SheetGroupTest, PrintingBeforeCreationAsksForTheSeal)
{
    QTest::mouseClick(control<QToolButton>(group, "SpeedButton18"), Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Создайте печать!")});
    EXPECT_EQ(context.refreshes, 0);
}
