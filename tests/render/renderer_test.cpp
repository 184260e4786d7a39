/*
 * These tests cover preview, the seal renderer. It refuses to draw when the outline is not ready
 * or a plain preview's target is hidden. Otherwise it fills the target white and calls the
 * SealLayers in a fixed order: frame lineit, putalllines, outline-line lineit, putpicture,
 * putcenlines. Each layer moves RenderState's Inset, and a layer is skipped once Inset reaches
 * InsetLimit. RecordingLayers stands in for the real layers, logging each call and moving the
 * inset by the given thicknesses. The remaining tests check getradius, progress texts and the
 * notices preview returns.
 */
#include "geometry/outline_shapes.h"
#include "render/renderer.h"

#include "qstring_printer.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// Stub layers that record their calls and move the inset as a real layer would.
struct RecordingLayers {
    // The layer names in call order. putpicture entries carry the inset it was called at.
    QStringList calls;
    // The inset argument of each lineit call, in order.
    QList<double> lineitInsets;
    double frameInsetLimit = 10.0; // what the frame call sets InsetLimit to
    double textDepth = 0.0;        // how far the text layer moves the inset

    RenderState seen; // the render state as the last layer call left it

    SealLayers layers()
    {
        SealLayers l;
        // The stub moves Inset by thickness1 + thickness2 + interval as a real frame or line
        // would. For the default document that is 0.4 + 0.2 + 0.4 = 1.0 for the frame.
        l.lineit = [this](const SealDocument&, RenderState& s, QImage&, const LineitArgs& a) {
            calls << QStringLiteral("lineit");
            lineitInsets << a.inset;
            // Only the frame call gets inset exactly 0, so the exact comparison picks it out.
            if (a.inset == 0.0)
                s.InsetLimit = frameInsetLimit;
            s.Inset += a.thickness1 + a.thickness2 + a.interval;
            seen = s;
        };
        l.putalllines = [this](const SealDocument&, RenderState& s, QImage&) {
            calls << QStringLiteral("putalllines");
            s.Inset += textDepth;
            seen = s;
        };
        // putpicture does not update seen, so seen keeps the state from the last call that does.
        l.putpicture = [this](const SealDocument&, RenderState& s, QImage&) {
            calls << QStringLiteral("putpicture@") + QString::number(s.Inset);
        };
        l.putcenlines = [this](const SealDocument&, RenderState& s, QImage&) {
            calls << QStringLiteral("putcenlines");
            seen = s;
        };
        return l;
    }
};

// The caller's SealLayers is passed by pointer through the options and must outlive the call. Only
// the result part of preview's answer is returned.
RenderResult render(const SealDocument& doc, QImage& target, const SealLayers& layers, bool create = false,
                    bool visible = true, ProgressSink* progress = nullptr)
{
    RenderOptions options;
    options.create = create;
    options.targetVisible = visible;
    options.progress = progress;
    options.layers = &layers;
    return preview(doc, target, options).result;
}

// Black lets a test tell a refused render, which leaves the target untouched, from a drawn one,
// which fills it white.
QImage blackImage(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

} // namespace

TEST(Renderer, RefusesAnOutlineThatIsNotReadyAndKeepsTheOldPicture)
{
    struct Case {
        const char* name;
        OutlineShape kind;
        bool placed;
        int points;
        bool drawing;
    };
    // A rectangle with its 4 points is still refused while OutlinePlaced is false.
    const Case refused[] = {
        {"circle being picked", Circle, false, 0, false},
        {"rectangle being picked", Rectangle, false, 4, false},
        {"polyline without points", Polyline, false, 0, false},
        {"polyline with its first segment following the mouse", Polyline, false, 1, true},
    };
    // A refused render must leave the black pixel and call no layer.
    for (const Case& c : refused) {
        SealDocument doc;
        doc.OutlineKind = c.kind;
        doc.OutlinePlaced = c.placed;
        doc.OutlinePointCount = c.points;
        doc.PolylineDrawing = c.drawing;
        RecordingLayers stub;
        QImage target = blackImage(50);
        EXPECT_EQ(render(doc, target, stub.layers(), false, true), RenderResult::Refused) << c.name;
        EXPECT_EQ(target.pixel(25, 25), qRgb(0, 0, 0)) << c.name;
        EXPECT_TRUE(stub.calls.isEmpty()) << c.name;
    }
}

TEST(Renderer, RefusesAHiddenPreviewButNotACreateRender)
{
    SealDocument doc;
    RecordingLayers stub;
    QImage target = blackImage(50);
    // The same hidden target is refused for a preview but drawn for a create render, which fills
    // it white.
    EXPECT_EQ(render(doc, target, stub.layers(), false, false), RenderResult::Refused);
    EXPECT_EQ(render(doc, target, stub.layers(), true, false), RenderResult::Drawn);
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 255, 255));
}

// A rectangle with no segments is drawn as a white picture, but no layer is called.
TEST(Renderer, SegmentOutlineWithoutSegmentsGivesAWhitePicture)
{
    SealDocument doc;
    doc.OutlineKind = Rectangle;
    doc.OutlinePointCount = 0;
    RecordingLayers stub;
    QImage target = blackImage(40);
    EXPECT_EQ(render(doc, target, stub.layers(), false, true), RenderResult::Drawn);
    EXPECT_EQ(target.pixel(39, 39), qRgb(255, 255, 255));
    EXPECT_TRUE(stub.calls.isEmpty());
}

TEST(Renderer, CallsTheLayersInOrderAndSetsTheRenderState)
{
    SealDocument doc; // circle, lines 0.4 + 0.2 with a 0.4 gap, outline line 0.3
    RecordingLayers stub;
    stub.textDepth = 2.0;
    QImage target(300, 200, QImage::Format_RGB32);
    ASSERT_EQ(render(doc, target, stub.layers(), false, true), RenderResult::Drawn);

    // The centre is half of 300 × 200, and TargetSizePx is the smaller side, 200.
    EXPECT_EQ(stub.seen.CentreXPx, 150);
    EXPECT_EQ(stub.seen.CentreYPx, 100);
    EXPECT_EQ(stub.seen.TargetSizePx, 200);
    EXPECT_DOUBLE_EQ(stub.seen.InnerRadiusMm, 19.0);
    // The frame at inset 0, the outline line where the text ended, and the
    // pictures back at the outline line's outer edge.
    ASSERT_EQ(stub.lineitInsets.size(), 2);
    EXPECT_DOUBLE_EQ(stub.lineitInsets[0], 0.0);
    // 3.0 is the frame's 1.0 plus the stub text depth of 2.0.
    EXPECT_DOUBLE_EQ(stub.lineitInsets[1], 3.0);
    EXPECT_EQ(stub.calls, (QStringList{"lineit", "putalllines", "lineit", "putpicture@3", "putcenlines"}));
}

TEST(Renderer, SkipsLaterLayersOnceTheInsetReachesItsLimit)
{
    SealDocument doc;
    RecordingLayers stub;
    stub.frameInsetLimit = 5.0;
    stub.textDepth = 4.0; // 1.0 of frame + 4.0 of text: exactly the limit
    QImage target(100, 100, QImage::Format_RGB32);
    render(doc, target, stub.layers(), false, true);
    // The comparisons are strict: at the limit the outline line is skipped,
    // and the inset then ends 0.3 mm further out, which lets the later layers run.
    EXPECT_EQ(stub.calls, (QStringList{"lineit", "putalllines", "putpicture@4.7", "putcenlines"}));

    // Here the inset reaches 11, past the limit even after stepping back 0.3, so pictures and
    // centre lines are skipped too.
    RecordingLayers deeper;
    deeper.frameInsetLimit = 5.0;
    deeper.textDepth = 10.0;
    render(doc, target, deeper.layers(), false, true);
    EXPECT_EQ(deeper.calls, (QStringList{"lineit", "putalllines"}));
}

TEST(Renderer, LeavesTheProvisionalPolylineSegmentOutOnlyForTheRender)
{
    SealDocument doc;
    doc.OutlineKind = Polyline;
    doc.OutlinePlaced = false;
    doc.OutlinePointCount = 3;
    doc.PolylineDrawing = true;
    doc.PolylineRubberBand = true;
    int seenCount = -1;
    RecordingLayers stub;
    SealLayers layers = stub.layers();
    // putalllines is replaced to capture the outline point count the layers see.
    layers.putalllines
        = [&](const SealDocument&, RenderState& s, QImage&) { seenCount = s.OutlinePointCount; };
    QImage target(60, 60, QImage::Format_RGB32);
    render(doc, target, layers, false, true);
    // While drawing with the rubber band, the render sees 2 of the 3 points and the document keeps
    // 3.
    EXPECT_EQ(seenCount, 2);
    EXPECT_EQ(doc.OutlinePointCount, 3);
}

TEST(Renderer, InnerRadiusOfASquareIsItsHalfSide)
{
    SealDocument doc;
    doc.OutlineKind = Rectangle;
    const OutlineSegment square[]
        = {{-10, -10, 10, -10}, {10, -10, 10, 10}, {10, 10, -10, 10}, {-10, 10, -10, -10}};
    for (int i = 0; i < 4; ++i)
        doc.OutlinePoints[size_t(i + 1)] = square[i];
    doc.OutlinePointCount = 4;
    RenderState state;
    state.OutlinePointCount = 4;
    getradius(doc, state);
    // Each side of the square is 20 mm, so the centre lies 10 mm from every side.
    EXPECT_NEAR(state.InnerRadiusMm, 10.0, 0.01);

    // A repeated point (a zero-length segment) must not divide by zero.
    doc.OutlinePoints[5] = {-10, -10, -10, -10};
    state.OutlinePointCount = 5;
    getradius(doc, state);
    EXPECT_NEAR(state.InnerRadiusMm, 10.0, 0.01);

    // Sides typed absurdly long (10^14 samples each) are answered at once.
    const OutlineSegment wide[] = {{-1e12, -6, 1e12, -6}, {1e12, -6, 1e12, 6}, {1e12, 6, -1e12, 6}};
    for (int i = 0; i < 3; ++i)
        doc.OutlinePoints[size_t(i + 1)] = wide[i];
    state.OutlinePointCount = 3;
    getradius(doc, state);
    // The long sides are 6 mm from the centre, which gives the inner radius.
    EXPECT_NEAR(state.InnerRadiusMm, 6.0, 0.01);
}

TEST(Renderer, EllipseInnerRadiusIsTheSmallerHalfAxis)
{
    SealDocument doc;
    doc.OutlineKind = Ellipse;
    doc.OutlineHalfWidthMm = 18.0;
    doc.OutlineHalfHeightMm = 12.5;
    RenderState state;
    getradius(doc, state);
    // The smaller of 18.0 and 12.5 is taken.
    EXPECT_DOUBLE_EQ(state.InnerRadiusMm, 12.5);
}

namespace {

// Keeps every progress text shown, in order.
struct RecordingProgress : ProgressSink {
    QStringList texts;
    void showProgress(const QString& text) override { texts << text; }
};

} // namespace

TEST(Renderer, ShowsProgressOnlyInACreateRender)
{
    for (bool create : {true, false}) {
        SealDocument doc;
        RecordingProgress progress;
        RecordingLayers stub;
        SealLayers layers = stub.layers();
        bool frameDrawn = false;
        // Only the first lineit call, the frame, reports 4 steps, so the create render shows 25,
        // 50, 75 and 100 per cent.
        layers.lineit = [&frameDrawn](const SealDocument&, RenderState& s, QImage&, const LineitArgs&) {
            if (frameDrawn)
                return; // only the frame call reports progress here
            frameDrawn = true;
            s.startProgress(4);
            for (int i = 0; i < 4; ++i)
                s.stepProgress();
        };
        QImage target(100, 100, QImage::Format_RGB32);
        render(doc, target, layers, create, true, &progress);
        if (create)
            EXPECT_EQ(progress.texts, (QStringList{"Наложение рамки: 25%", "Наложение рамки: 50%",
                                                   "Наложение рамки: 75%", "Наложение рамки: 100%", ""}));
        else
            EXPECT_EQ(progress.texts, QStringList{""}); // the status bar is only cleared
    }
}

// What the user cannot see for the outline's shape is said: text lines that
// find no room inside a very flat outline, and an outline larger than the
// seal's picture, whose edge cuts it.
TEST(Renderer, SaysWhenTheOutlineLeavesTextOutOrRunsOffThePicture)
{
    // For example, half sizes of 30 × 15 give a 60 × 30 mm outline, over the 40 mm picture. A 40 ×
    // 40 rectangle is as large as the picture and gives no notice.
    const struct {
        const char* name;
        OutlineShape kind;
        double halfWidth, halfHeight;
        const char* upper;
        QString notice;
    } cases[] = {
        {"a round seal", Circle, 19, 19, "ООО «ТЕСМО»", QString()},
        {"a very flat ellipse", Ellipse, 19, 0.5, "ООО «ТЕСМО»",
         QStringLiteral("Текст по контуру: не поместились внутри контура строк: 1")},
        {"a very flat ellipse without text", Ellipse, 19, 0.5, "", QString()},
        {"a rectangle as large as the picture", Rectangle, 20, 20, "", QString()},
        {"a rectangle larger than the picture", Rectangle, 30, 15, "",
         QStringLiteral("Контур 60 × 30 мм больше рисунка печати (40 мм): его край не виден")},
        {"a circle larger than the picture", Circle, 25, 25, "",
         QStringLiteral("Контур 50 × 50 мм больше рисунка печати (40 мм): его край не виден")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SealDocument doc;
        doc.OutlineKind = c.kind;
        doc.OutlineRadiusMm = c.halfWidth;
        doc.OutlineHalfWidthMm = c.halfWidth;
        doc.OutlineHalfHeightMm = c.halfHeight;
        if (c.kind == Rectangle) {
            // Without segments a rectangle renders plain white with no layers, so they are stored
            // with a count of 4.
            storeSegments(doc.OutlinePoints, rectangleSegments(c.halfWidth, c.halfHeight));
            doc.OutlinePointCount = 4;
        }
        doc.UpperText->setPlainText(QString::fromUtf8(c.upper));
        QImage target(250, 250, QImage::Format_RGB32);
        RecordingProgress progress;
        RenderOptions options;
        options.progress = &progress;
        EXPECT_EQ(preview(doc, target, options).notice, c.notice);
        // value() gives an empty string for index -1, so an empty progress list matches the empty
        // notice.
        EXPECT_EQ(progress.texts.value(progress.texts.size() - 1), c.notice) << "shown in the status bar";
    }
}
