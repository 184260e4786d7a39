/*
 * These tests cover how wear strokes are painted on a raster. Lineit2 walks a Bresenham line.
 * After it leaves an ink pixel, it paints the next tolerance pixels in that ink's colour and hands
 * the last smeared colour back through the ink argument. strokeend, directionFocus and
 * autoCorrectionFoci pick stroke ends and the points strokes aim at. wearStrokes and pathStrokes
 * repeat strokes over the raster, reporting progress through a sink. Test rasters are written as
 * rows of letters, one letter per pixel, with rasterFromRows and read back with rowLetters.
 */
#include "qstring_printer.h"
#include "raster/wear_strokes.h"
#include "raster_fixtures.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// before and after are single letter rows. from and to are the stroke ends, and tolerance is how
// many pixels get painted after leaving ink.
struct BlurCase {
    const char* what;
    const char* before;
    QPoint from, to;
    int tolerance;
    const char* after;
};

} // namespace

// One row, walked along x: what a blur stroke paints.
TEST(Lineit2, PaintsTheTolerancePixelsAfterLeavingInk)
{
    // Example: in WWRRWWWWW-like rows with tolerance 3, the walk leaves R at x=5 and paints x=5, 6
    // and 7. Pixel 4 of RWBBBWW is still B when the R smear ends at pixel 3, so B then smears
    // pixels 5 and 6.
    const BlurCase cases[] = {
        {"tolerance 1: only the first white pixel after the ink", "WWKKWWW", {0, 0}, {6, 0}, 1, "WWKKKWW"},
        {"white into ink starts nothing; out of it paints T", "WWWRRWWWWW", {0, 0}, {9, 0}, 3, "WWWRRRRRWW"},
        {"the T pixels are painted whatever they were", "RWBBBWW", {0, 0}, {6, 0}, 3, "RRRRBBB"},
        {"each ink smears its own colour", "RWWGWWW", {0, 0}, {6, 0}, 2, "RRRGGGW"},
        {"the ends are swapped so the walk runs from the left", "WWWWK", {4, 0}, {0, 0}, 3, "WWWWK"},
        {"ends outside are clamped, and the last pixel is visited", "KWWWWW", {-5, 0}, {40, 0}, 20, "KKKKKK"},
    };
    for (const BlurCase& c : cases) {
        QImage raster = rasterFromRows({c.before});
        // The starting ink appears nowhere in the rows, so every painted colour must come from a
        // smeared pixel.
        Colour ink = 0x123456;
        Lineit2(raster, c.from, c.to, c.tolerance, ink);
        EXPECT_EQ(rowLetters(raster, 0), QString::fromLatin1(c.after)) << c.what;
    }
}

TEST(Lineit2, LeavesTheLastSmearedColourAsTheInk)
{
    QImage raster = rasterFromRows({"RWWBWW"});
    Colour ink = 0;
    Lineit2(raster, {0, 0}, {5, 0}, 1, ink);
    // The last ink left behind is the blue one, even though red was smeared earlier.
    EXPECT_EQ(ink, Colour(0xFF0000)); // blue, as 0x00BBGGRR

    // An all-white row gives nothing to smear.
    QImage white = rasterFromRows({"WWWW"});
    Lineit2(white, {0, 0}, {3, 0}, 3, ink);
    EXPECT_EQ(ink, Colour(0xFF0000)) << "a stroke that smears nothing keeps the ink";
}

// With the first pixel inked and the rest white, every pixel the walk visits
// after it is painted: the painted pixels are the walk.
TEST(Lineit2, WalksBresenhamsPixelsWithBothEnds)
{
    struct WalkCase {
        const char* what;
        QPoint from, to;
        QSet<QPoint> walk;
    };
    // Worked out by hand from the error terms: flat, e = 2dy - dx; steep, e = 2dx - dy.
    const WalkCase cases[] = {
        {"flat, down to the right", {0, 0}, {6, 3}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}}},
        {"steep, from the upper end", {2, 0}, {0, 5}, {{2, 0}, {2, 1}, {1, 2}, {1, 3}, {0, 4}, {0, 5}}},
        {"flat, up to the right", {0, 3}, {4, 1}, {{0, 3}, {1, 2}, {2, 2}, {3, 1}, {4, 1}}},
    };
    for (const WalkCase& c : cases) {
        // Tolerance 20 is more than the longest walk of 7 pixels, so every pixel after the red
        // start is painted red.
        QImage raster = rasterFromRows({"WWWWWWW", "WWWWWWW", "WWWWWWW", "WWWWWWW", "WWWWWWW", "WWWWWWW"});
        raster.setPixel(c.from, qRgb(255, 0, 0));
        Colour ink = 0;
        Lineit2(raster, c.from, c.to, 20, ink);
        QSet<QPoint> red;
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x)
                if (raster.pixel(x, y) == qRgb(255, 0, 0))
                    red.insert({x, y});
        // The red set is the start pixel plus each visited pixel, so it is compared with the whole
        // expected walk, both ends included.
        EXPECT_EQ(red, c.walk) << c.what;
    }
}

// A stroke end is first taken on a side the focus does not lie on. Pulled
// towards a corner it rarely reaches that corner's own edges; from a
// forbidden side a quarter or more of the ends would lie on them.
TEST(Strokeend, NeverStartsOnTheSidesOfACornerFocus)
{
    const QSize size(250, 250);
    const QPoint corners[] = {{0, 0}, {249, 0}, {0, 249}, {249, 249}};
    for (QPoint focus : corners) {
        // Each corner gets a fresh generator with the same seed.
        RandomSource random(7);
        int onOwnEdge = 0;
        constexpr int Ends = 4000;
        for (int i = 0; i < Ends; ++i) {
            const QPoint end = strokeend(focus, size, random);
            ASSERT_TRUE(QRect(QPoint(0, 0), size).contains(end));
            // An end counts when it shares the focus's column or row, that is, when it lies on one
            // of the two edges meeting at that corner.
            onOwnEdge += end.x() == focus.x() || end.y() == focus.y();
        }
        // Ends / 20 is 200 of 4000, fewer than 5 per cent.
        EXPECT_LT(onOwnEdge, Ends / 20) << focus.x() << "," << focus.y();
    }
}

TEST(Strokeend, PullsTheEndsTowardsTheFocus)
{
    RandomSource random(3);
    const QPoint focus(125, 125);
    double distance = 0;
    for (int i = 0; i < 1000; ++i) {
        const QPoint end = strokeend(focus, QSize(250, 250), random);
        // The Manhattan distance is used here, the same measure as the 125 + 62.5 estimate below.
        distance += (end - focus).manhattanLength();
    }
    // Unpulled, an edge point lies 125 + 62.5 pixels away on average; the
    // pull keeps about a third of that.
    EXPECT_LT(distance / 1000, 100);
}

// Buttons 0, 1 and 2 map to coordinate 0, half the size (500) and the last pixel (999).
TEST(DirectionFocus, TheNineButtonsAimAtCornersEdgeMiddlesAndCentre)
{
    const QPoint expected[3][3] = {
        {{0, 0}, {500, 0}, {999, 0}},
        {{0, 500}, {500, 500}, {999, 500}},
        {{0, 999}, {500, 999}, {999, 999}},
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(directionFocus(column, row, QSize(1000, 1000)), expected[row][column]) << column << row;
}

TEST(AutoCorrection, NeverAimsAtTheCentreAndScratchesOppositeTheBlur)
{
    RandomSource random(11);
    QSet<QPoint> blurFoci;
    for (int i = 0; i < 400; ++i) {
        const AutoFoci foci = autoCorrectionFoci(QSize(1000, 1000), random);
        EXPECT_NE(foci.blur, QPoint(500, 500));
        // The inaccuracy focus is the blur focus reflected through the centre: (0,500) gives
        // (1000,500).
        EXPECT_EQ(foci.blur + foci.inaccuracy, QPoint(1000, 1000)) << "opposite through the centre";
        blurFoci.insert(foci.blur);
    }
    const QSet<QPoint> edgePoints{{0, 0},      {500, 0},  {1000, 0},   {0, 500},
                                  {1000, 500}, {0, 1000}, {500, 1000}, {1000, 1000}};
    // Here the edge points use 1000, not 999, and 400 draws must hit all eight of them.
    EXPECT_EQ(blurFoci, edgePoints) << "each of the eight points, and nothing else";
}

// Both the blur and the scratch runs are checked, with the text prefix chosen by the flag.
TEST(WearStrokes, ShowTheirProgressOncePerPercentThenClearIt)
{
    QImage raster = rasterFromRows({"WWWWWWWW", "WWKKKKWW", "WWKKKKWW", "WWWWWWWW"});
    for (bool blur : {true, false}) {
        RandomSource random(5);
        RecordedProgress progress;
        Colour ink = 0;
        wearStrokes(raster, {4, 2}, WearRun{blur, 1000, 3}, ink, random, &progress);
        QStringList expected
            = everyPercent(blur ? QStringLiteral("Размытие: ") : QStringLiteral("Неточность: "));
        // After the per-percent texts, one empty text clears the status.
        expected << QString();
        EXPECT_EQ(progress.texts, expected);
    }
}

// The blue square is 20×20, so it starts with exactly 400 ink pixels.
TEST(WearStrokes, ScratchesAreWhiteAndBlurDragsInkOutward)
{
    const auto inkCount = [](const QImage& raster) {
        int count = 0;
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x)
                count += raster.pixel(x, y) != qRgb(255, 255, 255);
        return count;
    };
    QImage square(60, 60, QImage::Format_RGB32);
    square.fill(Qt::white);
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            square.setPixel(x, y, qRgb(0, 0, 255));

    QImage blurred = square, scratched = square;
    Colour ink = 0;
    // Both runs share one generator, so the second continues its sequence.
    RandomSource random(9);
    wearStrokes(blurred, {30, 30}, WearRun{true, 200, 3}, ink, random, nullptr);
    wearStrokes(scratched, {30, 30}, WearRun{false, 200, 3}, ink, random, nullptr);
    // Blur smears ink onto white, so the count rises above 400, and white scratches lower it.
    EXPECT_GT(inkCount(blurred), 400);
    EXPECT_LT(inkCount(scratched), 400);
    EXPECT_EQ(ink, Colour(0xFF0000)) << "the blue smeared last";
}

TEST(PathStrokes, AimAtThePathAndLeaveTheLastProgressText)
{
    QImage raster = rasterFromRows({"WWWWWWWW", "WWKKKKWW", "WWKKKKWW", "WWWWWWWW"});
    StrokePath path;
    path.add({1, 1});
    path.add({6, 2});
    RandomSource random(2);
    RecordedProgress progress;
    Colour ink = 0;
    pathStrokes(raster, path, WearRun{true, 50, 2}, ink, random, &progress);
    ASSERT_FALSE(progress.texts.isEmpty());
    // Unlike wearStrokes, the final text is left at 100% rather than cleared.
    EXPECT_EQ(progress.texts.last(), QStringLiteral("Размытие: 100%"));
}

TEST(StrokePath, KeepsItsFirstPointsAndOverwritesTheLastSlotWhenFull)
{
    StrokePath path;
    // 30000 points are added, more than the path can hold.
    for (int i = 1; i <= 30000; ++i)
        path.add({i, -i});
    EXPECT_EQ(path.count(), StrokePathSlots);
    EXPECT_EQ(path.slot(1), QPoint(1, -1));
    EXPECT_EQ(path.slot(19999), QPoint(19999, -19999));
    // Slots are numbered from 1, and once the path is full each new point overwrites the last
    // slot, 20000 here, so it ends holding point 30000.
    EXPECT_EQ(path.slot(20000), QPoint(30000, -30000));
    path.clear();
    EXPECT_EQ(path.count(), 0);
}
