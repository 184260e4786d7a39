#include "glyphs/separators.h"
#include "layout_render.h"
#include "render/renderer.h"

#include <gtest/gtest.h>

namespace tesmo {
namespace {

using namespace layout_test;

constexpr double Radius = 19.0;
constexpr double LineMm = 3.0; // 15 points at 0.2 mm per point

TEST(OutlineText, EveryLineTakesItsIndentsAndHeightEvenWhenEmpty)
{
    const struct {
        const char* upper;
        const char* lower;
        double underline2; // thickness of line 2's underline
        double expectedAdvance;
    } cases[] = {
        {"Ш", "", 0.0, 0.2 + LineMm + 0.1},
        {"", "Ш", 0.0, 0.2 + LineMm + 0.1},
        {"", "", 0.0, 0.2 + 0.00001 + 0.1}, // an empty text is one line of almost no height
        {"Ш\n\nШ", "", 0.0, (0.2 + LineMm + 0.1) + (0.00001 + 0.1) + (LineMm + 0.1)},
        {"Ш\n\nШ", "", 0.5, (0.2 + LineMm + 0.1) + (0.00001 + 0.1 + 0.5) + (LineMm + 0.1)},
        {"Ш", "\nШ", 0.0, (0.2 + LineMm + 0.1) + (LineMm + 0.1)},
    };
    for (const auto& c : cases) {
        SealDocument doc;
        setTexts(doc, QString::fromUtf8(c.upper), QString::fromUtf8(c.lower));
        doc.line(2).Underline.ThicknessMm = c.underline2;
        const Layout result = layOut(doc);
        EXPECT_NEAR(result.state.Inset, 1.0 + c.expectedAdvance, 1e-9) << c.upper << "|" << c.lower;
    }
}

TEST(OutlineText, EveryPlacementKeepsTheCharactersInsideTheLinesBand)
{
    for (int placement : {0, 1, 2}) {
        SealDocument doc;
        setTexts(doc, QStringLiteral("ШШШШШШ"), QStringLiteral("ШШШ"));
        doc.line(1).Placement = placement;
        const Layout result = layOut(doc);
        EXPECT_NEAR(result.state.Inset, 1.0 + 0.2 + LineMm + 0.1, 1e-9) << placement;

        // The band runs from the inset after the top indent inward by the
        // line's height; allow a pixel and a half for the glyph edges.
        const InkSpread ink = inkSpread(result.image);
        ASSERT_GT(ink.count, 0) << placement;
        const double tolerance = 1.5 / PxPerMm;
        EXPECT_LE(ink.maxRadius, Radius - 1.2 + tolerance) << placement;
        EXPECT_GE(ink.minRadius, Radius - 1.2 - LineMm - tolerance) << placement;
        // The letters fill most of the band's depth.
        EXPECT_GT(ink.maxRadius - ink.minRadius, LineMm * 0.5) << placement;
    }
}

TEST(OutlineText, ASingleUpperTextStartsAtTheBottomWithAutoDistributeAndAtTheTopWithout)
{
    SealDocument doc;
    setTexts(doc, QStringLiteral("Ш"), QString());

    doc.AutoDistribute = true;
    const InkSpread spread = inkSpread(layOut(doc).image);
    EXPECT_NEAR(spread.centreX(), 0.0, 0.1);
    EXPECT_GT(spread.centreY(), 10.0);

    // Centred on the top, then moved back (to the left) by half its width.
    doc.AutoDistribute = false;
    const InkSpread natural = inkSpread(layOut(doc).image);
    EXPECT_LT(natural.centreY(), -10.0);
    EXPECT_LT(natural.centreX(), -0.5);
    EXPECT_GT(natural.centreX(), -2.5);
}

TEST(OutlineText, StopsAtTheInsetLimit)
{
    SealDocument doc;
    setTexts(doc, QStringLiteral("ШШШ\nШШШ"), QString());
    Layout result;
    result.image = QImage(SizePx, SizePx, QImage::Format_RGB32);
    result.image.fill(Qt::white);
    result.state.TargetSizePx = SizePx;
    result.state.CentreXPx = result.state.CentreYPx = SizePx / 2;
    result.state.Inset = 1.0;
    result.state.InsetLimit = 2.0;
    putalllines(doc, result.state, result.image);
    // The path of line 1 lies past the limit: nothing is drawn, and the
    // bottom indent then ends the layer.
    EXPECT_EQ(inkSpread(result.image).count, 0);
    EXPECT_NEAR(result.state.Inset, 1.0 + 0.2 + LineMm + 0.1, 1e-9);
}

TEST(OutlineText, AnOvalPathWithoutSamplesDrawsNothing)
{
    SealDocument doc;
    setTexts(doc, QStringLiteral("ШШШ"), QStringLiteral("ШШ"));
    doc.line(1).TopIndentMm = Radius - LineMm; // the path lands on the centre
    const Layout result = layOut(doc, 0.0);
    EXPECT_EQ(inkSpread(result.image).count, 0);
    EXPECT_NEAR(result.state.Inset, Radius + 0.1, 1e-9);
}

TEST(OutlineText, EachStarTakesItsOwnLinesSeparator)
{
    SealDocument doc;
    setTexts(doc, QStringLiteral("a*b\n*\n*"), QStringLiteral("*"));
    doc.line(1).SeparatorKind = 4; // "Times New Roman"
    doc.line(2).SeparatorKind = 1; // "Symbol"
    doc.line(3).SeparatorKind = 0; // not a kind (a damaged file): stays a star
    const OutlineText text = outlineText(doc);
    ASSERT_EQ(text.lines.size(), 3u);

    const GlyphRecord& upperStar = text.lines[0].upper[1];
    EXPECT_EQ(upperStar.face, QStringLiteral("Times New Roman"));
    EXPECT_EQ(upperStar.ch, separatorChar(4));
    EXPECT_DOUBLE_EQ(upperStar.heightMm, LineMm); // the star's size stays
    EXPECT_EQ(text.lines[0].lower[0].face, QStringLiteral("Times New Roman"));
    EXPECT_EQ(text.lines[0].upper[0].ch, U'a');

    EXPECT_EQ(text.lines[1].upper[0].face, QStringLiteral("Symbol"));
    EXPECT_EQ(text.lines[1].upper[0].ch, separatorChar(1));
    EXPECT_TRUE(text.lines[1].lower.empty());
    EXPECT_EQ(text.lines[2].upper[0].ch, U'*');
}

TEST(OutlineText, LinesAndCharactersBeyondTheBoundsAreLeftOutAndTold)
{
    const QString longLine(1200, QLatin1Char('x'));
    QStringList manyLines;
    for (int i = 0; i < 60; ++i)
        manyLines << QStringLiteral("x");

    const struct {
        QString upper;
        QString lower;
        size_t lines;
        size_t lastUpperChars; // characters of the last line's upper text
        bool tooManyLines, lineTooLong;
    } cases[] = {
        {QStringLiteral("abc"), QString(), 1, 3, false, false},
        {longLine, QString(), 1, 1000, false, true},
        {QString(1000, QLatin1Char('x')), QString(), 1, 1000, false, false},
        {manyLines.join(QLatin1Char('\n')), QString(), 50, 1, true, false},
        {QStringLiteral("x"), QString(49, QLatin1Char('\n')) + longLine, 50, 0, false, true},
    };
    for (const auto& c : cases) {
        SealDocument doc;
        doc.TextMmPerPoint = 0.0001; // tiny lines: all of them fit on the seal
        doc.line(1).TopIndentMm = 0;
        for (TextLineSettings& settings : doc.LineSettings)
            settings.BottomIndentMm = 0;
        setTexts(doc, c.upper, c.lower);
        const OutlineText text = outlineText(doc);
        EXPECT_EQ(text.lines.size(), c.lines) << c.lines;
        EXPECT_EQ(text.lines.back().upper.size(), c.lastUpperChars);
        EXPECT_EQ(text.tooManyLines, c.tooManyLines);
        EXPECT_EQ(text.lineTooLong, c.lineTooLong);
        for (const OutlineTextLine& line : text.lines)
            EXPECT_LE(line.lower.size(), 1000u);

        const Layout result = layOut(doc);
        EXPECT_EQ(result.state.Notice.isEmpty(), !c.tooManyLines && !c.lineTooLong);
    }
}

// The last text a render leaves on the status bar.
class LastShown : public ProgressSink {
public:
    void showProgress(const QString& text) override { last = text; }
    QString last = QStringLiteral("nothing yet");
};

TEST(OutlineText, TheNoteOfLeftOutTextStaysAfterTheRenderUntilTheTextFits)
{
    SealDocument doc;
    doc.TextMmPerPoint = 0.001;
    QImage image(300, 300, QImage::Format_RGB32);
    LastShown shown;
    RenderOptions create;
    create.create = true;
    create.progress = &shown;

    setTexts(doc, QString(1001, QLatin1Char('x')), QString());
    ASSERT_EQ(preview(doc, image, create).result, RenderResult::Drawn);
    EXPECT_TRUE(shown.last.contains(QStringLiteral("1000"))) << shown.last.toStdString();

    setTexts(doc, QString(1000, QLatin1Char('x')), QString());
    RenderOptions plain;
    plain.progress = &shown;
    preview(doc, image, plain);
    EXPECT_EQ(shown.last, QString());
}

TEST(OutlineText, AnInvertedLineIsABandWithWhiteCharacters)
{
    const Colour red = 0x000000FF;
    for (bool inverted : {false, true}) {
        SealDocument doc;
        setTexts(doc, QStringLiteral("ШШШШШШШШШШШШШШШШШШШШ"), QString());
        doc.InkColour = red;
        doc.line(1).Inverted = inverted;
        const Layout result = layOut(doc);

        // Along the middle of the line's height: mostly ink on a band,
        // broken by the white letters.
        const double middle = Radius - 1.2 - LineMm / 2;
        int ink = 0, total = 0;
        forEachPixel(result.image, [&](double x, double y, QRgb pixel) {
            if (std::abs(std::hypot(x, y) - middle) > 0.5 / PxPerMm)
                return;
            ++total;
            if (isInk(pixel)) {
                ++ink;
                EXPECT_EQ(pixel & 0xFFFFFF, toQRgb(red) & 0xFFFFFF);
            }
        });
        ASSERT_GT(total, 0);
        if (inverted) {
            EXPECT_GT(ink, total * 6 / 10);
            EXPECT_LT(ink, total);
        } else {
            EXPECT_LT(ink, total * 6 / 10);
            EXPECT_GT(ink, 0);
        }
    }
}

TEST(OutlineText, AnUnderlineLiesBelowTheBottomIndent)
{
    SealDocument doc;
    setTexts(doc, QStringLiteral("ШШШ"), QString());
    doc.line(1).Underline.ThicknessMm = 0.5;
    doc.line(1).UnderlineColour = 0x00FF0000; // blue
    const Layout result = layOut(doc);
    EXPECT_NEAR(result.state.Inset, 1.0 + 0.2 + LineMm + 0.1 + 0.5, 1e-9);

    // The ring from inset 4.3 to 4.8 mm, all round, in its own colour.
    int blue = 0, other = 0;
    forEachPixel(result.image, [&](double x, double y, QRgb pixel) {
        const double r = std::hypot(x, y);
        if (r < Radius - 4.7 || r > Radius - 4.4) // clear of the glyphs' edge pixels
            return;
        ((pixel & 0xFFFFFF) == 0x0000FF ? blue : other)++;
    });
    EXPECT_GT(blue, 0);
    EXPECT_EQ(other, 0);
}

} // namespace
} // namespace tesmo
