/*
 * Tests putpicture, which draws the enabled centre-picture slots of a SealDocument into a target
 * image around the centre held in a RenderState. PictureScene builds a square target with only
 * slot 1 on and a free radius of 10 mm, runs putpicture and measures the box of non-white pixels.
 * The tests vary resolution, sizing, offsets, colours, overlap and clipping. renderPicturesOnly
 * runs a whole preview in which every other layer does nothing, to check the progress a create
 * render reports.
 */
#include "canvas/canvas.h"
#include "centre/centre_pictures.h"
#include "document/units.h"
#include "qstring_printer.h"
#include "render/renderer.h"

#include <QRect>
#include <QStringList>
#include <gtest/gtest.h>

#include <set>

namespace tesmo {
namespace {

QImage solidMask(int width, int height)
{
    QImage mask(width, height, QImage::Format_RGB32);
    mask.fill(Qt::black);
    return mask;
}

// The smallest rectangle holding every pixel that is not white.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (canvas::pixel(image, x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

std::set<QRgb> coloursOf(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(canvas::pixel(image, x, y));
    return colours;
}

// A document with only slot 1 on, drawing `mask`, and the render state of a
// square target of `side` pixels with a free inner radius of 10 mm.
struct PictureScene {
    explicit PictureScene(int side, const QImage& mask = solidMask(100, 100))
        : target(canvas::whiteImage(side, side))
    {
        // Every slot gets the mask but is switched off, so a test can enable another slot and find
        // it already loaded. An inner radius of 12 minus an inset of 2 leaves the free radius of
        // 10 mm.
        for (CentrePicture& slot : doc.Pictures) {
            slot.PictureEnabled = false;
            slot.PictureMask = mask;
        }
        doc.picture(1).PictureEnabled = true;
        state.CentreXPx = side / 2;
        state.CentreYPx = side / 2;
        state.TargetSizePx = side;
        state.InnerRadiusMm = 12.0;
        state.Inset = 2.0;
    }

    QRect draw()
    {
        putpicture(doc, state, target);
        return inkBox(target);
    }

    SealDocument doc;
    RenderState state;
    QImage target;
};

// Each parameterised test runs at 250, 1000 and 2800 pixels to the side.
class Resolution : public ::testing::TestWithParam<int> { };

TEST_P(Resolution, AutoSizeSpansItsShareOfTheFreeDiameter)
{
    const int side = GetParam();
    PictureScene scene(side);
    const QRect box = scene.draw();

    // 90 % of a free diameter of 2 × 10 mm is 18 mm of the 40 mm seal.
    const qint64 expected = mmtop(side, 20.0, 40) * 90 / 100;
    EXPECT_EQ(box.width(), expected);
    EXPECT_EQ(box.height(), expected);
    EXPECT_NEAR(box.width(), side * 18.0 / 40.0, 1.0);
    EXPECT_NEAR(box.center().x(), side / 2, 1);
    EXPECT_NEAR(box.center().y(), side / 2, 1);
}

TEST_P(Resolution, WithoutAutoSizeTheMaskKeepsItsOwnPixels)
{
    PictureScene scene(GetParam());
    scene.doc.picture(1).PictureAutoSize = false;
    const QRect box = scene.draw();
    // Without auto size the box is 90 × 90 at every resolution, so its size follows the mask's
    // pixels and not the target's scale.
    EXPECT_EQ(box.size(), QSize(90, 90));
}

TEST_P(Resolution, OffsetsMoveThePictureInMillimetres)
{
    const int side = GetParam();
    PictureScene centred(side);
    const QRect home = centred.draw();

    PictureScene moved(side);
    moved.doc.picture(1).PictureOffsetXMm = 3.0;
    moved.doc.picture(1).PictureOffsetYMm = -2.0; // upward
    const QRect box = moved.draw();
    // The shift is exactly the offset in pixels at this resolution. A negative Y offset moves the
    // box up, so the top difference is taken the other way round.
    EXPECT_EQ(box.left() - home.left(), mmtop(side, 3.0, 40));
    EXPECT_EQ(home.top() - box.top(), mmtop(side, 2.0, 40));
    EXPECT_EQ(box.size(), home.size());
}

INSTANTIATE_TEST_SUITE_P(CentrePictures, Resolution, ::testing::Values(250, 1000, 2800));

TEST(CentrePictures, ColourZeroTakesTheInkColourAndOthersStay)
{
    const QRgb blue = qRgb(0, 0, 255), red = qRgb(255, 0, 0), black = qRgb(0, 0, 0);
    struct Case {
        Colour picture, ink;
        QRgb drawn;
    } cases[] = {
        {0, 0, black},
        {0, fromQRgb(blue), blue},
        {fromQRgb(red), fromQRgb(blue), red},
        {fromQRgb(red), 0, red},
    };
    // Picture colour 0 defers to the document's ink, and ink 0 then gives black; any other picture
    // colour is drawn as it is. The target must end up holding exactly white and the expected
    // colour.
    for (const Case& c : cases) {
        PictureScene scene(250);
        scene.doc.picture(1).PictureColour = c.picture;
        scene.doc.InkColour = c.ink;
        scene.draw();
        EXPECT_EQ(coloursOf(scene.target), (std::set<QRgb>{qRgb(255, 255, 255), c.drawn}))
            << "picture colour " << c.picture << ", ink " << c.ink;
    }
}

TEST(CentrePictures, WhitePixelsOfTheMaskAreTransparentAndLaterSlotsLieOnTop)
{
    // Slot 1 is a solid red block; slot 2, blue, has only its left half inked.
    QImage half = solidMask(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 50; x < 100; ++x)
            half.setPixel(x, y, qRgb(255, 255, 255));
    PictureScene scene(1000);
    scene.doc.picture(1).PictureColour = fromQRgb(qRgb(255, 0, 0));
    scene.doc.picture(2).PictureEnabled = true;
    scene.doc.picture(2).PictureMask = half;
    scene.doc.picture(2).PictureColour = fromQRgb(qRgb(0, 0, 255));
    const QRect box = scene.draw();

    // Both slots are auto-sized into the same box. On its middle row, the left side shows slot 2's
    // blue over red, while the right side, where slot 2's mask is white, lets slot 1's red
    // through.
    const int y = box.center().y();
    EXPECT_EQ(canvas::pixel(scene.target, box.left() + 5, y), qRgb(0, 0, 255));
    EXPECT_EQ(canvas::pixel(scene.target, box.right() - 5, y), qRgb(255, 0, 0));
}

TEST(CentrePictures, ShrinkingKeepsThinLines)
{
    // A one-pixel cross in a 100 × 100 mask, drawn at 30 %.
    QImage cross(100, 100, QImage::Format_RGB32);
    cross.fill(Qt::white);
    for (int i = 0; i < 100; ++i) {
        cross.setPixel(57, i, qRgb(0, 0, 0));
        cross.setPixel(i, 13, qRgb(0, 0, 0));
    }
    PictureScene scene(1000, cross);
    CentrePicture& slot = scene.doc.picture(1);
    slot.PictureAutoSize = false;
    slot.PictureWidthPct = 30;
    slot.PictureHeightPct = 30;
    const QRect box = scene.draw();
    // Scaling 100 pixels to 30 must keep the one-pixel lines at column 57 and row 13, which reach
    // every edge of the 30 × 30 box.
    EXPECT_EQ(box.size(), QSize(30, 30)); // both lines reach from edge to edge
}

TEST(CentrePictures, SizesOfZeroOrLessDrawNothing)
{
    struct Case {
        const char* what;
        bool autoSize;
        qint32 widthPct, heightPct;
        double inset;
    } cases[] = {
        {"width 0 %", false, 0, 90, 2.0},
        {"height below 0 %", false, 90, -20, 2.0},
        {"inset at the inner radius", true, 90, 90, 12.0},
        {"inset beyond the inner radius", true, 90, 90, 15.0},
    };
    // Both an explicit percentage at or below zero and an inset that leaves no free radius (12 −
    // 12 = 0, or 12 − 15 < 0) must draw nothing.
    for (const Case& c : cases) {
        PictureScene scene(500);
        CentrePicture& slot = scene.doc.picture(1);
        slot.PictureAutoSize = c.autoSize;
        slot.PictureWidthPct = c.widthPct;
        slot.PictureHeightPct = c.heightPct;
        scene.state.Inset = c.inset;
        EXPECT_TRUE(scene.draw().isEmpty()) << c.what;
    }
}

TEST(CentrePictures, PicturesReachingBeyondTheTargetAreClipped)
{
    PictureScene huge(300);
    huge.doc.picture(1).PictureWidthPct = 100000;
    huge.doc.picture(1).PictureHeightPct = 100000;
    // At 100000 % the picture far exceeds the target, yet the ink box is exactly the target. A 500
    // mm shift to the left puts all of the picture outside.
    EXPECT_EQ(huge.draw(), QRect(0, 0, 300, 300));

    PictureScene away(300);
    away.doc.picture(1).PictureOffsetXMm = -500.0;
    EXPECT_TRUE(away.draw().isEmpty());
}

// Collects what a render reports.
struct ProgressLog : ProgressSink {
    void showProgress(const QString& text) override
    {
        // Empty texts are left out, so only shown percentages are recorded.
        if (!text.isEmpty())
            texts << text;
    }
    QStringList texts;
};

// A render whose only real layer is the centre pictures.
RenderResult renderPicturesOnly(SealDocument& doc, ProgressSink& progress, QImage& target, bool create)
{
    // Only putpicture draws here; the other layers are empty lambdas with the same signatures.
    SealLayers layers;
    layers.lineit = [](const SealDocument&, RenderState&, QImage&, const LineitArgs&) {};
    layers.putalllines = [](const SealDocument&, RenderState&, QImage&) {};
    layers.putpicture = putpicture;
    layers.putcenlines = [](const SealDocument&, RenderState&, QImage&) {};
    RenderOptions options;
    options.create = create;
    options.progress = &progress;
    options.layers = &layers;
    return preview(doc, target, options).result;
}

TEST(CentrePictures, CreateRenderShowsTheShareOfSlotsDrawn)
{
    SealDocument doc;
    // Enabling slot 3 beside slot 1 gives two slots, each reporting half of the progress.
    doc.picture(3).PictureEnabled = true; // with slot 1: two slots
    ProgressLog log;
    QImage target = canvas::whiteImage(400, 400);

    // The same log and target serve both runs. The preview must draw but leave the log empty.
    renderPicturesOnly(doc, log, target, false);
    EXPECT_TRUE(log.texts.isEmpty()) << "a preview shows no progress";
    EXPECT_FALSE(inkBox(target).isEmpty());

    renderPicturesOnly(doc, log, target, true);
    EXPECT_EQ(log.texts, (QStringList{QStringLiteral("Наложение центральных рисунков: 50%"),
                                      QStringLiteral("Наложение центральных рисунков: 100%")}));
}

TEST(CentrePictures, NoSlotEnabledDrawsNothingAndReportsNothing)
{
    SealDocument doc;
    doc.picture(1).PictureEnabled = false;
    ProgressLog log;
    QImage target = canvas::whiteImage(400, 400);
    // With no slot on, the create render leaves the target white and reports no text.
    renderPicturesOnly(doc, log, target, true);
    EXPECT_TRUE(inkBox(target).isEmpty());
    EXPECT_TRUE(log.texts.isEmpty());
}

} // namespace
} // namespace tesmo
