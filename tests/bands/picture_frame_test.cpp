#include "bands/picture_frame.h"
#include "canvas/progress.h"
#include "geometry/frame_render.h"
#include "geometry/outlines.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>

using namespace tesmo;
using namespace frame_test;

namespace {

bool isInk(const QImage& image, int x, int y)
{
    return (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}

// Ink runs on the curve (a cos t, b sin t) pixels from the picture's centre.
int inkRunsOnOval(const QImage& image, double a, double b)
{
    const int steps = 7200;
    return inkRunsAround(
        steps,
        [&](int i) {
            const double t = 2 * std::numbers::pi * i / steps;
            return isInk(image, image.width() / 2 + int(std::lround(a * std::cos(t))),
                         image.height() / 2 + int(std::lround(b * std::sin(t))));
        },
        10);
}

// The picture frame alone around the 40 x 10 mm rectangle, at 1000 pixels
// for sealSizeMm millimetres.
QImage rectangleBand(int sealSizeMm, qint32 count, bool eachSide)
{
    SealDocument doc;
    doc.SealSizeMm = sealSizeMm;
    setOutline(doc, Rectangle, rectangleSlots(20, 5));
    doc.FrameFromPictures = true;
    doc.FramePictureSettings.Count = count;
    doc.FramePictureSettings.EachSide = eachSide;
    return renderFrameOnly(doc).image;
}

class RecordingProgress : public ProgressSink {
public:
    void showProgress(const QString& text) override
    {
        if (!text.isEmpty())
            shown << text;
    }
    QStringList shown;
};

} // namespace

TEST(PictureFrame, TrianglesPointOutwardAroundTheDefaultCircle)
{
    // The band runs 1.5 mm in from 19 mm; the tips of the 40 triangles lie
    // at the outer edge, their bases along the inner one. The same at the
    // largest raster, whose band is far larger.
    for (const int size : {1000, 2800}) {
        SealDocument doc;
        doc.FrameFromPictures = true;
        const FrameRender frame = renderFrameOnly(doc, size);
        const double pxPerMm = size / 40.0;
        const auto px = [&](double mm) { return mm * pxPerMm; };

        EXPECT_EQ(inkRunsOnOval(frame.image, px(18.84), px(18.84)), 40) << size;
        int inkNearBase = 0;
        for (int degrees = 0; degrees < 360; ++degrees)
            inkNearBase += atRadius(frame.image, px(17.52), degrees) == Black ? 1 : 0;
        EXPECT_GT(inkNearBase, 350) << size;
        for (int degrees = 0; degrees < 360; degrees += 5) {
            ASSERT_EQ(atRadius(frame.image, px(17.32), degrees), White) << size << " " << degrees;
            ASSERT_EQ(atRadius(frame.image, px(19.12), degrees), White) << size << " " << degrees;
        }
        EXPECT_DOUBLE_EQ(frame.Inset, 1.5);
        EXPECT_DOUBLE_EQ(frame.InsetLimit, 19.0);
    }
}

TEST(PictureFrame, AnEllipseCarriesItsCountAroundTheCurve)
{
    SealDocument doc;
    doc.OutlineKind = Ellipse;
    doc.OutlineHalfWidthMm = 19;
    doc.OutlineHalfHeightMm = 12;
    doc.FrameFromPictures = true;
    doc.FramePictureSettings.Count = 30;
    const FrameRender frame = renderFrameOnly(doc);
    EXPECT_EQ(inkRunsOnOval(frame.image, 475 - 4, 300 - 4), 30);
    EXPECT_DOUBLE_EQ(frame.InsetLimit, 12.0);
}

TEST(PictureFrame, PicturesAreSharedOutOverTheSidesOrCountedOnEach)
{
    // A 40 x 10 mm rectangle, 20 pixels a millimetre: the outer edge runs
    // from (100, 400) to (900, 600); the rows 3 pixels inside it show the
    // second row of the picture, three pixels wide at the middle of each
    // triangle.
    struct Case {
        bool eachSide;
        int top, right, bottom, left;
    };
    for (const Case c : {Case{false, 4, 1, 4, 1}, Case{true, 10, 10, 10, 10}}) {
        const QImage image = rectangleBand(50, 10, c.eachSide);
        auto runsAcross = [&](int y) {
            return inkRunsAlong(
                104, 896, [&](int x) { return isInk(image, x, y); }, 3);
        };
        auto runsDown = [&](int x) {
            return inkRunsAlong(
                404, 596, [&](int y) { return isInk(image, x, y); }, 3);
        };
        EXPECT_EQ(runsAcross(403), c.top) << c.eachSide;
        EXPECT_EQ(runsDown(896), c.right) << c.eachSide;
        EXPECT_EQ(runsAcross(596), c.bottom) << c.eachSide;
        EXPECT_EQ(runsDown(103), c.left) << c.eachSide;
    }
}

TEST(PictureFrame, ASideLongerThanThePictureShowsItsVisiblePart)
{
    // A 40 x 10 mm rectangle on a picture 20 mm wide, 50 pixels a
    // millimetre: the top side runs from x = -500 to 1500 pixels, ten
    // pictures 200 pixels apart, their tips at x = -400, -200, ..., 1400.
    const QImage image = rectangleBand(20, 10, true);
    EXPECT_EQ(inkRunsAlong(
                  20, 980, [&](int x) { return isInk(image, x, 256); }, 3),
              4);
    for (const int x : {5, 600, 995})
        EXPECT_TRUE(isInk(image, x, 320)) << "a base along the inner edge at " << x;
}

TEST(PictureFrame, ASideWhoseShareRoundsToNothingStretchesTheFirstColumn)
{
    // Count 1 over sides of 40, 10, 40 and 10 mm: every side's share rounds
    // to 0, so every cell shows the picture's first column, whose only ink is
    // in the bottom row, on the inner edge of the band.
    const QImage image = rectangleBand(50, 1, false);
    for (const int x : {200, 500, 800}) {
        EXPECT_TRUE(isInk(image, x, 429)) << x;
        for (int y = 401; y < 427; ++y)
            ASSERT_FALSE(isInk(image, x, y)) << x << ", " << y;
    }
}

TEST(PictureFrame, NothingToRepeatOrNoLengthDrawsNothing)
{
    const QImage allWhite = [] {
        QImage image(50, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }();
    struct Case {
        const char* what;
        OutlineShape kind;
        qint32 count;
        std::optional<QImage> picture; // instead of the built-in one
    };
    const Case cases[] = {
        {"count 0 on a circle", Circle, 0, {}},     {"count 0 on a rectangle", Rectangle, 0, {}},
        {"negative count", Circle, -3, {}},         {"an empty picture", Circle, 40, QImage()},
        {"no dark pixel", Rectangle, 40, allWhite}, {"an outline of one point", Polyline, 40, {}},
    };
    for (const Case& c : cases) {
        SealDocument doc;
        doc.FrameFromPictures = true;
        doc.FramePictureSettings.Count = c.count;
        if (c.picture)
            doc.FramePicture = *c.picture;
        if (c.kind == Rectangle)
            setOutline(doc, Rectangle, rectangleSlots(10, 5));
        if (c.kind == Polyline)
            setOutline(doc, Polyline, {{}, {3, 3, 3, 3}, {3, 3, 3, 3}, {}});
        const FrameRender frame = renderFrameOnly(doc);
        QImage white(frame.image.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_EQ(frame.image, white) << c.what;
        EXPECT_DOUBLE_EQ(frame.Inset, 1.5) << "the band's thickness is consumed: " << c.what;
    }
}

TEST(PictureFrame, AnOvalTooLongToWalkDrawsNoBand)
{
    // Its band would cross the picture as two nearly straight strips, but
    // walking 6000 km of curve pixel by pixel would take hours.
    SealDocument doc;
    doc.FrameFromPictures = true;
    doc.OutlineKind = Ellipse;
    doc.OutlineHalfWidthMm = 1e9;
    doc.OutlineHalfHeightMm = 15;
    const FrameRender frame = renderFrameOnly(doc);
    QImage white(frame.image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(frame.image, white);
}

TEST(PictureFrame, ACreateRenderShowsItsProgressAndAPreviewDoesNot)
{
    for (const bool create : {true, false}) {
        SealDocument doc;
        doc.FrameFromPictures = true;
        RecordingProgress progress;
        renderFrameOnly(doc, 400, create, &progress);
        if (!create) {
            EXPECT_TRUE(progress.shown.isEmpty());
            continue;
        }
        ASSERT_FALSE(progress.shown.isEmpty());
        EXPECT_TRUE(progress.shown.contains(QStringLiteral("Наложение рамки: 50%")));
        EXPECT_EQ(progress.shown.last(), QStringLiteral("Наложение рамки: 100%"));
    }
}

TEST(PictureFrame, ASideTypedFarTooLongDrawsOnlyWhereThePictureShowsIt)
{
    // Sides of 2e12 mm (beyond 32-bit pixels) and of 2e300 mm (beyond whole
    // pixels in a double): only the columns by the picture are visited, or
    // none, so the band takes no longer than an ordinary one, and it stays
    // within the 1.5 mm inside the lines at 5 mm from the centre.
    for (const double halfWidth : {1e12, 1e300}) {
        SealDocument doc;
        setOutline(doc, Rectangle, rectangleSlots(halfWidth, 5));
        doc.FrameFromPictures = true;
        const QImage image = renderFrameOnly(doc).image;
        for (int y = 0; y < 1000; ++y) {
            if ((y >= 370 && y <= 415) || (y >= 585 && y <= 630))
                continue;
            for (int x = 0; x < 1000; ++x)
                ASSERT_FALSE(isInk(image, x, y)) << halfWidth << " at " << x << ", " << y;
        }
    }
}

TEST(PictureFrame, AnAbsurdlyThickBandVisitsOnlyTheCellsByThePicture)
{
    // Thicknesses whose pixel depth takes seconds to walk, passes 32 bits,
    // or wraps negative when cut to 32 bits (at 140 and at 1000 pixels).
    // Each visited cell lies within a few pixels of the target, one per row
    // of a column: no more than the columns times the target's diagonal,
    // however deep the band (1e300 mm passes every integer type).
    const QImage picture = [] {
        QImage p(50, 20, QImage::Format_RGB32);
        p.fill(Qt::black);
        return p;
    }();
    for (const int size : {140, 1000}) {
        for (const double thickness : {10000.0, 2e8, 1227133512.57, 171798691.76, 1e300}) {
            for (const OutlineShape kind : {Circle, RegularPolygon}) {
                SealDocument doc;
                if (kind == RegularPolygon)
                    setOutline(doc, RegularPolygon, polygonSlots(6, 19));
                RenderState state;
                state.OutlinePointCount = doc.OutlinePointCount;
                QImage target(size, size, QImage::Format_RGB32);
                target.fill(Qt::white);
                LineitArgs args;
                args.framePicture = &picture;
                args.pictureCount = 40;
                args.thickness1 = thickness;
                args.fromPictures = true;
                const qint64 visited = drawPictureFrame(doc, state, target, args, Black);
                // Columns: 1.5 per pixel of a 19 mm polygon's perimeter, or
                // one per pixel of the circle.
                const double columns = 1.5 * 2 * std::numbers::pi * 19 * size / 40.0;
                const double diagonal = std::sqrt(2.0) * size + 10;
                EXPECT_LE(double(visited), columns * diagonal) << size << " " << thickness << " " << kind;
                // A band deeper than the circle covers its rim; the sides of a
                // polygon's band turn inside out, far beyond the picture.
                if (kind == Circle) {
                    EXPECT_TRUE(isInk(target, size / 2, size / 2 - size * 18 / 40))
                        << size << " " << thickness << " " << kind;
                }
            }
        }
    }
}
