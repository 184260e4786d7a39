// The group "Макет формы" in the running main window, driven as the user
// drives it: buttons, typed texts and mouse events on the editor.

#include "app/main_window.h"
#include "app/preview_window.h"
#include "canvas/canvas.h"
#include "document/numbers.h"
#include "document/units.h"
#include "named_control.h"
#include "pages/outline/shape_editor_widget.h"
#include "pages/outline/shape_group_widget.h"
#include "qstring_printer.h"
#include "render/renderer.h"
#include "ui/message_boxes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tesmo;

namespace {

// One reported message, keeping its kind so tests can require MessageKind::Error.
struct Message {
    MessageKind kind;
    QString text;
};

class ShapeGroupTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Keeps the kind and the text of every message; the sink in place before is saved for
        // TearDown.
        previousSink_ = setMessageSink([this](MessageKind kind, const QString& text) {
            messages.push_back({kind, text});
        });
        window = std::make_unique<TForm1>();
        // Both windows are created with the main window as parent and handed to it. The preview
        // button later shows the preview window.
        auto* preview = new TForm2(window.get());
        auto* about = new TForm3(QStringLiteral("0.81"), window.get());
        window->attachWindows(preview, about);
        group = window->findChild<ShapeGroupWidget*>(QStringLiteral("GroupBox1"));
        ASSERT_NE(group, nullptr);
        // The mouse reaches the editor only on the page shown.
        window->findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"))
            ->setCurrentWidget(group->parentWidget());
        window->show();
        // The window must be exposed before mouse events are sent to the editor; the test stops
        // here otherwise.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Points into the window's document, so it is valid only until TearDown destroys the
        // window.
        doc = &window->document();
        // Drops any refresh requested while the window was built and shown.
        forgetRefresh();
    }

    void TearDown() override
    {
        window.reset();
        setMessageSink(previousSink_);
    }

    void forgetRefresh()
    {
        window->refreshCycle().timer1().stop();
        window->refreshCycle().timer2().stop();
    }

    // Unlike the frame tests, this reads both timers and stops neither. Steps that check it call
    // forgetRefresh first.
    bool refreshRequested()
    {
        return window->refreshCycle().timer1().isActive() || window->refreshCycle().timer2().isActive();
    }

    void press(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Coordinates are editor pixels, and the editor centre is (75, 75).
    void moveTo(int x, int y) { QTest::mouseMove(control<ShapeEditor>(group, "sform"), QPoint(x, y)); }

    // The user moves to the pixel and releases a button there.
    void clickAt(Qt::MouseButton button, int x, int y)
    {
        // Moving first means the editor has recorded the mouse position (ShapePreviewMouseX)
        // before the click arrives.
        moveTo(x, y);
        QTest::mouseClick(control<ShapeEditor>(group, "sform"), button, {}, QPoint(x, y));
    }

    // Converts an editor pixel distance to millimetres at the current seal size. At 40 mm, 30
    // pixels give 8 mm, as the square test uses.
    double mm(int px) const { return ptomm(px, doc->SealSizeMm); }

    // Reads the editor's own picture, so drawings can be checked without a screen grab.
    QRgb editorPixel(int x, int y) const
    {
        return canvas::pixel(control<ShapeEditor>(group, "sform")->picture(), x, y);
    }

    // The preview button is looked up in the whole window, because it lies outside the group.
    QToolButton* previewButton() { return window->findChild<QToolButton*>(QStringLiteral("SpeedButton35")); }

    // The check boxes of the frame and the underline, or stand-ins while
    // those pages lack them.
    QCheckBox* checkBox(const char* name)
    {
        // Returns the window's box if one has the name. Otherwise it creates a box under the
        // window with that name, so later calls find the same box.
        if (auto* box = window->findChild<QCheckBox*>(QString::fromLatin1(name)))
            return box;
        auto* box = new QCheckBox(window.get());
        box->setObjectName(QString::fromLatin1(name));
        return box;
    }

    std::unique_ptr<TForm1> window;
    ShapeGroupWidget* group = nullptr;
    SealDocument* doc = nullptr;
    std::vector<Message> messages;

private:
    MessageSink previousSink_;
};

// Each end is compared in millimetres to within 1e-9.
void expectSegment(const OutlineSegment& s, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(s.X1, x1, 1e-9);
    EXPECT_NEAR(s.Y1, y1, 1e-9);
    EXPECT_NEAR(s.X2, x2, 1e-9);
    EXPECT_NEAR(s.Y2, y2, 1e-9);
}

} // namespace

TEST_F(ShapeGroupTest, StartsWithThePlacedCircle)
{
    // The default outline is a placed circle of 19 mm on a 40 mm seal, which is 71 editor pixels
    // (19 × 150 / 40 ≈ 71.25).
    EXPECT_EQ(doc->OutlineKind, Circle);
    EXPECT_TRUE(doc->OutlinePlaced);
    EXPECT_EQ(doc->SealSizeMm, 40);
    EXPECT_EQ(doc->CornerCount, 3);
    EXPECT_EQ(doc->OutlineRadiusMm, 19);
    EXPECT_EQ(doc->OutlineHalfWidthMm, 19);
    EXPECT_EQ(doc->OutlineHalfHeightMm, 19);
    EXPECT_EQ(doc->ShapePreviewRadiusPx, 71);
    EXPECT_EQ(control<QLineEdit>(group, "Edit6")->text(), QStringLiteral("19"));
    EXPECT_EQ(control<QLineEdit>(group, "Edit7")->text(), QStringLiteral("19"));
    EXPECT_TRUE(control<QToolButton>(group, "SpeedButton7")->isChecked());
    EXPECT_EQ(control<QLabel>(group, "Label10")->text(), QStringLiteral("Радиус"));
    EXPECT_TRUE(control<QLineEdit>(group, "Edit6")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(group, "Edit7")->isHidden());
    EXPECT_TRUE(control<QSpinBox>(group, "spinedit2")->isHidden());
    // With the outline placed, the editor is not waiting for a pick, so it shows no cross cursor.
    EXPECT_NE(control<ShapeEditor>(group, "sform")->cursor().shape(), Qt::CrossCursor);
    // 75 − 71 = 4: the top of the circle lies on the centre column.
    EXPECT_EQ(editorPixel(75, 4), qRgb(0, 0, 0)); // the circle of 71 pixels
    EXPECT_EQ(control<QToolButton>(group, "SpeedButton4")->toolTip(),
              QStringLiteral("Ломанная линия(для истинных извращенцев)"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShapeGroupTest, NegativeRadiusIsTakenByItsMagnitudeInBothEdits)
{
    // The magnitude 12 goes into the radius and both half sizes. Edit6 keeps its "-12", and the
    // same text is copied into Edit7.
    control<QLineEdit>(group, "Edit6")->setText(QStringLiteral("-12"));
    EXPECT_EQ(doc->OutlineRadiusMm, 12);
    EXPECT_EQ(doc->OutlineHalfWidthMm, 12);
    EXPECT_EQ(doc->OutlineHalfHeightMm, 12);
    EXPECT_EQ(control<QLineEdit>(group, "Edit6")->text(), QStringLiteral("-12"));
    EXPECT_EQ(control<QLineEdit>(group, "Edit7")->text(), QStringLiteral("-12"));
    // 12 × 150 / 40 = 45 pixels, so the top of the redrawn circle is at row 75 − 45 = 30.
    EXPECT_EQ(doc->ShapePreviewRadiusPx, 45);
    EXPECT_EQ(editorPixel(75, 30), qRgb(0, 0, 0)); // redrawn at 45 pixels
    EXPECT_TRUE(refreshRequested());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShapeGroupTest, TextThatIsNotANumberIsReportedAndChangesNothing)
{
    // Unlike the font scales, an empty radius is reported here like any other non-number.
    for (const QString& text : {QStringLiteral("abc"), QStringLiteral("-"), QString()}) {
        messages.clear();
        control<QLineEdit>(group, "Edit6")->setText(text);
        // Each text must give exactly one Error message. The sizes keep 19 and Edit7 is not
        // rewritten.
        ASSERT_EQ(messages.size(), 1u) << text.toStdString();
        EXPECT_EQ(messages[0].kind, MessageKind::Error);
        EXPECT_EQ(doc->OutlineRadiusMm, 19);
        EXPECT_EQ(doc->OutlineHalfWidthMm, 19);
        EXPECT_EQ(control<QLineEdit>(group, "Edit7")->text(), QStringLiteral("19"));
    }
}

TEST_F(ShapeGroupTest, UpDownsStepByATenth)
{
    // 19 + 0.1 = 19.1 reaches both edits and the radius.
    control<UpDown>(group, "UpDown6")->click(UpDown::Next);
    EXPECT_EQ(control<QLineEdit>(group, "Edit6")->text(), formatNumber(19.1));
    EXPECT_EQ(control<QLineEdit>(group, "Edit7")->text(), formatNumber(19.1));
    EXPECT_DOUBLE_EQ(doc->OutlineRadiusMm, 19.1);
    // Two steps down give 18.9, and the half height follows the radius too.
    control<UpDown>(group, "UpDown6")->click(UpDown::Previous);
    control<UpDown>(group, "UpDown6")->click(UpDown::Previous);
    EXPECT_DOUBLE_EQ(doc->OutlineHalfHeightMm, 18.9);
}

TEST_F(ShapeGroupTest, KindButtonsArrangeTheControls)
{
    struct Case {
        const char* button; // the kind's button
        OutlineShape kind;
        const char* label10;
        bool secondSize;
        bool cornersOrSegment;
        const char* label3;
        bool sizesEnabled;
        bool frameOptions;
    };
    // Per kind: the caption of Label10, whether the second size is shown, whether the
    // corner/segment spin box is shown with its caption, whether Edit6 is enabled before placing,
    // and whether the frame boxes are shown.
    const Case cases[] = {
        {"SpeedButton4", Polyline, "X1", true, true, "Номер линии", true, true},
        {"SpeedButton5", RegularPolygon, "Радиус", false, true, "Кол-во углов", false, true},
        {"SpeedButton6", Ellipse, "Радиус X", true, false, nullptr, false, false},
        {"SpeedButton7", Circle, "Радиус", false, false, nullptr, false, false},
        {"SpeedButton8", Rectangle, "Радиус X", true, false, nullptr, false, true},
    };
    // With CheckBox6 checked, the four frame boxes are shown only for the kinds marked
    // frameOptions.
    QCheckBox* fromPictures = checkBox("CheckBox6");
    fromPictures->setChecked(true);
    const char* frameBoxes[] = {"CheckBox2", "CheckBox7", "CheckBox8", "CheckBox9"};
    // Ensures all four boxes exist before any kind button is pressed, so the press can show or
    // hide them.
    for (const char* name : frameBoxes)
        checkBox(name);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.label10);
        press(control<QToolButton>(group, c.button));
        EXPECT_EQ(doc->OutlineKind, c.kind);
        EXPECT_TRUE(control<QToolButton>(group, c.button)->isChecked());
        // Pressing any kind unplaces the outline and stops polyline drawing. The cross cursor then
        // waits for the picking click.
        EXPECT_FALSE(doc->OutlinePlaced);
        EXPECT_FALSE(doc->PolylineDrawing);
        EXPECT_EQ(control<ShapeEditor>(group, "sform")->cursor().shape(), Qt::CrossCursor);
        EXPECT_EQ(control<QLabel>(group, "Label10")->text(), QString::fromUtf8(c.label10));
        EXPECT_EQ(control<QLabel>(group, "Label11")->isHidden(), !c.secondSize);
        EXPECT_EQ(control<QLineEdit>(group, "Edit7")->isHidden(), !c.secondSize);
        EXPECT_EQ(control<UpDown>(group, "UpDown7")->isHidden(), !c.secondSize);
        EXPECT_EQ(control<QSpinBox>(group, "spinedit2")->isHidden(), !c.cornersOrSegment);
        EXPECT_EQ(control<QLabel>(group, "label3")->isHidden(), !c.cornersOrSegment);
        // The spin box caption is compared only for the kinds that show it.
        if (c.label3 != nullptr) {
            EXPECT_EQ(control<QLabel>(group, "label3")->text(), QString::fromUtf8(c.label3));
        }
        // The end-point edits Edit8 and Edit9, their arrows and their captions are shown only for
        // a polyline.
        const bool polyline = c.kind == Polyline;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 control<QLineEdit>(group, "Edit8"), control<QLineEdit>(group, "Edit9"),
                 control<UpDown>(group, "UpDown8"), control<UpDown>(group, "UpDown9"),
                 control<QLabel>(group, "Label12"), control<QLabel>(group, "Label13")})
            EXPECT_EQ(w->isHidden(), !polyline) << w->objectName().toStdString();
        EXPECT_EQ(control<QLineEdit>(group, "Edit6")->isEnabled(), c.sizesEnabled);
        EXPECT_EQ(control<UpDown>(group, "UpDown6")->isEnabled(), c.sizesEnabled);
        for (const char* name : frameBoxes)
            EXPECT_EQ(checkBox(name)->isHidden(), !c.frameOptions) << name;
    }

    // Without "Из рисунков" the underline's options stay as they were.
    fromPictures->setChecked(false);
    // The presses end on Rectangle, which showed all four boxes while CheckBox6 was checked. Now
    // CheckBox2 is shown but CheckBox8 is hidden.
    press(control<QToolButton>(group, "SpeedButton7"));
    press(control<QToolButton>(group, "SpeedButton8"));
    EXPECT_FALSE(checkBox("CheckBox2")->isHidden());
    EXPECT_TRUE(checkBox("CheckBox8")->isHidden());
}

TEST_F(ShapeGroupTest, PolylineButtonClearsTheSizesAndSelectsNoSegment)
{
    // A polyline starts with no segments: all four edits read 0, the spin box and the counts are
    // 0, and it is not ready.
    press(control<QToolButton>(group, "SpeedButton4"));
    for (QLineEdit* edit : {control<QLineEdit>(group, "Edit6"), control<QLineEdit>(group, "Edit7"),
                            control<QLineEdit>(group, "Edit8"), control<QLineEdit>(group, "Edit9")})
        EXPECT_EQ(edit->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QSpinBox>(group, "spinedit2")->value(), 0);
    EXPECT_EQ(doc->CornerCount, 0);
    EXPECT_EQ(doc->OutlinePointCount, 0);
    EXPECT_FALSE(outlineReady(*doc));
}

// Every kind is picked with the mouse, and the preview then opens.
TEST_F(ShapeGroupTest, EachKindIsPickedByAClickAndThenPreviewed)
{
    struct Case {
        const char* button; // the kind's button
        OutlineShape kind;
    };
    const Case cases[] = {
        {"SpeedButton5", RegularPolygon},
        {"SpeedButton6", Ellipse},
        {"SpeedButton7", Circle},
        {"SpeedButton8", Rectangle},
    };
    // The click at (95, 85) lies 20 px right of and 10 px below the centre (75, 75). Its distance
    // √500 ≈ 22.4 is taken as 22 pixels.
    const double dx = mm(20), dy = mm(10), r = mm(22); // the mouse 20 right and 10 below the centre
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        press(control<QToolButton>(group, c.button));
        // Before a shape is placed, the preview is refused with one message and its button springs
        // back unchecked.
        messages.clear();
        press(previewButton());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QStringLiteral("Установите форму!"));
        EXPECT_FALSE(previewButton()->isChecked());

        moveTo(95, 85);
        // The move comes before forgetRefresh, so only the click's own refresh is checked.
        forgetRefresh();
        clickAt(Qt::LeftButton, 95, 85);
        EXPECT_TRUE(doc->OutlinePlaced);
        EXPECT_TRUE(refreshRequested());
        EXPECT_NE(control<ShapeEditor>(group, "sform")->cursor().shape(), Qt::CrossCursor);
        EXPECT_TRUE(control<QLineEdit>(group, "Edit6")->isEnabled());
        EXPECT_TRUE(control<UpDown>(group, "UpDown7")->isEnabled());
        // Polygon and circle store the radius. Rectangle also stores four segments, numbered from
        // 1, then falls through to the half-size checks it shares with Ellipse.
        switch (c.kind) {
        case RegularPolygon:
            EXPECT_NEAR(doc->OutlineRadiusMm, r, 1e-12);
            EXPECT_EQ(doc->OutlinePointCount, 3);
            break;
        case Circle:
            EXPECT_NEAR(doc->OutlineRadiusMm, r, 1e-12);
            EXPECT_EQ(control<QLineEdit>(group, "Edit6")->text(), formatNumber(r));
            break;
        case Rectangle:
            EXPECT_EQ(doc->OutlinePointCount, 4);
            // The top side runs left to right at −dy, so y grows downward; the bottom side runs
            // back from right to left.
            expectSegment(doc->OutlinePoints[1], -dx, -dy, dx, -dy);
            expectSegment(doc->OutlinePoints[3], dx, dy, -dx, dy);
            [[fallthrough]];
        default:
            EXPECT_NEAR(doc->OutlineHalfWidthMm, dx, 1e-12);
            EXPECT_NEAR(doc->OutlineHalfHeightMm, dy, 1e-12);
            EXPECT_EQ(control<QLineEdit>(group, "Edit6")->text(), formatNumber(dx));
            EXPECT_EQ(control<QLineEdit>(group, "Edit7")->text(), formatNumber(dy));
        }

        // A placed outline ignores further clicks.
        clickAt(Qt::LeftButton, 140, 140);
        // A circle or polygon has its half width set to the radius, the others to dx. The click at
        // (140, 140) leaves either value as it was.
        EXPECT_NEAR(doc->OutlineHalfWidthMm, c.kind == Circle || c.kind == RegularPolygon ? r : dx, 1e-12);

        messages.clear();
        // Once placed, the preview opens with no message, and a second press hides it.
        press(previewButton());
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(previewButton()->isChecked());
        EXPECT_TRUE(window->previewWindow()->isVisible());
        press(previewButton());
        EXPECT_FALSE(window->previewWindow()->isVisible());
    }
}

TEST_F(ShapeGroupTest, PickingTakesTheLimitsOfTheEditor)
{
    press(control<QToolButton>(group, "SpeedButton7"));
    // The centre pixel still gives a radius of 2 pixels, the smallest pick.
    clickAt(Qt::LeftButton, 75, 75);
    EXPECT_NEAR(doc->OutlineRadiusMm, mm(2), 1e-12); // the centre gives the smallest radius

    press(control<QToolButton>(group, "SpeedButton7"));
    // The corner lies about 104.7 px from the centre, but the radius stops at 75 px, which is 75 ×
    // 40 / 150 = 20 mm.
    clickAt(Qt::LeftButton, 149, 149);
    EXPECT_EQ(doc->OutlineRadiusMm, 20); // a corner gives the largest: 75 pixels

    press(control<QToolButton>(group, "SpeedButton6"));
    // The point (100, 75) is 25 px right of the centre on row 75, so the half height is 0.
    clickAt(Qt::LeftButton, 100, 75);
    EXPECT_EQ(doc->OutlineHalfHeightMm, 0); // on the horizontal centre line
    EXPECT_NEAR(doc->OutlineHalfWidthMm, mm(25), 1e-12);
}

TEST_F(ShapeGroupTest, PickedSquareStartsAtTheBottomAndTypedOneAtTheTop)
{
    press(control<QToolButton>(group, "SpeedButton5"));
    // The corner count takes effect at once in the document, before the square is picked.
    control<QSpinBox>(group, "spinedit2")->setValue(4);
    EXPECT_EQ(doc->CornerCount, 4);
    clickAt(Qt::LeftButton, 75, 105); // radius 30 pixels, 8 mm
    ASSERT_EQ(doc->OutlinePointCount, 4);
    // The picked square starts at its bottom vertex (0, 8) and runs through left, top and right
    // back to it.
    expectSegment(doc->OutlinePoints[1], 0, 8, -8, 0);
    expectSegment(doc->OutlinePoints[2], -8, 0, 0, -8);
    expectSegment(doc->OutlinePoints[3], 0, -8, 8, 0);
    expectSegment(doc->OutlinePoints[4], 8, 0, 0, 8);

    // Typing a radius of 10 rebuilds the square from the top vertex (0, −10), turning the other
    // way.
    control<QLineEdit>(group, "Edit6")->setText(QStringLiteral("10"));
    EXPECT_EQ(control<QLineEdit>(group, "Edit7")->text(), QStringLiteral("10"));
    EXPECT_EQ(doc->OutlinePointCount, 4);
    expectSegment(doc->OutlinePoints[1], 0, -10, 10, 0);
    expectSegment(doc->OutlinePoints[2], 10, 0, 0, 10);
    expectSegment(doc->OutlinePoints[3], 0, 10, -10, 0);
    expectSegment(doc->OutlinePoints[4], -10, 0, 0, -10);
}

TEST_F(ShapeGroupTest, NewCornerCountWaitsForTheNextSizeEdit)
{
    press(control<QToolButton>(group, "SpeedButton5"));
    clickAt(Qt::LeftButton, 75, 105);
    ASSERT_EQ(doc->OutlinePointCount, 3);
    const OutlineSegment first = doc->OutlinePoints[1];

    // A new corner count is stored at once, but the three segments already placed stay untouched.
    control<QSpinBox>(group, "spinedit2")->setValue(6);
    EXPECT_EQ(doc->CornerCount, 6);
    EXPECT_EQ(doc->OutlinePointCount, 3);
    expectSegment(doc->OutlinePoints[1], first.X1, first.Y1, first.X2, first.Y2);

    // The typed radius rebuilds with six corners. The last side ends at the top, starting from
    // (−10·cos 30°, −5) ≈ (−8.66, −5).
    control<QLineEdit>(group, "Edit6")->setText(QStringLiteral("10"));
    EXPECT_EQ(doc->OutlinePointCount, 6);
    expectSegment(doc->OutlinePoints[6], -10 * std::cos(M_PI / 6), -5, 0, -10);
}

TEST_F(ShapeGroupTest, TypedRectangleKeepsItsSegmentCount)
{
    press(control<QToolButton>(group, "SpeedButton8"));
    clickAt(Qt::LeftButton, 95, 85);
    // The typed 20 and 10 make a 40×20 rectangle still of four sides. The radius ends at 10, the
    // value typed into Edit7.
    control<QLineEdit>(group, "Edit6")->setText(QStringLiteral("20"));
    control<QLineEdit>(group, "Edit7")->setText(QStringLiteral("10"));
    EXPECT_EQ(doc->OutlinePointCount, 4);
    EXPECT_EQ(doc->OutlineRadiusMm, 10);
    expectSegment(doc->OutlinePoints[1], -20, -10, 20, -10);
    expectSegment(doc->OutlinePoints[2], 20, -10, 20, 10);
    expectSegment(doc->OutlinePoints[3], 20, 10, -20, 10);
    expectSegment(doc->OutlinePoints[4], -20, 10, -20, -10);
}

TEST_F(ShapeGroupTest, PolylineStatesFollowTheClicks)
{
    struct Step {
        const char* what;
        Qt::MouseButton button;
        int x, y;
        int count;
        bool drawing, rubberBand;
        int shown;
        bool ready;
    };
    // count holds the segments including any rubber band. shown is the spin box value. ready is
    // outlineReady. While drawing with a rubber band, shown is one less than count. A finishing
    // right click drops the rubber band, and a right click after finishing resumes without adding
    // a point.
    const Step steps[] = {
        {"right click on the empty polyline", Qt::RightButton, 10, 10, 0, true, false, 0, false},
        {"right click again", Qt::RightButton, 10, 10, 0, false, false, 0, false},
        {"first point", Qt::LeftButton, 20, 20, 1, true, true, 0, false},
        {"second point", Qt::LeftButton, 120, 30, 2, true, true, 1, true},
        {"middle button adds too", Qt::MiddleButton, 100, 130, 3, true, true, 2, true},
        {"right click finishes", Qt::RightButton, 60, 60, 2, false, false, 2, true},
        {"right click resumes the last segment", Qt::RightButton, 60, 60, 2, true, false, 1, true},
        {"left click fixes it", Qt::LeftButton, 40, 110, 3, true, true, 2, true},
        {"same pixel again", Qt::LeftButton, 40, 110, 4, true, true, 3, true},
        {"finish", Qt::RightButton, 40, 110, 3, false, false, 3, true},
    };
    press(control<QToolButton>(group, "SpeedButton4"));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        moveTo(s.x, s.y);
        forgetRefresh();
        clickAt(s.button, s.x, s.y);
        // Each step is checked after its click.
        EXPECT_EQ(doc->OutlinePointCount, s.count);
        EXPECT_EQ(doc->PolylineDrawing, s.drawing);
        EXPECT_EQ(doc->PolylineRubberBand, s.rubberBand);
        EXPECT_EQ(control<QSpinBox>(group, "spinedit2")->value(), s.shown);
        EXPECT_EQ(outlineReady(*doc), s.ready);
        // Every step requests a refresh, while OutlinePlaced is never set for a polyline.
        EXPECT_TRUE(refreshRequested());
        EXPECT_FALSE(doc->OutlinePlaced);
    }
    // The segments as clicked; the one with equal ends is where two clicks met.
    expectSegment(doc->OutlinePoints[1], mm(-55), mm(-55), mm(45), mm(-45));
    expectSegment(doc->OutlinePoints[2], mm(45), mm(-45), mm(-35), mm(35));
    expectSegment(doc->OutlinePoints[3], mm(-35), mm(35), mm(-35), mm(35));
    // After finishing with three segments, the spin box runs from 1 to 3.
    EXPECT_EQ(control<QSpinBox>(group, "spinedit2")->minimum(), 1);
    EXPECT_EQ(control<QSpinBox>(group, "spinedit2")->maximum(), 3);
    // Edit6 shows the start X of segment 3, the selected one, at pixel 40.
    EXPECT_EQ(control<QLineEdit>(group, "Edit6")->text(), formatNumber(mm(-35)));
}

TEST_F(ShapeGroupTest, PolylineSegmentsAreEditedByNumber)
{
    press(control<QToolButton>(group, "SpeedButton4"));
    // The clicks are 60 px from the centre, which is 60 × 40 / 150 = 16 mm. The right click at the
    // same pixel finishes, dropping the rubber band and leaving two segments.
    clickAt(Qt::LeftButton, 15, 15);
    clickAt(Qt::LeftButton, 135, 15);
    clickAt(Qt::LeftButton, 135, 135);
    clickAt(Qt::RightButton, 135, 135); // two segments, finished
    ASSERT_EQ(doc->OutlinePointCount, 2);

    // Selecting segment 1 shows its start in Edit6 and Edit7 and its end in Edit8 and Edit9.
    control<QSpinBox>(group, "spinedit2")->setValue(1);
    EXPECT_EQ(control<QLineEdit>(group, "Edit6")->text(), QStringLiteral("-16"));
    EXPECT_EQ(control<QLineEdit>(group, "Edit7")->text(), QStringLiteral("-16"));
    EXPECT_EQ(control<QLineEdit>(group, "Edit8")->text(), QStringLiteral("16"));
    EXPECT_EQ(control<QLineEdit>(group, "Edit9")->text(), QStringLiteral("-16"));

    // The end of segment 1 is the start of segment 2: both move.
    forgetRefresh();
    // The end of segment 1 equals the start of segment 2, so both are moved together.
    control<QLineEdit>(group, "Edit8")->setText(QStringLiteral("10"));
    control<QLineEdit>(group, "Edit9")->setText(QStringLiteral("-12.5"));
    expectSegment(doc->OutlinePoints[1], -16, -16, 10, -12.5);
    expectSegment(doc->OutlinePoints[2], 10, -12.5, 16, 16);
    EXPECT_FALSE(refreshRequested()); // a polyline waits for the next click

    // A segment whose start lies apart from the end before it moves alone.
    doc->OutlinePoints[2].X1 = 12;
    // Selecting segment 2 shows its changed start X of 12.
    control<QSpinBox>(group, "spinedit2")->setValue(2);
    EXPECT_EQ(control<QLineEdit>(group, "Edit6")->text(), QStringLiteral("12"));
    // The start of segment 2 no longer meets segment 1's end, so only segment 2 changes.
    control<QLineEdit>(group, "Edit7")->setText(QStringLiteral("-3"));
    expectSegment(doc->OutlinePoints[1], -16, -16, 10, -12.5);
    expectSegment(doc->OutlinePoints[2], 12, -3, 16, 16);
    // The size fields follow the start edits on a polyline too.
    EXPECT_EQ(doc->OutlineRadiusMm, 3);
    EXPECT_EQ(doc->OutlineHalfWidthMm, 12);
    EXPECT_EQ(doc->OutlineHalfHeightMm, 3);
}

TEST_F(ShapeGroupTest, SegmentZeroSelectsNothing)
{
    press(control<QToolButton>(group, "SpeedButton4"));
    clickAt(Qt::LeftButton, 15, 15);
    // After one left click, the spin box shows 0 while the rubber band follows the mouse.
    moveTo(100, 100);
    ASSERT_EQ(control<QSpinBox>(group, "spinedit2")->value(), 0);
    const OutlineSegment first = doc->OutlinePoints[1];
    // With segment 0 selected, neither a start edit nor an end edit changes the first segment.
    control<QLineEdit>(group, "Edit6")->setText(QStringLiteral("5"));
    control<QLineEdit>(group, "Edit8")->setText(QStringLiteral("7"));
    expectSegment(doc->OutlinePoints[1], first.X1, first.Y1, first.X2, first.Y2);
}

TEST_F(ShapeGroupTest, FullPolylineRefusesAnotherClick)
{
    press(control<QToolButton>(group, "SpeedButton4"));
    clickAt(Qt::LeftButton, 15, 15);
    // The count is set straight to the limit so the next left click meets it.
    doc->OutlinePointCount = MaxOutlineSegments;
    // The click is refused: the count stays at the limit, drawing goes on and the status text
    // names the limit.
    clickAt(Qt::LeftButton, 30, 30);
    EXPECT_EQ(doc->OutlinePointCount, MaxOutlineSegments);
    EXPECT_TRUE(doc->PolylineDrawing);
    EXPECT_TRUE(window->statusText().contains(QString::number(MaxOutlineSegments)));
    // Finishing drops the rubber band, leaving one fewer than the limit.
    clickAt(Qt::RightButton, 30, 30);
    EXPECT_EQ(doc->OutlinePointCount, MaxOutlineSegments - 1);
}

TEST_F(ShapeGroupTest, MouseMovesShowCoordinatesWithoutARefresh)
{
    // (105, 60) is 30 px right of and 15 px above the centre. At 40 mm that is 8 mm and −4 mm,
    // with Y shown negative upward. The preview radius √1125 ≈ 33.5 is stored as 34.
    moveTo(105, 60);
    EXPECT_EQ(window->statusText(), QStringLiteral("Координаты  X = 8 мм,     Y = -4 мм"));
    EXPECT_EQ(doc->ShapePreviewMouseX, 105);
    EXPECT_EQ(doc->ShapePreviewRadiusPx, 34);

    press(control<QToolButton>(group, "SpeedButton7"));
    forgetRefresh();
    // During picking, a mouse move redraws the editor: the old circle's top at (75, 4) is gone and
    // a pixel beside the mouse is black, yet no refresh is requested.
    moveTo(85, 75); // the circle being picked follows the mouse
    EXPECT_EQ(editorPixel(84, 75), qRgb(0, 0, 0));
    EXPECT_EQ(editorPixel(75, 4), qRgb(255, 255, 255));
    EXPECT_FALSE(refreshRequested());
}

TEST_F(ShapeGroupTest, SealSizeRescalesTheEditorAndNeverBecomesZero)
{
    forgetRefresh();
    // At 80 mm, the 19 mm radius becomes 19 × 150 / 80 ≈ 35.6, stored as 36 pixels; its top lies
    // at row 75 − 36 = 39.
    control<QSpinBox>(group, "SpinEdit1")->setValue(80);
    EXPECT_EQ(doc->SealSizeMm, 80);
    EXPECT_EQ(doc->ShapePreviewRadiusPx, 36); // 19 mm of 80 in 150 pixels
    EXPECT_EQ(editorPixel(75, 39), qRgb(0, 0, 0));
    EXPECT_TRUE(refreshRequested());

    control<QSpinBox>(group, "SpinEdit1")->selectAll();
    // A typed "0" alone does not change the size. The following "5" makes the text 5, which is
    // stored.
    QTest::keyClicks(control<QSpinBox>(group, "SpinEdit1"), QStringLiteral("0"));
    EXPECT_EQ(doc->SealSizeMm, 80);
    QTest::keyClicks(control<QSpinBox>(group, "SpinEdit1"), QStringLiteral("5"));
    EXPECT_EQ(doc->SealSizeMm, 5);
    // Zero set by code is stored as 1.
    control<QSpinBox>(group, "SpinEdit1")->setValue(0);
    EXPECT_EQ(doc->SealSizeMm, 1);
}

TEST_F(ShapeGroupTest, EditsChangeNothingWhileAParameterFileIsRead)
{
    press(control<QToolButton>(group, "SpeedButton4"));
    clickAt(Qt::LeftButton, 15, 15);
    clickAt(Qt::LeftButton, 135, 15);
    // Setting NoOutline directly puts the group into the state it has while a parameter file is
    // read.
    doc->OutlineKind = NoOutline;
    const double radius = doc->OutlineRadiusMm;
    const int corners = doc->CornerCount;
    const OutlineSegment first = doc->OutlinePoints[1];

    // None of these edits or the spin box change the radius, the corners or segment 1, and none
    // report a message.
    for (QLineEdit* edit : {control<QLineEdit>(group, "Edit6"), control<QLineEdit>(group, "Edit7"),
                            control<QLineEdit>(group, "Edit8"), control<QLineEdit>(group, "Edit9")})
        edit->setText(QStringLiteral("7"));
    control<QSpinBox>(group, "spinedit2")->setValue(2);
    EXPECT_EQ(doc->OutlineRadiusMm, radius);
    EXPECT_EQ(doc->CornerCount, corners);
    expectSegment(doc->OutlinePoints[1], first.X1, first.Y1, first.X2, first.Y2);
    EXPECT_TRUE(messages.empty());
}
