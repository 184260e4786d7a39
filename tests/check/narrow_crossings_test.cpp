#include "check/bit_mask.h"
#include "check/narrow_crossings.h"
#include "check/pixel_scale.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tesmo;

namespace {

constexpr int Side = 400;

QImage white()
{
    QImage picture(Side, Side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

void fill(QImage& picture, const QPainterPath& path, Qt::GlobalColor colour = Qt::black)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(path, colour);
}

// A ring about the picture's centre: outer radius and width in pixels.
QPainterPath ring(double outer, double width)
{
    QPainterPath path;
    path.addEllipse(QPointF(Side / 2.0, Side / 2.0), outer, outer);
    path.addEllipse(QPointF(Side / 2.0, Side / 2.0), outer - width, outer - width);
    return path; // odd-even fill: the band between the two circles
}

// A bar through the centre, `width` pixels across, turned by `degrees`.
QPainterPath bar(double width, double degrees)
{
    QPainterPath path;
    path.addRect(QRectF(-150, -width / 2, 300, width));
    QTransform turn;
    turn.translate(Side / 2.0, Side / 2.0);
    turn.rotate(degrees);
    return turn.map(path);
}

double narrowest(const std::vector<Crossing>& crossings)
{
    double result = 1e9;
    for (const Crossing& c : crossings)
        result = std::min(result, c.widthPx);
    return result;
}

} // namespace

// Rings and bars of known width measure that width within a pixel, at every
// place along them and in every direction.
TEST(NarrowCrossings, StrokesOfKnownWidthMeasureTheirWidth)
{
    struct Case {
        const char* name;
        QPainterPath shape;
        double widthPx;
    };
    const Case cases[] = {
        {"ring 3 px", ring(150, 3), 3},      {"ring 7.5 px", ring(150, 7.5), 7.5},
        {"ring 14 px", ring(120, 14), 14},   {"ring of 0.3 mm at 2800 px for 40 mm", ring(180, 21), 21},
        {"bar 5 px level", bar(5, 0), 5},    {"bar 5 px at 30°", bar(5, 30), 5},
        {"bar 8 px at 45°", bar(8, 45), 8},  {"bar 11 px at 70°", bar(11, 70), 11},
        {"bar 2 px upright", bar(2, 90), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture = white();
        fill(picture, c.shape);
        const std::vector<Crossing> crossings = narrowCrossings(inkMask(picture), c.widthPx + 3);
        ASSERT_FALSE(crossings.empty());
        for (const Crossing& crossing : crossings)
            EXPECT_NEAR(crossing.widthPx, c.widthPx, 1.0) << "at " << crossing.x << ", " << crossing.y;
    }
}

// The whole ring is crossed, not only where it runs along the pixel rows.
TEST(NarrowCrossings, ARingIsCrossedAllRound)
{
    QImage picture = white();
    fill(picture, ring(150, 6));
    const std::vector<Crossing> crossings = narrowCrossings(inkMask(picture), 10);
    bool eighth[8] = {};
    for (const Crossing& c : crossings) {
        const double angle = std::atan2(c.y - Side / 2.0, c.x - Side / 2.0) + M_PI;
        eighth[std::min(7, int(angle / (M_PI / 4)))] = true;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(eighth[i]) << "no crossing in eighth " << i;
}

// A hair line one pixel wide is found at every slant.
TEST(NarrowCrossings, FindsHairLines)
{
    for (double degrees = 0; degrees < 180; degrees += 7.5) {
        SCOPED_TRACE(degrees);
        const double dx = 150 * std::cos(degrees * M_PI / 180);
        const double dy = 150 * std::sin(degrees * M_PI / 180);
        QImage picture = white();
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(Side / 2.0 - dx, Side / 2.0 - dy),
                         QPointF(Side / 2.0 + dx, Side / 2.0 + dy));
        painter.end();
        const std::vector<Crossing> crossings = narrowCrossings(inkMask(picture), 3);
        ASSERT_FALSE(crossings.empty());
        EXPECT_LE(narrowest(crossings), 2.0);
    }
}

// Shapes without a narrow stroke: the corners of a square, the point of a
// wedge and of a thin triangle are not strokes.
TEST(NarrowCrossings, CornersAndPointsAreNoStrokes)
{
    QPainterPath square;
    square.addRect(100, 100, 200, 200);
    QPainterPath wedge; // 20 degrees at its point
    wedge.moveTo(50, 200);
    wedge.lineTo(350, 200 - 300 * std::tan(M_PI / 18));
    wedge.lineTo(350, 200 + 300 * std::tan(M_PI / 18));
    wedge.closeSubpath();
    QPainterPath diamond; // four points of 60 and 120 degrees
    diamond.moveTo(200, 40);
    diamond.lineTo(300, 200);
    diamond.lineTo(200, 360);
    diamond.lineTo(100, 200);
    diamond.closeSubpath();
    for (const QPainterPath& shape : {square, wedge, diamond}) {
        QImage picture = white();
        fill(picture, shape);
        EXPECT_TRUE(narrowCrossings(inkMask(picture), 20).empty());
    }
}

// Gaps are the white's strokes: between two rings the white band measures
// its width; the white around and inside them is no gap.
TEST(NarrowCrossings, GapsBetweenRingsMeasureTheirWidth)
{
    for (double gap : {4.0, 7.0, 12.0}) {
        SCOPED_TRACE(gap);
        QImage picture = white();
        fill(picture, ring(180, 10));
        fill(picture, ring(170 - gap, 10));
        const std::vector<Crossing> crossings = narrowCrossings(whiteMask(picture), gap + 3);
        ASSERT_FALSE(crossings.empty());
        for (const Crossing& c : crossings) {
            const double radius = std::hypot(c.x - Side / 2.0, c.y - Side / 2.0);
            EXPECT_NEAR(radius, 170 - gap / 2, 2.0);
            EXPECT_NEAR(c.widthPx, gap, 1.0);
        }
    }
}

// The white between the arms of a V, or inside a square corner, closes to a
// point: no gap.
TEST(NarrowCrossings, NotchesAreNoGaps)
{
    QImage picture = white();
    fill(picture, bar(20, 75).translated(-60, 0));
    fill(picture, bar(20, 105).translated(-60, 0)); // a V of 30 degrees
    QPainterPath upright;
    upright.addRect(250, 50, 30, 300);
    QPainterPath foot;
    foot.addRect(250, 320, 120, 30);
    fill(picture, upright); // an L
    fill(picture, foot);
    EXPECT_TRUE(narrowCrossings(whiteMask(picture), 20).empty());
}

// A stroke exactly as wide as the limit is not narrower than it: 0.2 mm of
// a 40 mm seal at 2800 pixels is 14 pixels, and a level bar of 14 pixels
// passes, one of 13 does not.
TEST(NarrowCrossings, AStrokeAtTheLimitIsNotNarrow)
{
    const double limitPx = PixelScale{40, 2800}.px(0.2);
    for (int widthPx : {13, 14, 15}) {
        SCOPED_TRACE(widthPx);
        QImage picture = white();
        fill(picture, bar(widthPx, 0));
        EXPECT_EQ(narrowCrossings(inkMask(picture), limitPx).empty(), widthPx >= 14);
    }
}
