#include "canvas/canvas.h"
#include "document/numbers.h"
#include "outline/outline_editor.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

using namespace tesmo;

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);

QRgb at(const QImage& picture, int x, int y)
{
    return canvas::pixel(picture, x, y);
}

QImage drawn(SealDocument& doc)
{
    QImage picture = editorPicture();
    clearform(picture);
    showform(doc, picture);
    return picture;
}

} // namespace

TEST(EditorStatus, CoordinatesArePaddedToTwentySixCharacters)
{
    struct Case {
        int x, y, sealSize;
        QString text;
    };
    const Case cases[] = {
        {105, 60, 40, QStringLiteral("Координаты  X = 8 мм,     Y = -4 мм")},
        {75, 75, 40, QStringLiteral("Координаты  X = 0 мм,     Y = 0 мм")},
        {0, 149, 40,
         QStringLiteral("Координаты  X = -20 мм,   Y = 19.7 мм").replace('.', formatNumber(0.5).at(1))},
        // A text longer than the field is not cut.
        {-10000, 75, 200,
         QStringLiteral("Координаты  X = -13433.3 мм, Y = 0 мм").replace('.', formatNumber(0.5).at(1))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coordinatesText(c.x, c.y, c.sealSize), c.text) << c.x << ", " << c.y;
}

TEST(EditorMouse, RadiusStaysWithinTwoAndSeventyFive)
{
    struct Case {
        int x, y, dx, dy, radius, mouseX, mouseY;
    };
    const Case cases[] = {
        {75, 75, 0, 0, 2, 75, 75}, // the centre gives the smallest radius
        {76, 75, 1, 0, 2, 76, 75}, // so does the pixel beside it
        {105, 115, 30, 40, 50, 105, 115},
        {0, 0, 75, 75, 75, 1, 1}, // a corner reaches beyond 75; the position is at least 1
        {149, 75, 74, 0, 74, 149, 75},
        {-20, 75, 95, 0, 75, 1, 75},
    };
    for (const Case& c : cases) {
        SealDocument doc;
        trackMouse(doc, c.x, c.y);
        EXPECT_EQ(doc.ShapePreviewDxPx, c.dx) << c.x << ", " << c.y;
        EXPECT_EQ(doc.ShapePreviewDyPx, c.dy) << c.x << ", " << c.y;
        EXPECT_EQ(doc.ShapePreviewRadiusPx, c.radius) << c.x << ", " << c.y;
        EXPECT_EQ(doc.ShapePreviewMouseX, c.mouseX) << c.x << ", " << c.y;
        EXPECT_EQ(doc.ShapePreviewMouseY, c.mouseY) << c.x << ", " << c.y;
    }
}

TEST(EditorDrawing, BlankEditorHoldsOnlyTheRedCentreMark)
{
    QImage picture = editorPicture();
    picture.fill(Qt::black);
    clearform(picture);
    for (int i = 72; i <= 78; ++i) {
        EXPECT_EQ(at(picture, 75, i), Red) << i;
        EXPECT_EQ(at(picture, i, 75), Red) << i;
    }
    EXPECT_EQ(at(picture, 75, 79), White); // the mark's lines leave out their end pixel
    EXPECT_EQ(at(picture, 79, 75), White);
    EXPECT_EQ(at(picture, 75, 71), White);
    EXPECT_EQ(at(picture, 0, 0), White);
    EXPECT_EQ(at(picture, 149, 149), White);
}

TEST(EditorDrawing, PlacedCircleFollowsItsMillimetres)
{
    SealDocument doc; // radius 19 mm of 40: 71 editor pixels
    doc.ShapePreviewRadiusPx = 5;
    const QImage picture = drawn(doc);
    EXPECT_EQ(doc.ShapePreviewRadiusPx, 71);
    // The ellipse box (4, 4)-(146, 146) leaves out its right and bottom edge.
    EXPECT_EQ(at(picture, 75, 4), Black);
    EXPECT_EQ(at(picture, 75, 145), Black);
    EXPECT_EQ(at(picture, 4, 75), Black);
    EXPECT_EQ(at(picture, 145, 75), Black);
    EXPECT_EQ(at(picture, 75, 3), White);
    EXPECT_EQ(at(picture, 75, 146), White);
    EXPECT_EQ(at(picture, 40, 75), White); // filled white inside
    EXPECT_EQ(at(picture, 75, 75), Red);   // the centre mark is drawn last
}

TEST(EditorDrawing, PickedRectangleLeavesOutTheEndPixels)
{
    SealDocument doc;
    doc.OutlineKind = Rectangle;
    doc.OutlinePlaced = false;
    trackMouse(doc, 95, 85); // half sizes 20 and 10 pixels
    const QImage picture = drawn(doc);
    EXPECT_EQ(at(picture, 55, 65), Black);
    EXPECT_EQ(at(picture, 94, 65), Black);
    EXPECT_EQ(at(picture, 95, 84), Black);
    EXPECT_EQ(at(picture, 94, 85), Black);
    EXPECT_EQ(at(picture, 55, 84), Black);
    EXPECT_EQ(at(picture, 95, 85), White); // no line ends on the bottom-right corner
    EXPECT_EQ(at(picture, 75, 70), White);
}

TEST(EditorDrawing, PickedTriangleEndsOnATruncatedY)
{
    SealDocument doc;
    doc.OutlineKind = RegularPolygon;
    doc.OutlinePlaced = false;
    doc.CornerCount = 3;
    trackMouse(doc, 0, 0); // radius 75
    const QImage picture = drawn(doc);
    // The bottom edge runs from the lower right corner, y 75 + 37.49… rounded,
    // to the lower left one, y 75 + 37.50… truncated: both on row 112, where
    // rounding would have ended the edge on row 113.
    EXPECT_EQ(at(picture, 139, 112), Black);
    EXPECT_EQ(at(picture, 11, 112), Black);
    EXPECT_EQ(at(picture, 11, 113), White);

    doc.CornerCount = 4; // other polygons round both ends
    const QImage square = drawn(doc);
    EXPECT_EQ(at(square, 75, 0), Black);
    EXPECT_EQ(at(square, 149, 74), Black);
}

TEST(EditorDrawing, PolylineBeingDrawnEndsAtTheMouse)
{
    SealDocument doc;
    doc.OutlineKind = Polyline;
    doc.OutlinePlaced = false;
    doc.OutlinePointCount = 1;
    doc.PolylineDrawing = true;
    doc.OutlinePoints[1] = {-8, 0, 0, 0};
    trackMouse(doc, 100, 50);
    const QImage picture = drawn(doc);
    EXPECT_NEAR(doc.OutlinePoints[1].X2, 25 * 40 / 150.0, 1e-12);
    EXPECT_NEAR(doc.OutlinePoints[1].Y2, -25 * 40 / 150.0, 1e-12);
    EXPECT_EQ(at(picture, 45, 75), Black);  // the start, 8 mm left of the centre
    EXPECT_EQ(at(picture, 100, 50), White); // the end pixel is left out
}

TEST(EditorDrawing, AbsurdSizesDrawTheirVisiblePart)
{
    SealDocument doc;
    doc.OutlineKind = Rectangle;
    doc.OutlinePointCount = 4;
    doc.OutlineHalfWidthMm = 1e7;
    doc.OutlineHalfHeightMm = 10; // 37.5 pixels: the edges lie on y 37 and 113
    const auto edges = std::array<OutlineSegment, 4>{
        {{-1e7, -10, 1e7, -10}, {1e7, -10, 1e7, 10}, {1e7, 10, -1e7, 10}, {-1e7, 10, -1e7, -10}}};
    std::copy(edges.begin(), edges.end(), doc.OutlinePoints.begin() + 1);
    const QImage picture = drawn(doc);
    for (int x : {0, 74, 149}) {
        EXPECT_EQ(at(picture, x, 37), Black) << x;
        EXPECT_EQ(at(picture, x, 113), Black) << x;
        EXPECT_EQ(at(picture, x, 36), White) << x;
    }
}

TEST(PolylineClicks, ShownSegment)
{
    struct Case {
        int count;
        bool drawing;
        int shown;
    };
    const Case cases[] = {
        {0, false, 0}, {0, true, 0},  {1, true, 0}, {1, false, 0},
        {2, true, 1},  {2, false, 2}, {7, true, 6}, {7, false, 7},
    };
    for (const Case& c : cases) {
        SealDocument doc;
        doc.OutlinePointCount = c.count;
        doc.PolylineDrawing = c.drawing;
        EXPECT_EQ(shownSegment(doc), c.shown) << c.count << (c.drawing ? " drawing" : " finished");
    }
}

TEST(PolylineClicks, AFullOutlineRefusesAnotherSegment)
{
    SealDocument doc;
    doc.OutlineKind = Polyline;
    doc.OutlinePlaced = false;
    doc.OutlinePointCount = MaxOutlineSegments;
    doc.PolylineDrawing = true;
    doc.PolylineRubberBand = true;
    doc.OutlinePoints[MaxOutlineSegments + 1] = {1, 2, 3, 4};

    EXPECT_FALSE(polylineClick(doc, false, 10, 10));
    EXPECT_EQ(doc.OutlinePointCount, MaxOutlineSegments);
    EXPECT_TRUE(doc.PolylineDrawing);
    EXPECT_EQ(doc.OutlinePoints[MaxOutlineSegments + 1].X1, 1); // the working slot is untouched

    // Finishing still works, and then there is room for one segment again.
    EXPECT_TRUE(polylineClick(doc, true, 10, 10));
    EXPECT_EQ(doc.OutlinePointCount, MaxOutlineSegments - 1);
    EXPECT_FALSE(doc.PolylineDrawing);
    EXPECT_TRUE(polylineClick(doc, false, 10, 10));
    EXPECT_EQ(doc.OutlinePointCount, MaxOutlineSegments);
}
