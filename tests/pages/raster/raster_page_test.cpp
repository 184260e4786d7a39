/*
 * Drives the raster page of the main window through its named controls, typing text and clicking
 * the way a user would. The tests check the document's raster, undo count and undo files, the
 * view's pixels, the scroll bars, the ink colour and the caught messages. The fixture shows the
 * window on the page's tab, finds the RasterPage and seeds programRandom with 1, so stroke-based
 * commands give the same raster on every run. Most tests call create() first, because the
 * finishing commands refuse to run before a creation.
 */
#include "app/main_window.h"
#include "document/temp_files.h"
#include "named_control.h"
#include "pages/raster/ink_colour_widget.h"
#include "pages/raster/raster_page.h"
#include "pages/raster/raster_view_widget.h"
#include "pages/raster/wear_group_widget.h"
#include "qstring_printer.h"
#include "raster/random_source.h"
#include "ui/dialogs.h"
#include "ui/message_boxes.h"
#include "ui/up_down_widget.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// The refusal text every finishing command shows before the first creation.
const QString CreateFirst = QStringLiteral("Создайте печать!");

// The main window shown offscreen on the page "Создание и редактирование",
// with message boxes caught: plain messages and error boxes apart.
class RasterPageTest : public ::testing::Test {
protected:
    RasterPageTest()
    {
        // Error boxes go to `errors` and other messages go to `messages`, so tests can expect one
        // kind and not the other.
        previousSink_ = setMessageSink([this](MessageKind kind, const QString& text) {
            (kind == MessageKind::Error ? errors : messages) << text;
        });
        // Tab index 4 is selected before show(), so the page's widgets are really visible; the
        // isVisible checks depend on that.
        form.findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"))->setCurrentIndex(4);
        form.show();
        page = form.findChild<RasterPage*>();
        programRandom().seed(1);
    }
    ~RasterPageTest() override { setMessageSink(previousSink_); }

    SealDocument& doc() { return form.document(); }
    QImage& raster() { return doc().WorkingRaster; }

    // Types the side length into Edit13 and presses SpeedButton3, which creates a square raster of
    // that side.
    void create(int side)
    {
        control<QLineEdit>(page, "Edit13")->setText(QString::number(side));
        QTest::mouseClick(control<QToolButton>(page, "SpeedButton3"), Qt::LeftButton);
    }
    void click(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void rotate(int degrees)
    {
        control<QLineEdit>(page, "Edit14")->setText(QString::number(degrees));
        click(control<QToolButton>(page, "SpeedButton30"));
    }
    // Edit17 feeds doc().StrokeCount, as TheStrokeKindCountAndToleranceAreTheRunsSettings shows.
    void fewStrokes() { control<QLineEdit>(page, "Edit17")->setText(QStringLiteral("50")); }
    QToolButton* centreButton() const { return control<QToolButton>(page, "SpeedButton23"); }
    bool undoFileExists(int n) { return QFile::exists(undoFilePath(doc(), n)); }
    // Reads the pixmap Image5 currently shows, not the raster itself.
    QRgb viewPixel(QPoint p) const { return control<QLabel>(page, "Image5")->pixmap().toImage().pixel(p); }

    TForm1 form;
    RasterPage* page = nullptr;
    QStringList messages;
    QStringList errors;

private:
    MessageSink previousSink_;
};

} // namespace

TEST_F(RasterPageTest, BeforeTheFirstCreationEveryFinishingCommandOnlySaysSo)
{
    EXPECT_FALSE(control<QLabel>(page, "Image5")->isVisible());
    EXPECT_FALSE(control<QToolButton>(page, "SpeedButton17")->isVisible());
    EXPECT_FALSE(control<QToolButton>(page, "SpeedButton32")->isVisible());

    // Rotate, negative, centre and auto-correct each give one refusal message. They push no undo
    // step and leave the raster null.
    click(control<QToolButton>(page, "SpeedButton30"));
    click(control<QToolButton>(page, "SpeedButton34"));
    click(centreButton());
    click(control<QToolButton>(page, "SpeedButton31"));
    EXPECT_EQ(messages, QStringList(4, CreateFirst));
    EXPECT_EQ(doc().UndoCount, 0);
    EXPECT_TRUE(raster().isNull());
    EXPECT_FALSE(undoFileExists(1));
}

TEST_F(RasterPageTest, CreationShowsTheViewAndSetsTheScrollBars)
{
    const struct {
        int side, maximum, start;
    } cases[] = {{250, 50, 25}, {1001, 801, 400}};
    for (const auto& c : cases) {
        create(c.side);
        EXPECT_EQ(raster().size(), QSize(c.side, c.side));
        EXPECT_TRUE(doc().RasterCreated);
        EXPECT_TRUE(control<QLabel>(page, "Image5")->isVisible());
        EXPECT_TRUE(control<QToolButton>(page, "SpeedButton17")->isVisible());
        EXPECT_FALSE(control<QScrollBar>(page, "ScrollBar1")->isVisible()) << "until \"+\" is down";
        EXPECT_EQ(control<QLineEdit>(page, "Edit13")->text(), QString::number(c.side));
        for (QScrollBar* bar :
             {control<QScrollBar>(page, "ScrollBar1"), control<QScrollBar>(page, "ScrollBar2")}) {
            EXPECT_EQ(bar->minimum(), 0);
            EXPECT_EQ(bar->maximum(), c.maximum) << c.side;
            EXPECT_EQ(bar->value(), c.start) << c.side;
            EXPECT_EQ(bar->singleStep(), 5);
            EXPECT_EQ(bar->pageStep(), 20);
            // Moving both bars to 0 lets the check after "C" (SpeedButton15) prove that it
            // recentres them.
            bar->setValue(0);
        }
        // SpeedButton17 toggles the zoomed view: it shows the scroll bars and the "C" button, and
        // a second click hides them again.
        click(control<QToolButton>(page, "SpeedButton17"));
        EXPECT_TRUE(control<QScrollBar>(page, "ScrollBar2")->isVisible());
        ASSERT_TRUE(control<QToolButton>(page, "SpeedButton15")->isVisible());
        click(control<QToolButton>(page, "SpeedButton15"));
        EXPECT_EQ(control<QScrollBar>(page, "ScrollBar1")->value(), c.start) << "\"C\" centres, " << c.side;
        EXPECT_EQ(control<QScrollBar>(page, "ScrollBar2")->value(), c.start);
        click(control<QToolButton>(page, "SpeedButton17"));
        EXPECT_FALSE(control<QToolButton>(page, "SpeedButton15")->isVisible());
    }
}

TEST_F(RasterPageTest, TheViewMapsToTheRasterReducedOrScrolled)
{
    create(1000);
    // The reduced view scales by integer division: 100 * 1000 / 201 is 497, and 200 * 1000 / 201
    // is 995.
    EXPECT_EQ(page->rasterView()->rasterPoint({100, 100}), QPoint(497, 497)) << "x * 1000 div 201";
    EXPECT_EQ(page->rasterView()->rasterPoint({200, 0}), QPoint(995, 0));

    click(control<QToolButton>(page, "SpeedButton17"));
    control<QScrollBar>(page, "ScrollBar1")->setValue(30);
    // Zoomed, each view point is offset by the bar values: ScrollBar1 at 30 gives x 130, and
    // ScrollBar2, still at 400 after create(1000), gives y 500.
    EXPECT_EQ(page->rasterView()->rasterPoint({100, 100}), QPoint(130, 500));
    // At full scale the view shows the raster's own pixels from the scroll positions.
    raster().setPixel(130, 500, qRgb(255, 0, 0));
    page->rasterView()->showim();
    EXPECT_EQ(viewPixel({100, 100}), qRgb(255, 0, 0));
}

// Zoomed, the view shows all of its 201 columns and rows beside the scroll
// bars, which lie on the page.
TEST_F(RasterPageTest, TheScrollBarsLieBesideTheZoomedView)
{
    create(250);
    click(control<QToolButton>(page, "SpeedButton17"));
    QLabel* view = control<QLabel>(page, "Image5");
    // Maps a widget's rectangle into page coordinates, so the view and the bars can be compared in
    // one frame.
    const auto onPage = [this](const QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };
    const auto text = [](QRect r) {
        return QStringLiteral("(%1, %2) to (%3, %4)")
            .arg(r.left())
            .arg(r.top())
            .arg(r.right())
            .arg(r.bottom())
            .toStdString();
    };
    EXPECT_EQ(onPage(view).size(), QSize(201, 201));
    for (QScrollBar* bar :
         {control<QScrollBar>(page, "ScrollBar1"), control<QScrollBar>(page, "ScrollBar2")}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        ASSERT_TRUE(bar->isVisible());
        EXPECT_FALSE(onPage(bar).intersects(onPage(view)))
            << text(onPage(bar)) << " over " << text(onPage(view));
        EXPECT_TRUE(page->rect().contains(onPage(bar)))
            << text(onPage(bar)) << " beyond " << text(page->rect());
    }
    // The rectangle (p1, p2) to (p1 + 200, p2 + 200) ends before its right
    // and bottom edges: the view's column and row 199 show its last pixel.
    const QPoint last(control<QScrollBar>(page, "ScrollBar1")->value() + 199,
                      control<QScrollBar>(page, "ScrollBar2")->value() + 199);
    raster().setPixel(last, qRgb(255, 0, 0));
    page->rasterView()->showim();
    EXPECT_EQ(viewPixel({199, 199}), qRgb(255, 0, 0));
}

TEST_F(RasterPageTest, ThreeCommandsAndThreeUndosGiveTheCreatedRasterBackBitForBit)
{
    create(250);
    const QImage created = raster().copy();
    fewStrokes();
    // Negative, rotate and centre each push one undo file, numbered 1 to 3.
    click(control<QToolButton>(page, "SpeedButton34"));
    const QImage negative = raster().copy();
    rotate(15);
    click(centreButton());
    EXPECT_EQ(doc().UndoCount, 3);
    EXPECT_TRUE(control<QToolButton>(page, "SpeedButton32")->isVisible());
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(undoFileExists(n)) << n;

    // Two undos remove the centre and rotate steps, leaving the raster as it was right after the
    // negative.
    click(control<QToolButton>(page, "SpeedButton32"));
    click(control<QToolButton>(page, "SpeedButton32"));
    EXPECT_EQ(raster(), negative);
    EXPECT_TRUE(control<QToolButton>(page, "SpeedButton32")->isVisible());
    click(control<QToolButton>(page, "SpeedButton32"));
    // Compares the raw pixel buffers byte for byte to show that the restored raster is identical
    // to the created one.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(raster().constBits()), raster().sizeInBytes()),
              QByteArray(reinterpret_cast<const char*>(created.constBits()), created.sizeInBytes()));
    EXPECT_EQ(doc().UndoCount, 0);
    // Once the count reaches 0 the undo button hides, and all three files are gone.
    EXPECT_FALSE(control<QToolButton>(page, "SpeedButton32")->isVisible());
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(undoFileExists(n)) << n;
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(RasterPageTest, ANewCreationDeletesTheUndoFilesLeft)
{
    create(250);
    click(control<QToolButton>(page, "SpeedButton34"));
    click(control<QToolButton>(page, "SpeedButton34"));
    ASSERT_TRUE(undoFileExists(2));
    // A second creation resets UndoCount to 0 and deletes undo files 1 and 2.
    create(250);
    EXPECT_EQ(doc().UndoCount, 0);
    EXPECT_FALSE(undoFileExists(1));
    EXPECT_FALSE(undoFileExists(2));
    EXPECT_FALSE(control<QToolButton>(page, "SpeedButton32")->isVisible());
}

TEST_F(RasterPageTest, UndoAfterACreationStoppedAtTheOutlineDoesNothingAndHides)
{
    create(250);
    click(control<QToolButton>(page, "SpeedButton34"));
    const QImage negative = raster().copy();
    // A polyline outline with no points makes creation stop with "Установите форму!". The history
    // is already cleared by then, yet the undo button stays visible.
    doc().OutlineKind = Polyline;
    doc().OutlinePointCount = 0;
    create(250);
    EXPECT_EQ(messages, QStringList{"Установите форму!"});
    EXPECT_EQ(doc().UndoCount, 0) << "the history went before the outline check";
    EXPECT_FALSE(undoFileExists(1));
    ASSERT_TRUE(control<QToolButton>(page, "SpeedButton32")->isVisible());

    // With a count of 0, this undo keeps the negative raster and only hides the button.
    click(control<QToolButton>(page, "SpeedButton32"));
    EXPECT_EQ(raster(), negative);
    EXPECT_FALSE(control<QToolButton>(page, "SpeedButton32")->isVisible());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(RasterPageTest, AnUndoFileThatCannotBeWrittenStopsTheCommandBeforeAnyChange)
{
    create(250);
    const QImage created = raster().copy();
    ASSERT_TRUE(form.makeTempDir());
    // Appending a folder that does not exist makes every undo-file write fail. Each of the two
    // commands then shows one error and stops before touching the raster.
    doc().TempDir = doc().TempDir + QStringLiteral("missing/");
    click(control<QToolButton>(page, "SpeedButton34"));
    rotate(90);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains(undoFilePath(doc(), 1))) << errors[0].toStdString();
    EXPECT_EQ(raster(), created);
    EXPECT_EQ(doc().UndoCount, 0);
    EXPECT_FALSE(control<QToolButton>(page, "SpeedButton32")->isVisible());
}

TEST_F(RasterPageTest, AnUndoFileThatCannotBeReadKeepsTheRasterAndTheCount)
{
    create(250);
    click(control<QToolButton>(page, "SpeedButton34"));
    const QImage negative = raster().copy();
    // A file cut to 10 bytes cannot be read back. The undo shows an error naming file 1 and leaves
    // the raster, the count and the button as they were.
    QFile(undoFilePath(doc(), 1)).resize(10);
    click(control<QToolButton>(page, "SpeedButton32"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(undoFilePath(doc(), 1)));
    EXPECT_EQ(raster(), negative);
    EXPECT_EQ(doc().UndoCount, 1);
    EXPECT_TRUE(control<QToolButton>(page, "SpeedButton32")->isVisible());
}

TEST_F(RasterPageTest, AutoCorrectionIsOneUndoStep)
{
    create(250);
    const QImage created = raster().copy();
    fewStrokes();
    // The auto-correction run pushes one undo step, clears AutoCorrecting and empties the status
    // text once it ends.
    click(control<QToolButton>(page, "SpeedButton31"));
    EXPECT_NE(raster(), created);
    EXPECT_EQ(doc().UndoCount, 1);
    EXPECT_FALSE(doc().AutoCorrecting);
    EXPECT_EQ(form.statusText(), QString()) << "each run clears its progress";
    click(control<QToolButton>(page, "SpeedButton32"));
    EXPECT_EQ(raster(), created);
}

TEST_F(RasterPageTest, TheStrokeKindCountAndToleranceAreTheRunsSettings)
{
    // SpeedButton29 and SpeedButton28 work as one group: pressing 29 unchecks 28 and clears
    // WearBlur, while pressing 28 sets it again.
    click(control<QToolButton>(page, "SpeedButton29"));
    EXPECT_FALSE(doc().WearBlur);
    EXPECT_FALSE(control<QToolButton>(page, "SpeedButton28")->isChecked()) << "one group";
    click(control<QToolButton>(page, "SpeedButton28"));
    EXPECT_TRUE(doc().WearBlur);

    // A count of 20000 is stored as 10000.
    control<QLineEdit>(page, "Edit17")->setText(QStringLiteral("20000"));
    EXPECT_EQ(doc().StrokeCount, 10000);
    control<UpDown>(page, "UpDown41")->click(UpDown::Next);
    EXPECT_EQ(doc().Tolerance, 4);
    EXPECT_EQ(control<QLineEdit>(page, "Edit18")->text(), QStringLiteral("4"));
    // Typing 100 leaves UpDown22 at 250.
    control<QLineEdit>(page, "Edit13")->setText(QStringLiteral("100"));
    EXPECT_EQ(control<UpDown>(page, "UpDown22")->position(), 250);
    // Text that is not a whole number produces one error box.
    control<QLineEdit>(page, "Edit13")->setText(QStringLiteral("12a"));
    EXPECT_EQ(errors.size(), 1) << "not a whole number";
}

TEST_F(RasterPageTest, AClickDoesNothingUntilAModeIsChosen)
{
    create(250);
    const QImage created = raster().copy();
    // ComboBox2 starts with no mode. A click then, or with index 0 ("Нет"), changes nothing and
    // pushes no undo step.
    EXPECT_EQ(control<QComboBox>(page, "ComboBox2")->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(page, "ComboBox2")->currentText(), QString());
    QTest::mouseClick(control<QLabel>(page, "Image5"), Qt::LeftButton, {}, {1, 1});
    control<QComboBox>(page, "ComboBox2")->setCurrentIndex(0); // "Нет"
    QTest::mouseClick(control<QLabel>(page, "Image5"), Qt::LeftButton, {}, {1, 1});
    EXPECT_EQ(raster(), created);
    EXPECT_EQ(doc().UndoCount, 0);
}

TEST_F(RasterPageTest, AFillPaintsTheClickedAreaInTheInkAndIsAlwaysUndoable)
{
    create(250);
    // The first white pixel below the frame, on the middle column: inside the seal.
    int inside = 0;
    // The first loop skips the white ground above the frame, and the second skips the frame's ink,
    // stopping at the first white pixel inside the seal.
    while (raster().pixel(125, inside) == qRgb(255, 255, 255))
        ++inside;
    while (raster().pixel(125, inside) != qRgb(255, 255, 255))
        ++inside;
    // TrackBar2 at 255 makes the ink pure red, so the fill can be told apart from the seal's own
    // ink.
    control<QSlider>(page, "TrackBar2")->setValue(255);
    control<QComboBox>(page, "ComboBox2")->setCurrentIndex(1);                       // "Заливка"
    QTest::mouseClick(control<QLabel>(page, "Image5"), Qt::RightButton, {}, {1, 1}); // whatever the button
    EXPECT_EQ(raster().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(raster().pixel(249, 249), qRgb(255, 0, 0)) << "the ground around the seal";
    // The fill spreads only over the ground connected to (1, 1); the frame keeps the inside white.
    EXPECT_EQ(raster().pixel(125, inside), qRgb(255, 255, 255)) << "the frame's ink closes the area";
    EXPECT_EQ(doc().UndoCount, 1);

    const QImage filled = raster().copy();
    QTest::mouseClick(control<QLabel>(page, "Image5"), Qt::LeftButton, {}, {1, 1});
    EXPECT_EQ(raster(), filled);
    // A second fill of an area already red leaves the raster identical but still pushes undo file
    // 2.
    EXPECT_EQ(doc().UndoCount, 2) << "pushed even when nothing changes";
}

TEST_F(RasterPageTest, APathDrawnInCorrectionModeAimsTheStrokesAtIt)
{
    create(250);
    const QImage created = raster().copy();
    fewStrokes();
    control<QComboBox>(page, "ComboBox2")->setCurrentIndex(2); // "Коррекция"
    QLabel* view = control<QLabel>(page, "Image5");

    // A press that adds no point: nothing to aim at, nothing pushed.
    QTest::mouseClick(view, Qt::RightButton, {}, {50, 50});
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, {50, 50});
    EXPECT_EQ(raster(), created);
    EXPECT_EQ(doc().UndoCount, 0);

    // Press, a move with the left button held, then release: while drawing, the path's points show
    // red in the view, and the release runs the strokes as one undo step.
    QTest::mousePress(view, Qt::LeftButton, {}, {60, 100});
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 100), view->mapToGlobal(QPointF(140, 100)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    EXPECT_EQ(viewPixel({60, 100}), qRgb(255, 0, 0)) << "the path is marked red";
    EXPECT_EQ(viewPixel({140, 100}), qRgb(255, 0, 0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, {140, 100});

    EXPECT_NE(raster(), created);
    EXPECT_EQ(doc().UndoCount, 1);
    EXPECT_EQ(form.statusText(), QStringLiteral("Размытие: 100%")) << "the last progress text stays";
    EXPECT_NE(viewPixel({60, 100}), qRgb(255, 0, 0)) << "the view is refreshed";

    // A path stops once the view is out of sight.
    QTest::mousePress(view, Qt::LeftButton, {}, {60, 100});
    // Switching to tab 0 hides the view, so the move after it must not mark the path red.
    form.findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"))->setCurrentIndex(0);
    QMouseEvent hiddenMove(QEvent::MouseMove, QPointF(140, 140), view->mapToGlobal(QPointF(140, 140)),
                           Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &hiddenMove);
    EXPECT_NE(viewPixel({140, 140}), qRgb(255, 0, 0));
}

TEST_F(RasterPageTest, TheTrackBarsSetTheInkColourAndRequestARefresh)
{
    // The timer is stopped first, so isActive afterwards shows that the slider change restarted
    // it.
    form.refreshCycle().timer1().stop();
    control<QSlider>(page, "TrackBar2")->setValue(255);
    // Colour keeps red in the low byte, so red 255 is 0x0000FF.
    EXPECT_EQ(doc().InkColour, Colour(0x0000FF));
    EXPECT_EQ(form.statusText(), QStringLiteral("R: 255, G: 0, B: 0"));
    EXPECT_EQ(control<QFrame>(page, "Shape3")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(form.refreshCycle().timer1().isActive());
}

TEST_F(RasterPageTest, TheColourDialogMovesTheTrackBars)
{
    DialogResponder responder;
    // A Colour holds blue, green and red from high to low byte, so each byte lands on its own
    // track bar.
    std::optional<Colour> answer = Colour(0x804020); // blue 0x80, green 0x40, red 0x20
    responder.colour = [&](Colour) { return answer; };
    const DialogResponder previous = setDialogResponder(responder);

    click(control<QToolButton>(page, "SpeedButton33"));
    EXPECT_EQ(control<QSlider>(page, "TrackBar2")->value(), 0x20);
    EXPECT_EQ(control<QSlider>(page, "TrackBar3")->value(), 0x40);
    EXPECT_EQ(control<QSlider>(page, "TrackBar4")->value(), 0x80);
    EXPECT_EQ(doc().InkColour, Colour(0x804020));
    EXPECT_EQ(form.statusText(), QStringLiteral("R: 32, G: 64, B: 128"));

    // An empty answer stands for a cancelled dialog, and the ink stays as it was.
    answer.reset();
    click(control<QToolButton>(page, "SpeedButton33"));
    EXPECT_EQ(doc().InkColour, Colour(0x804020)) << "cancelled";

    // When the ink differs from what the bars show, accepting the dialog makes the chosen colour
    // the ink again.
    doc().InkColour = 0x00FF00; // smeared by blur strokes
    answer = Colour(0x804020);
    click(control<QToolButton>(page, "SpeedButton33"));
    EXPECT_EQ(doc().InkColour, Colour(0x804020)) << "the colour the bars show becomes the ink again";
    setDialogResponder(previous);
}

TEST_F(RasterPageTest, AfterABlurRunTheFillUsesTheSmearedInk)
{
    // TrackBar4 at 255 draws the seal in blue. The bar is then set to 0, making the ink black.
    control<QSlider>(page, "TrackBar4")->setValue(255); // the seal is drawn in blue
    create(250);
    control<QSlider>(page, "TrackBar4")->setValue(0);
    ASSERT_EQ(doc().InkColour, Colour(0));
    fewStrokes();
    click(centreButton());
    // After the blur run the ink is 0xFF0000, which is blue in this byte order, while TrackBar4
    // stays at 0.
    EXPECT_EQ(doc().InkColour, Colour(0xFF0000)) << "the blue smeared last";
    EXPECT_EQ(control<QSlider>(page, "TrackBar4")->value(), 0) << "the bars keep their own values";

    control<QComboBox>(page, "ComboBox2")->setCurrentIndex(1);
    QTest::mouseClick(control<QLabel>(page, "Image5"), Qt::LeftButton, {}, {1, 1});
    // The fill paints in the smeared blue ink, not in the black the bars show.
    EXPECT_EQ(raster().pixel(0, 0), qRgb(0, 0, 255));
}
