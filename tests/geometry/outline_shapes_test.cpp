/*
 * Checks the outline geometry helpers against hand-worked coordinates. regularPolygon returns
 * exactly n edges with no empty slots around them; storeSegments copies edges into an
 * OutlinePointArray starting at slot 1. The typed-size and rebuild functions write the document's
 * outline fields in place, so each step in those tests inherits the state left by the one before.
 * The polyline move functions also shift a neighbour's shared point, but only when joined reports
 * the two as touching.
 */
#include "geometry/outline_shapes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tesmo;

namespace {

// Absolute tolerance for sines and cosines of multiples of pi, which are rarely exact in doubles.
constexpr double Near = 1e-9;

// EXPECT rather than ASSERT, so all four coordinates of a bad segment are reported.
void expectSegment(const OutlineSegment& s, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(s.X1, x1, Near);
    EXPECT_NEAR(s.Y1, y1, Near);
    EXPECT_NEAR(s.X2, x2, Near);
    EXPECT_NEAR(s.Y2, y2, Near);
}

} // namespace

TEST(RegularPolygon, TypedSquareRunsFromTheTopClockwise)
{
    const std::vector<OutlineSegment> square = regularPolygon(4, 10.0);
    ASSERT_EQ(square.size(), 4u);
    // Corner k sits at angle 2 pi k / 4 - pi / 2, so corner 0 is (0, -10), the top, and corner 1
    // is (10, 0).
    expectSegment(square[0], 0, -10, 10, 0);
    expectSegment(square[1], 10, 0, 0, 10);
    expectSegment(square[2], 0, 10, -10, 0);
    expectSegment(square[3], -10, 0, 0, -10);
}

TEST(RegularPolygon, PickedSquareRunsFromTheBottomClockwise)
{
    // Starting at corner 2 puts the first point at angle pi / 2, which is (0, 10), the bottom; the
    // order stays clockwise.
    const std::vector<OutlineSegment> square = regularPolygon(4, 10.0, 2);
    ASSERT_EQ(square.size(), 4u);
    expectSegment(square[0], 0, 10, -10, 0);
    expectSegment(square[1], -10, 0, 0, -10);
    expectSegment(square[2], 0, -10, 10, 0);
    expectSegment(square[3], 10, 0, 0, 10);
}

TEST(RegularPolygon, EveryPolygonIsClosedJoinedAndOnItsCircle)
{
    // The second start is the middle corner, for example corner 2 of 5 or corner 50 of 100.
    for (int corners : {3, 5, 6, 17, 100})
        for (int first : {0, corners / 2}) {
            SCOPED_TRACE(testing::Message() << corners << " corners from corner " << first);
            const std::vector<OutlineSegment> edges = regularPolygon(corners, 7.5, first);
            ASSERT_EQ(edges.size(), size_t(corners));
            for (size_t k = 0; k < edges.size(); ++k) {
                const OutlineSegment& next = edges[(k + 1) % edges.size()];
                EXPECT_NEAR(edges[k].X2, next.X1, Near);
                EXPECT_NEAR(edges[k].Y2, next.Y1, Near);
                // Only start points are measured, but the join checks make each end a later start,
                // so every corner is covered.
                EXPECT_NEAR(std::hypot(edges[k].X1, edges[k].Y1), 7.5, Near);
                // Clockwise on the screen (y down): the cross product of the
                // radius to the start and the edge is positive.
                EXPECT_GT(
                    edges[k].X1 * (edges[k].Y2 - edges[k].Y1) - edges[k].Y1 * (edges[k].X2 - edges[k].X1), 0);
            }
        }
}

TEST(RegularPolygon, NoCornersGiveNoSegments)
{
    // Zero and negative counts give an empty vector rather than failing.
    EXPECT_TRUE(regularPolygon(0, 10.0).empty());
    EXPECT_TRUE(regularPolygon(-3, 10.0).empty());
}

TEST(Rectangle, SegmentsRunTopRightBottomLeft)
{
    const auto r = rectangleSegments(20, 10);
    expectSegment(r[0], -20, -10, 20, -10);
    expectSegment(r[1], 20, -10, 20, 10);
    expectSegment(r[2], 20, 10, -20, 10);
    expectSegment(r[3], -20, 10, -20, -10);
}

TEST(StoreSegments, FillsSlotsFromOneAndStopsAtTheLimit)
{
    // Value-initialised, so untouched slots read as all-zero segments.
    OutlinePointArray points{};
    storeSegments(points, rectangleSegments(2, 1));
    expectSegment(points[0], 0, 0, 0, 0);
    expectSegment(points[1], -2, -1, 2, -1);
    expectSegment(points[4], -2, 1, -2, -1);
    expectSegment(points[5], 0, 0, 0, 0);

    // More edges than the limit; filling from slot 1 puts the last stored edge in slot
    // MaxOutlineSegments.
    const std::vector<OutlineSegment> many(2000, OutlineSegment{1, 1, 1, 1});
    storeSegments(points, many);
    EXPECT_EQ(points[MaxOutlineSegments].X1, 1);
    EXPECT_EQ(points[MaxOutlineSegments + 1].X1, 0); // the working slots after the last stay free
}

TEST(TypedSize, NegativeSizeIsTakenByItsMagnitude)
{
    SealDocument doc;
    setTypedSize(doc, Axis::X, -12);
    EXPECT_EQ(doc.OutlineRadiusMm, 12);
    EXPECT_EQ(doc.OutlineHalfWidthMm, 12);
    EXPECT_EQ(doc.OutlineHalfHeightMm, 19); // the other half size keeps its value
    EXPECT_EQ(doc.ShapePreviewDxPx, 45);    // 150 × 12 / 40
    EXPECT_EQ(doc.ShapePreviewRadiusPx, 45);
    // 150 × 19 / 40 = 71.25, stored as 71.
    EXPECT_EQ(doc.ShapePreviewDyPx, 71);

    // Typing on the Y axis sets the radius and the half height; the half width keeps 12.
    setTypedSize(doc, Axis::Y, -5);
    EXPECT_EQ(doc.OutlineRadiusMm, 5);
    EXPECT_EQ(doc.OutlineHalfHeightMm, 5);
    EXPECT_EQ(doc.OutlineHalfWidthMm, 12);
}

TEST(TypedSize, RebuildsByKind)
{
    SealDocument doc;
    doc.OutlineKind = RegularPolygon;
    doc.CornerCount = 6;
    doc.OutlineRadiusMm = 10;
    rebuildTypedOutline(doc);
    EXPECT_EQ(doc.OutlinePointCount, 6);
    // With 6 corners, corner 1 lies at 2 pi / 6 - pi / 2 = -pi / 6, so the first edge runs from
    // the top to that corner.
    expectSegment(doc.OutlinePoints[1], 0, -10, 10 * std::cos(-M_PI / 6), 10 * std::sin(-M_PI / 6));

    // The rectangle's typed sizes leave the count to the placing click.
    doc.OutlineKind = Rectangle;
    doc.OutlineHalfWidthMm = 20;
    doc.OutlineHalfHeightMm = 10;
    rebuildTypedOutline(doc);
    // The 6 is the hexagon's count left over from the previous rebuild.
    EXPECT_EQ(doc.OutlinePointCount, 6);
    expectSegment(doc.OutlinePoints[1], -20, -10, 20, -10);
    expectSegment(doc.OutlinePoints[4], -20, 10, -20, -10);

    // A circle has no segments to rebuild.
    doc.OutlineKind = Circle;
    doc.OutlineHalfWidthMm = 3;
    rebuildTypedOutline(doc);
    // Slot 1 still holds the rectangle's top edge.
    expectSegment(doc.OutlinePoints[1], -20, -10, 20, -10);
}

TEST(Joined, AddsTheSignedDifferences)
{
    struct Case {
        const char* what;
        OutlineSegment earlier, later;
        bool joined;
    };
    // The tolerance lies between 0.000005 and 0.00002; in the last case dx = +0.5 and dy = -0.5
    // sum to zero, so it counts as joined.
    const Case cases[] = {
        {"same point", {0, 0, 3, 4}, {3, 4, 9, 9}, true},
        {"within the tolerance", {0, 0, 3, 4}, {3.000005, 4, 9, 9}, true},
        {"beyond the tolerance", {0, 0, 3, 4}, {3.00002, 4, 9, 9}, false},
        {"apart in x", {0, 0, 3, 4}, {4, 4, 9, 9}, false},
        {"apart in y", {0, 0, 3, 4}, {3, 3, 9, 9}, false},
        {"differences cancel", {0, 0, 3, 4}, {3.5, 3.5, 9, 9}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(c.earlier, c.later), c.joined) << c.what;
}

TEST(PolylineEdits, JoinedNeighboursMoveTogether)
{
    OutlinePointArray points{};
    points[1] = {0, 0, 5, 5};
    points[2] = {5, 5, 10, 0};
    points[3] = {7, 7, 1, 1}; // not joined to segment 2
    // Segment 1 ends where segment 2 starts, so moving segment 2's start also moves segment 1's
    // end.
    movePolylineStart(points, 2, Axis::X, 6);
    expectSegment(points[1], 0, 0, 6, 5);
    expectSegment(points[2], 6, 5, 10, 0);

    movePolylineStart(points, 2, Axis::Y, -1);
    expectSegment(points[1], 0, 0, 6, -1);
    expectSegment(points[2], 6, -1, 10, 0);

    // Segment 3 starts at (7, 7), away from segment 2's end, so it stays put.
    movePolylineEnd(points, 2, Axis::X, 12);
    expectSegment(points[2], 6, -1, 12, 0);
    expectSegment(points[3], 7, 7, 1, 1);

    movePolylineEnd(points, 1, Axis::Y, 2);
    expectSegment(points[1], 0, 0, 6, 2);
    expectSegment(points[2], 6, 2, 12, 0);
}

TEST(PolylineEdits, SegmentZeroSelectsNothing)
{
    OutlinePointArray points{};
    points[1] = {0, 0, 5, 5};
    const OutlinePointArray before = points;
    movePolylineStart(points, 0, Axis::X, 3);
    movePolylineEnd(points, 0, Axis::Y, 3);
    movePolylineEnd(points, -4, Axis::Y, 3);
    movePolylineEnd(points, OutlineSlotCount - 1, Axis::Y, 3);
    // Slot 0, a negative index and the last working slot all leave every slot unchanged.
    for (size_t i = 0; i < points.size(); ++i)
        ASSERT_TRUE(points[i].X1 == before[i].X1 && points[i].Y1 == before[i].Y1
                    && points[i].X2 == before[i].X2 && points[i].Y2 == before[i].Y2)
            << "slot " << i;
}
