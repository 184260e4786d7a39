#include "canvas/canvas.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <array>
#include <vector>

using namespace tesmo;

namespace {

const QRgb Pen = qRgb(200, 0, 0);
const QRgb Brush = qRgb(0, 0, 200);

// The polygon as its definition reads, pixel by pixel: a pixel is filled
// when an odd number of edges cross its row strictly left of it (each edge
// counting from its upper end, included, to its lower end, excluded), or an
// edge crosses the row exactly at it; then the pen's lines are drawn over it.
QImage referencePolygon(int width, int height, const std::vector<QPoint>& points)
{
    QImage image = canvas::whiteImage(width, height);
    const size_t n = points.size();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int left = 0;
            bool onEdge = false;
            for (size_t i = 0; i < n; ++i) {
                const QPoint a = points[i], b = points[(i + 1) % n];
                if (a.y() == b.y() || y < std::min(a.y(), b.y()) || y >= std::max(a.y(), b.y()))
                    continue;
                // Compare x with the crossing a.x + (y - a.y)(b.x - a.x)/(b.y - a.y) exactly.
                const qint64 dy = b.y() - a.y();
                const qint64 lhs = qint64(x - a.x()) * dy;
                const qint64 rhs = qint64(y - a.y()) * (b.x() - a.x());
                const qint64 sign = dy > 0 ? 1 : -1;
                if (lhs * sign > rhs * sign)
                    ++left;
                else if (lhs == rhs)
                    onEdge = true;
            }
            if (left % 2 == 1 || onEdge)
                image.setPixel(x, y, Brush);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        canvas::lineWithoutEnd(image, points[i], points[(i + 1) % n], Pen);
        canvas::setPixel(image, points[i].x(), points[i].y(), Pen);
    }
    return image;
}

} // namespace

TEST(PolygonFill, MatchesThePixelByPixelDefinition)
{
    QRandomGenerator random(4);
    const int width = 32, height = 24;
    for (int round = 0; round < 400; ++round) {
        // Small cells like the picture frame's, larger ones, bow-ties, points
        // and lines, partly outside the picture.
        const int corners = round % 4 == 0 ? 3 + random.bounded(4) : 4;
        const int spread = round % 3 == 0 ? 3 : 48;
        const QPoint origin(random.bounded(-8, width + 8), random.bounded(-8, height + 8));
        std::vector<QPoint> points;
        for (int i = 0; i < corners; ++i)
            points.push_back(
                origin + QPoint(random.bounded(-spread, spread + 1), random.bounded(-spread, spread + 1)));

        QImage filled = canvas::whiteImage(width, height);
        canvas::polygon(filled, points, Pen, Brush);
        ASSERT_EQ(filled, referencePolygon(width, height, points)) << "round " << round;
    }
}

TEST(PolygonFill, AdjacentCellsLeaveNoGap)
{
    // A warped 2 x 2 grid: every pixel inside its outer border is covered.
    const QPoint p[3][3]
        = {{{2, 2}, {9, 1}, {17, 3}}, {{3, 9}, {10, 10}, {16, 8}}, {{1, 17}, {8, 16}, {18, 18}}};
    QImage image = canvas::whiteImage(20, 20);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            canvas::polygon(image, std::array{p[i][j], p[i][j + 1], p[i + 1][j + 1], p[i + 1][j]}, Pen, Pen);
    QImage whole = canvas::whiteImage(20, 20);
    canvas::polygon(whole, std::array{p[0][0], p[0][1], p[0][2], p[1][2], p[2][2], p[2][1], p[2][0], p[1][0]},
                    Pen, Pen);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (whole.pixel(x, y) == Pen) {
                ASSERT_EQ(image.pixel(x, y), Pen) << x << ", " << y;
            }
}

TEST(PolygonFill, OnePointIsOnePixel)
{
    QImage image = canvas::whiteImage(5, 5);
    canvas::polygon(image, std::array{QPoint(2, 3), QPoint(2, 3), QPoint(2, 3), QPoint(2, 3)}, Pen, Brush);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(image.pixel(x, y), x == 2 && y == 3 ? Pen : qRgb(255, 255, 255));
}

TEST(PolygonFill, CornersFarBeyondThePictureFillItAtOnce)
{
    // Their box is wider than an int can count: the edges are cut to the
    // picture instead of being walked pixel by pixel.
    const std::vector<QPoint> corners{{-2000000000, -2000000000},
                                      {2000000000, -2000000000},
                                      {2000000000, 2000000000},
                                      {-2000000000, 2000000000}};
    QImage image = canvas::whiteImage(16, 12);
    canvas::polygon(image, corners, Pen, Brush);
    QImage expected(16, 12, QImage::Format_RGB32);
    expected.fill(Brush);
    EXPECT_EQ(image, expected);
}

TEST(PolygonFill, AColumnOfCellsMatchesFillingEachCell)
{
    // Warped columns as the picture frame makes them: mostly cells within
    // 3 x 3 pixels, now and then a larger one, some reaching off the picture.
    QRandomGenerator random(7);
    const int width = 24, height = 20;
    for (int round = 0; round < 300; ++round) {
        const int rows = 1 + random.bounded(12);
        const int jump = round % 5 == 0 ? 4 : 1;
        std::vector<QPoint> first(size_t(rows) + 1), second(size_t(rows) + 1);
        QPoint a(random.bounded(-3, width + 3), random.bounded(-3, height + 3));
        for (int r = 0; r <= rows; ++r) {
            first[size_t(r)] = a;
            second[size_t(r)] = a + QPoint(random.bounded(-jump, jump + 1), random.bounded(-jump, jump + 1));
            a += QPoint(random.bounded(-1, 2), random.bounded(-1, 2));
        }
        std::vector<unsigned char> ink(static_cast<size_t>(rows));
        for (unsigned char& cell : ink)
            cell = random.bounded(3) != 0;

        QImage column = canvas::whiteImage(width, height);
        canvas::PolygonFiller(column).fillColumn(first, second, ink, Pen);
        QImage cells = canvas::whiteImage(width, height);
        canvas::PolygonFiller each(cells);
        for (size_t r = 0; r < ink.size(); ++r)
            if (ink[r])
                each.fill(std::array{first[r], second[r], second[r + 1], first[r + 1]}, Pen, Pen);
        ASSERT_EQ(column, cells) << "round " << round;
    }
}
