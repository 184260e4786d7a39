#include "bands/ring_lines.h"
#include "geometry/frame_render.h"
#include "geometry/outlines.h"
#include "outline/frame_sample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace tesmo;
using namespace frame_test;

namespace {

const QRgb Green = qRgb(0, 160, 0); // neither white nor a drawing colour

// A 1000 x 1000 picture painted green, to see what a call draws and clears.
QImage greenTarget()
{
    QImage image(1000, 1000, QImage::Format_RGB32);
    image.fill(Green);
    return image;
}

RenderState stateFor(const SealDocument& doc, double inset, double insetLimit)
{
    RenderState state;
    state.OutlinePointCount = doc.OutlinePointCount;
    state.Inset = inset;
    state.InsetLimit = insetLimit;
    return state;
}

LineitArgs ringArgs(double line1, double line2, double gap, double inset = 0.0, Colour colour = 0)
{
    static const PictureBandSettings even;
    LineitArgs args;
    args.thickness1 = line1;
    args.thickness2 = line2;
    args.interval = gap;
    args.inset = inset;
    args.colour = colour;
    args.settings = &even;
    return args;
}

// Checks the colour at each radius (in pixels) in sixteen directions.
void expectRings(const QImage& image, std::initializer_list<std::pair<double, QRgb>> expected)
{
    for (const auto& [radius, colour] : expected)
        for (int degrees = 0; degrees < 360; degrees += 360 / 16)
            ASSERT_EQ(atRadius(image, radius, degrees), colour) << "radius " << radius << " at " << degrees;
}

} // namespace

TEST(RingLines, DefaultFrameOnTheDefaultCircle)
{
    SealDocument doc;
    const FrameRender frame = renderFrameOnly(doc);
    // Line 1 between 475 and 465 pixels, line 2 between 455 and 450.
    expectRings(frame.image, {{480, White},
                              {473, Black},
                              {467, Black},
                              {463, White},
                              {457, White},
                              {453, Black},
                              {451, Black},
                              {447, White},
                              {0, White}});
    EXPECT_DOUBLE_EQ(frame.Inset, 1.0);
    EXPECT_DOUBLE_EQ(frame.InsetLimit, 19.0);
}

TEST(RingLines, AnEmptyFrameDrawsNothingAndKeepsTheLimits)
{
    struct Case {
        const char* what;
        bool fromPictures;
        double line1, line2, gap;
    };
    const Case cases[] = {
        {"no lines", false, 0, 0, 0},
        {"a band of pictures of no thickness", true, 0, 0.2, 0.4},
    };
    for (const Case& c : cases) {
        SealDocument doc;
        LineitArgs args = ringArgs(c.line1, c.line2, c.gap);
        args.fromPictures = c.fromPictures;
        args.framePicture = &doc.FramePicture;
        args.pictureCount = 40;
        RenderState state = stateFor(doc, 0.0, 2147483647.0);
        QImage image = greenTarget();
        lineit(doc, state, image, args);
        EXPECT_EQ(image, greenTarget()) << c.what;
        EXPECT_EQ(state.Inset, 0.0) << c.what;
        EXPECT_EQ(state.InsetLimit, 2147483647.0) << c.what;
    }
}

TEST(RingLines, OnAnOvalEachWhiteDiscClearsWhatLiesInside)
{
    SealDocument doc;
    {
        // No line 1: its white disc is still drawn, and line 2 lies a gap inside it.
        RenderState state = stateFor(doc, 0.0, 2147483647.0);
        QImage image = greenTarget();
        lineit(doc, state, image, ringArgs(0.0, 0.4, 0.4));
        expectRings(image, {{480, Green}, {470, White}, {460, Black}, {440, White}, {0, White}});
        EXPECT_DOUBLE_EQ(state.Inset, 0.8);
    }
    {
        // The outline line 0.3 mm thick at inset 5: a disc of 14 mm less one of 13.7 mm.
        RenderState state = stateFor(doc, 5.0, 19.0);
        QImage image = greenTarget();
        lineit(doc, state, image, ringArgs(0.3, 0.0, 0.0, 5.0));
        expectRings(image, {{355, Green}, {346, Black}, {338, White}, {100, White}, {0, White}});
        EXPECT_DOUBLE_EQ(state.Inset, 5.3);
        EXPECT_DOUBLE_EQ(state.InsetLimit, 19.0);
    }
}

TEST(RingLines, ALayerThatDoesNotFitIsSkippedWhole)
{
    struct Case {
        double inset, thickness;
        bool drawn;
    };
    for (const Case c : {Case{18.9, 0.3, false}, Case{18.7, 0.3, true}}) {
        SealDocument doc;
        RenderState state = stateFor(doc, c.inset, 19.0);
        QImage image = greenTarget();
        lineit(doc, state, image, ringArgs(c.thickness, 0.0, 0.0, c.inset));
        EXPECT_EQ(image != greenTarget(), c.drawn) << c.inset;
        EXPECT_DOUBLE_EQ(state.Inset, c.drawn ? c.inset + c.thickness : c.inset) << c.inset;
    }
}

TEST(RingLines, ColourZeroIsTheInkColourAndNoOtherIs)
{
    struct Case {
        Colour colour, ink;
        QRgb drawn;
    };
    const Case cases[] = {
        {0, 0x0000FF, qRgb(255, 0, 0)},
        {0x010101, 0x0000FF, qRgb(1, 1, 1)},
        {0, 0, Black},
        {0xFF0000, 0x0000FF, qRgb(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SealDocument doc;
        doc.InkColour = c.ink;
        doc.FrameColour = c.colour;
        const FrameRender frame = renderFrameOnly(doc);
        EXPECT_EQ(atRadius(frame.image, 470, 0), c.drawn) << std::hex << c.colour;
    }
}

TEST(RingLines, LargestUsableInsetIsTheNearestOutlinePoint)
{
    struct Case {
        const char* what;
        OutlineShape kind;
        std::vector<OutlineSegment> segments;
        double halfWidth, halfHeight;
        double expected;
    };
    const double pentagonApothem = 19 * std::cos(std::numbers::pi / 5);
    const Case cases[] = {
        {"circle", Circle, {}, 19, 19, 19},
        {"ellipse", Ellipse, {}, 19, 12, 12},
        {"square", Rectangle, rectangleSlots(10, 10), 0, 0, 10},
        {"rectangle", Rectangle, rectangleSlots(20, 5), 0, 0, 5},
        {"rectangle 2 km wide", Rectangle, rectangleSlots(1e6, 5), 0, 0, 5},
        {"rectangle typed absurdly large", Rectangle, rectangleSlots(1e15, 7), 0, 0, 7},
        {"pentagon", RegularPolygon, polygonSlots(5, 19), 0, 0, pentagonApothem},
        {"with a side of 0.3 mm",
         Polyline,
         {{}, {-10, -10, 10, -10}, {10, -10, 10.3, -10}, {10.3, -10, 0, 10}, {0, 10, -10, -10}, {}},
         0,
         0,
         4.472},
    };
    for (const Case& c : cases) {
        SealDocument doc;
        doc.OutlineKind = c.kind;
        doc.OutlineHalfWidthMm = c.halfWidth;
        doc.OutlineHalfHeightMm = c.halfHeight;
        if (!c.segments.empty())
            setOutline(doc, c.kind, c.segments);
        const std::optional<double> limit = largestUsableInset(doc, doc.OutlinePointCount);
        ASSERT_TRUE(limit) << c.what;
        EXPECT_NEAR(*limit, c.expected, 0.01) << c.what;
    }
    SealDocument none;
    none.OutlineKind = NoOutline;
    EXPECT_FALSE(largestUsableInset(none, 0));
}

TEST(RingLines, SegmentKindsFillTheBandBetweenOffsetOutlines)
{
    // A pentagon with a 1 mm line: mitred corners tile the band.
    SealDocument doc;
    setOutline(doc, RegularPolygon, polygonSlots(5, 19));
    doc.FrameLine1Mm = 1.0;
    doc.FrameLine2Mm = 0.0;
    doc.FrameGapMm = 0.0;
    const FrameRender frame = renderFrameOnly(doc);
    EXPECT_NEAR(frame.InsetLimit, 19 * std::cos(std::numbers::pi / 5), 0.01);
    EXPECT_DOUBLE_EQ(frame.Inset, 1.0);
    const double pxPerMm = 1000.0 / 40;
    const double halfCorner = std::sin(54 * std::numbers::pi / 180); // inset per mm along a corner's bisector
    for (int k = 0; k < 5; ++k) {
        const double corner = 72.0 * k - 90;
        const double side = corner + 36;
        EXPECT_EQ(atRadius(frame.image, (19 - 0.5 / halfCorner) * pxPerMm, corner), Black) << "corner " << k;
        EXPECT_EQ(atRadius(frame.image, (19 - 1.5 / halfCorner) * pxPerMm, corner), White) << "corner " << k;
        const double apothem = 19 * std::cos(std::numbers::pi / 5);
        EXPECT_EQ(atRadius(frame.image, (apothem - 0.5) * pxPerMm, side), Black) << "side " << k;
        EXPECT_EQ(atRadius(frame.image, (apothem - 1.5) * pxPerMm, side), White) << "side " << k;
    }
}

TEST(RingLines, UnjoinedStripsKeepTheLengthOfTheOuterSide)
{
    // The default frame on a 20 x 10 mm rectangle. At (-9.28, -4.08) mm lies
    // the gap between the lines near the top-left corner, unless the top
    // strip of line 2 runs on to the full length of the outer side.
    for (const bool even : {true, false}) {
        SealDocument doc;
        setOutline(doc, Rectangle, rectangleSlots(10, 5));
        doc.FramePictureSettings.Even = even;
        const FrameRender frame = renderFrameOnly(doc);
        EXPECT_EQ(frame.image.pixel(268, 398) | 0xFF000000u, even ? White : Black) << even;
        EXPECT_EQ(frame.image.pixel(262, 500) | 0xFF000000u, White) << "the gap beside the left side";
        EXPECT_EQ(frame.image.pixel(500, 402) | 0xFF000000u, White) << "the gap below the top side";
    }
}

TEST(FrameSample, ShowsTheLinesInProportion)
{
    struct Case {
        const char* what;
        double line1, line2, gap;
        Colour colour;
        int line1Rows, gapRows; // line 2 takes the rest
        QRgb ink;
    };
    const Case cases[] = {
        {"defaults", 0.4, 0.2, 0.4, 0, 13, 12, Black},
        {"one line", 1.0, 0.0, 0.0, 0x0000FF, 31, 0, qRgb(255, 0, 0)},
        {"no lines", 0.0, 0.0, 0.0, 0, 0, 31, Black},
    };
    for (const Case& c : cases) {
        const QImage sample = frameSample(c.line1, c.line2, c.gap, c.colour);
        ASSERT_EQ(sample.size(), QSize(81, 31)) << c.what;
        for (int y = 0; y < 31; ++y) {
            const bool ink = y < c.line1Rows || y >= c.line1Rows + c.gapRows;
            for (int x = 0; x < 81; ++x)
                ASSERT_EQ(sample.pixel(x, y) | 0xFF000000u, ink ? c.ink : White) << c.what << " row " << y;
        }
    }
}

TEST(RingLines, AnOutlineTypedFarBeyondWholePixelsKeepsItsLinesAcrossThePicture)
{
    // A rectangle or an ellipse 10 mm high and absurdly wide: its corners or
    // its half width lie beyond what 32-bit pixels hold (from about 1e8 mm
    // at 1000 pixels; 171798703.84 mm would wrap round to 300 pixels) or
    // even beyond whole pixels in a double. Across the picture its lines
    // still run straight from 5 mm off the centre, and nothing else shows
    // (at such sizes the offset outlines lose their precision, so only the
    // outer edge is sure).
    for (const OutlineShape kind : {Rectangle, Ellipse}) {
        for (const double halfWidth : {2e9, 171798703.84, 1e20, 1e300}) {
            SealDocument doc;
            if (kind == Ellipse) {
                doc.OutlineKind = Ellipse;
                doc.OutlineHalfWidthMm = halfWidth;
                doc.OutlineHalfHeightMm = 5;
            } else {
                setOutline(doc, Rectangle, rectangleSlots(halfWidth, 5));
            }
            const QImage image = renderFrameOnly(doc).image;
            const std::string where = std::string(kind == Ellipse ? "ellipse " : "rectangle ")
                                      + QString::number(halfWidth).toStdString();
            // The outer edge of the lines: the rectangle's edge row 375 is
            // drawn whole; the ellipse's tangent there is a single pixel.
            const int top = kind == Ellipse ? 376 : 375;
            for (const int x : {0, 250, 500, 750, 999}) {
                EXPECT_NE(image.pixel(x, top) | 0xFF000000u, White) << where << " top line at " << x;
                EXPECT_NE(image.pixel(x, 1000 - top) | 0xFF000000u, White)
                    << where << " bottom line at " << x;
            }
            for (const int y : {0, 200, 360, 500, 640, 800, 999})
                for (int x = 0; x < 1000; ++x)
                    ASSERT_EQ(image.pixel(x, y) | 0xFF000000u, White) << where << " at " << x << ", " << y;
        }
    }
}

TEST(RingLines, ALineWiderThanTheOutlineLeavesTheHoleOfItsSwappedBoxes)
{
    // Line 1 of 30 mm on the 19 mm circle: the later discs' boxes come out
    // with swapped corners (radii -11, -11.4 and -11.6 mm), which are drawn
    // normalised, so the last white disc leaves a hole of 11.6 mm (290 px).
    SealDocument doc;
    doc.FrameLine1Mm = 30.0;
    const FrameRender frame = renderFrameOnly(doc);
    expectRings(frame.image, {{470, Black}, {300, Black}, {280, White}, {0, White}});
}
