// Cutting traced shapes into bands: what lies between the lines is what the
// whole shape covers there, asked of Qt's own QPainterPath::contains.

#include "export/band_clipping.h"

#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// A ring of curves with a square island in its hole and a square beside
// it, whose outlines run both ways round.
QPainterPath ringAndSquares()
{
    QPainterPath shape;
    shape.addEllipse(QPointF(50, 50), 40, 40);
    shape.addEllipse(QPointF(50, 50), 20, 20);
    shape.addRect(44, 44, 12, 12);
    QPainterPath backwards;
    backwards.moveTo(95, 10);
    backwards.lineTo(95, 90);
    backwards.lineTo(120, 60);
    backwards.closeSubpath();
    return shape + backwards;
}

// Points spread over the shape and around it, none on a cut line.
std::vector<QPointF> probePoints()
{
    std::vector<QPointF> points;
    for (double y = -5.13; y < 110; y += 0.73)
        for (double x = -5.29; x < 130; x += 0.91)
            points.emplace_back(x, y);
    return points;
}

} // namespace

TEST(BandClipping, KeepsWhatTheShapeCoversBetweenTheLinesByEitherRule)
{
    const struct {
        double top;
        double bottom;
    } bands[] = {{-100, 200}, {30, 60}, {45.5, 54.5}, {0, 10}, {49, 51}, {89, 95}, {200, 300}};
    for (const Qt::FillRule rule : {Qt::OddEvenFill, Qt::WindingFill}) {
        QPainterPath shape = ringAndSquares();
        shape.setFillRule(rule);
        for (const auto& band : bands) {
            const QPainterPath clipped = clipToBand(shape, band.top, band.bottom);
            EXPECT_EQ(clipped.fillRule(), rule);
            int wrong = 0;
            for (const QPointF& p : probePoints()) {
                const bool between = p.y() > band.top && p.y() < band.bottom;
                wrong += clipped.contains(p) != (between && shape.contains(p));
            }
            EXPECT_EQ(wrong, 0) << band.top << ".." << band.bottom << " rule " << int(rule);
        }
    }
    EXPECT_TRUE(clipToBand(ringAndSquares(), 200, 300).isEmpty());
}

TEST(BandClipping, ALargeShapeIsCutIntoSmallPiecesThatCoverIt)
{
    // A plate of 400 round holes: 1,600 curves, far more elements than allowed.
    QPainterPath plate;
    plate.setFillRule(Qt::OddEvenFill);
    plate.addRect(0, 0, 200, 200);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            plate.addEllipse(QPointF(5 + 10 * x, 5 + 10 * y), 3.3, 3.3);
    const int limit = 700;
    const std::vector<QPainterPath> pieces = inBandsOfAtMost(plate, limit);
    ASSERT_GT(pieces.size(), 1u);
    for (const QPainterPath& piece : pieces)
        EXPECT_LE(piece.elementCount(), limit);
    int wrong = 0;
    for (double y = 0.37; y < 200; y += 0.53)
        for (double x = 0.29; x < 200; x += 0.61) {
            const bool covered = std::any_of(pieces.begin(), pieces.end(), [&](const QPainterPath& piece) {
                return piece.contains(QPointF(x, y));
            });
            wrong += covered != plate.contains(QPointF(x, y));
        }
    EXPECT_EQ(wrong, 0);
    // A shape within the bound stays as it is.
    EXPECT_EQ(inBandsOfAtMost(plate, plate.elementCount()).size(), 1u);
}
