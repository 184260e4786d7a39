#include "layout_render.h"
#include "text/line_layout.h"

#include <gtest/gtest.h>

#include <array>

namespace tesmo {
namespace {

using namespace layout_test;

// Ink counted by the side of the square outline it lies against: the four
// triangles between the centre and the sides.
struct InkBySide {
    int top = 0, right = 0, bottom = 0, left = 0;
};

InkBySide inkBySide(const QImage& image)
{
    InkBySide sides;
    forEachPixel(image, [&](double x, double y, QRgb pixel) {
        if (!isInk(pixel))
            return;
        if (std::abs(y) >= std::abs(x))
            ++(y < 0 ? sides.top : sides.bottom);
        else
            ++(x > 0 ? sides.right : sides.left);
    });
    return sides;
}

InkBySide squareInk(const QString& upper, const QString& lower, bool split)
{
    SealDocument doc;
    setOutline(doc, QStringLiteral("rectangle:15x15")); // sides from the top-left corner, clockwise
    setTexts(doc, upper, lower);
    doc.SplitBySides = split;
    return inkBySide(layOut(doc).image);
}

TEST(SideLayout, WordsGoOnTheirOwnSides)
{
    // Which sides show ink: top, right, bottom, left.
    struct Case {
        const char* upper;
        const char* lower;
        bool split;
        std::array<bool, 4> inked;
    };
    for (const Case c : {
             // Upper text only: one word on the top side, one on the right.
             Case{"ШШШ ШШШ", "", true, {true, true, false, false}},
             // The lower text alone goes from the last side backwards.
             Case{"", "ШШШ ШШШ", true, {false, false, true, true}},
             // Without the split the same text runs round every corner.
             Case{"ШШШ ШШШ", "", false, {true, true, true, true}},
             // Both texts share the sides.
             Case{"ШШШ ШШШ", "ШШШ ШШШ", true, {true, true, true, true}},
         }) {
        const InkBySide ink = squareInk(QString::fromUtf8(c.upper), QString::fromUtf8(c.lower), c.split);
        const std::array<bool, 4> inked{ink.top > 0, ink.right > 0, ink.bottom > 0, ink.left > 0};
        EXPECT_EQ(inked, c.inked) << "upper \"" << c.upper << "\", lower \"" << c.lower << "\", split "
                                  << c.split;
    }
}

TEST(SideLayout, NoPiecesDrawNothing)
{
    SealDocument doc;
    setOutline(doc, QStringLiteral("rectangle:15x15"));
    QImage image(SizePx, SizePx, QImage::Format_RGB32);
    image.fill(Qt::white);
    RenderState state;
    state.TargetSizePx = SizePx;
    state.OutlinePointCount = doc.OutlinePointCount;
    LineLayout layout{doc, state, image, 1, {}, {}, {}};
    putsides(layout, {});
    putsidesback(layout, {});
    EXPECT_EQ(inkSpread(image).count, 0);
    EXPECT_EQ(state.ProgressDone, 0);
}

TEST(SideLayout, OneSidedOutlineWithBothTextsGivesTheSideToTheLowerText)
{
    // A polyline of one segment: a closed outline of one side going there
    // and back. The upper text gets no side and draws nothing.
    SealDocument doc;
    doc.OutlineKind = Polyline;
    doc.OutlinePointCount = 1;
    doc.OutlinePoints[1] = {-15, -10, 15, -10};
    setTexts(doc, QStringLiteral("ШШ"), QStringLiteral("ШШ"));
    doc.SplitBySides = true;
    const Layout result = layOut(doc);
    EXPECT_GT(inkSpread(result.image).count, 0);
    EXPECT_EQ(result.state.ProgressDone, 2); // the lower text's two characters only
}

} // namespace
} // namespace tesmo
