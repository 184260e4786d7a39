#include "app/main_window.h"
#include "app/preview_window.h"
#include "canvas/canvas.h"
#include "centre/centre_text.h"
#include "editing/char_attributes.h"
#include "glyphs/glyphs.h"
#include "glyphs/separators.h"
#include "qstring_printer.h"
#include "ui/rich_text_editor_widget.h"

#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <gtest/gtest.h>

#include <set>

namespace tesmo {
namespace {

// 800 pixels spanning the 40 mm of the seal: 20 pixels to the millimetre.
constexpr int SidePx = 800;
constexpr int Centre = SidePx / 2;
constexpr double PxPerMm = 20.0;
constexpr Colour Red = 0x0000FF;

// The full block fills its advance and nearly its whole cell, so its ink
// shows where its cell went. 8 points at 0.5 mm per point: 4 mm high.
struct Typed {
    QString text = QStringLiteral("\u2588");
    int sizePt = 8;
    Colour colour = Red;
    QString face = QStringLiteral("DejaVu Sans");
    bool bold = false;
};
using Line = std::vector<Typed>;

// The centre editor holding `lines`, spacings 0, percentages 100.
void setCentreLines(SealDocument& doc, const std::vector<Line>& lines)
{
    doc.CentreText->clear();
    doc.CentreCharSpacingMm = 0.0;
    doc.CentreLineSpacingMm = 0.0;
    QTextCursor cursor(doc.CentreText.get());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        for (const Typed& typed : lines[i]) {
            CharAttributes attributes;
            attributes.face = typed.face;
            attributes.sizePt = typed.sizePt;
            attributes.colour = typed.colour;
            attributes.bold = typed.bold;
            cursor.insertText(typed.text, attributeFormat(attributes));
        }
    }
}

std::vector<CentreGlyph> layout(const SealDocument& doc)
{
    return layoutCentreText(doc, SidePx, Centre, Centre);
}

QImage drawn(const SealDocument& doc, RenderState& state)
{
    QImage target = canvas::whiteImage(SidePx, SidePx);
    state.CentreXPx = Centre;
    state.CentreYPx = Centre;
    state.TargetSizePx = SidePx;
    putcenlines(doc, state, target);
    return target;
}

QImage drawn(const SealDocument& doc)
{
    RenderState state;
    return drawn(doc, state);
}

// The smallest rectangle holding every pixel of the region that is not white.
QRect inkBox(const QImage& image, const QRect& region)
{
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (canvas::pixel(image, x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect inkBox(const QImage& image)
{
    return inkBox(image, image.rect());
}

TEST(CentreText, OneCharacterSitsAboveTheGapOfTwoAndThePairIsCentred)
{
    SealDocument doc;
    setCentreLines(doc, {{Typed{}}, {Typed{}, Typed{}}});
    const std::vector<CentreGlyph> glyphs = layout(doc);
    ASSERT_EQ(glyphs.size(), 3u);
    const CentreGlyph &top = glyphs[0], &left = glyphs[1], &right = glyphs[2];

    EXPECT_EQ(top.x, Centre);
    EXPECT_EQ(left.x + right.x, 2 * Centre) << "the gap between the two lies on the centre";
    EXPECT_NEAR(double(right.x - left.x), getcharl(left.record, 100) * PxPerMm, 1.0);
    // Both lines 4 mm high without spacing: the first ends on the centre,
    // the second 4 mm lower, so the pair spans 4 mm either side of it.
    EXPECT_EQ(top.y, Centre);
    EXPECT_EQ(left.y, Centre + 80);
    EXPECT_EQ(right.y, left.y);

    // The drawing stands each cell on its point. Rows near the centre hold
    // both lines (the cells are turned by a tenth of a degree), so each line
    // is measured away from it.
    const QImage picture = drawn(doc);
    const QRect upper = inkBox(picture, QRect(0, 0, SidePx, Centre - 10));
    const QRect lower = inkBox(picture, QRect(0, Centre + 10, SidePx, Centre - 10));
    EXPECT_NEAR(upper.left() + upper.right() + 1, 2 * Centre, 2);
    EXPECT_NEAR(lower.left() + lower.right() + 1, 2 * Centre, 2);
    EXPECT_NEAR(lower.width(), 2 * upper.width(), 3);
    const QRect both = inkBox(picture);
    EXPECT_NEAR(both.top(), Centre - 80, 2);
    EXPECT_NEAR(both.bottom() + 1, Centre + 80, 2);
}

TEST(CentreText, TheBlockHeightScalesTheLineSpacingThatTheLinesDoNot)
{
    // Two lines of 4 mm. The block's height counts the spacing scaled by the
    // height percentage, the lines stand the spacing apart unscaled: the
    // drawn pair is off centre by half the difference.
    struct Case {
        int heightPct;
        double lineSpacingMm;
        double shiftDownMm; // of the drawn pair's middle from the centre
    } cases[] = {
        {100, 0.0, 0.0},
        {100, 1.0, 0.0},
        {200, 1.0, -0.5},
        {50, 2.0, 0.5},
    };
    for (const Case& c : cases) {
        SealDocument doc;
        setCentreLines(doc, {{Typed{}}, {Typed{}}});
        doc.CentreCharHeightPct = c.heightPct;
        doc.CentreLineSpacingMm = c.lineSpacingMm;
        const std::vector<CentreGlyph> glyphs = layout(doc);
        ASSERT_EQ(glyphs.size(), 2u);

        const double cellPx = 4.0 * c.heightPct / 100.0 * PxPerMm;
        const double topPx = double(glyphs[0].y) - cellPx;
        const double bottomPx = double(glyphs[1].y);
        EXPECT_DOUBLE_EQ((topPx + bottomPx) / 2.0, Centre + c.shiftDownMm * PxPerMm)
            << c.heightPct << " %, " << c.lineSpacingMm << " mm";
        EXPECT_DOUBLE_EQ(double(glyphs[1].y - glyphs[0].y), cellPx + c.lineSpacingMm * PxPerMm)
            << c.heightPct << " %, " << c.lineSpacingMm << " mm";
    }
}

TEST(CentreText, CharactersOfMixedSizesShareOneBottomLine)
{
    SealDocument doc;
    setCentreLines(doc, {{Typed{}, Typed{.sizePt = 16}, Typed{.sizePt = 4}}, {Typed{}}});
    doc.CentreLineSpacingMm = 1.0;
    const std::vector<CentreGlyph> glyphs = layout(doc);
    ASSERT_EQ(glyphs.size(), 4u);

    // The block: 8 mm (the tallest of line 1) + 1 mm + 4 mm = 13 mm, from
    // 6.5 mm above the centre; line 1 stands 1.5 mm below the centre, line 2
    // 1 + 4 mm lower.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(glyphs[size_t(i)].y, Centre + 30) << "character " << i;
    EXPECT_EQ(glyphs[3].y, Centre + 130);

    // Each character measured in a narrow band about its point.
    const QImage picture = drawn(doc);
    auto inkAbout = [&](const CentreGlyph& glyph) {
        return inkBox(picture, QRect(int(glyph.x) - 10, 0, 20, Centre + 40));
    };
    const QRect first = inkAbout(glyphs[0]), large = inkAbout(glyphs[1]), small = inkAbout(glyphs[2]);
    EXPECT_NEAR(first.bottom(), large.bottom(), 2);
    EXPECT_NEAR(small.bottom(), large.bottom(), 2);
    EXPECT_NEAR(large.bottom() + 1, Centre + 30, 2);
    EXPECT_NEAR(large.height(), 160, 4);
    EXPECT_NEAR(first.height(), 80, 4);
    EXPECT_NEAR(small.height(), 40, 4);
}

TEST(CentreText, StarTakesTheStarOfItsOutlineTextLine)
{
    struct Case {
        int line;
        QString face; // what the "*" is drawn in
        char32_t ch;
    } cases[] = {
        {3, QStringLiteral("Arial"), separatorChar(5)}, // line 3 has kind 5
        {1, QStringLiteral("Symbol"), separatorChar(1)},
        {51, QStringLiteral("DejaVu Sans"), U'*'}, // no outline text line, no star kind: stays
    };
    for (const Case& c : cases) {
        SealDocument doc;
        doc.line(2).SeparatorKind = 9;
        doc.line(3).SeparatorKind = 5;
        std::vector<Line> lines(size_t(c.line), Line{Typed{}});
        lines.back() = {Typed{}, Typed{.text = QStringLiteral("*"), .sizePt = 12, .bold = true}};
        setCentreLines(doc, lines);

        const std::vector<CentreGlyph> glyphs = layout(doc);
        ASSERT_EQ(glyphs.size(), size_t(c.line) + 1) << "line " << c.line;
        const GlyphRecord& star = glyphs.back().record;
        EXPECT_EQ(star.face, c.face) << "line " << c.line;
        EXPECT_EQ(star.ch, c.ch) << "line " << c.line;
        // Size, style and colour stay those of the "*".
        EXPECT_EQ(star.heightMm, 6.0) << "line " << c.line;
        EXPECT_TRUE(star.bold) << "line " << c.line;
        EXPECT_EQ(star.colour, Red) << "line " << c.line;
    }
}

TEST(CentreText, EmptyLinesTakeAlmostNoHeightAndDrawNothing)
{
    SealDocument doc;
    EXPECT_TRUE(inkBox(drawn(doc)).isEmpty()) << "an empty editor";

    setCentreLines(doc, {{Typed{}}, {}, {Typed{}}});
    doc.CentreLineSpacingMm = 1.0;
    const std::vector<CentreGlyph> glyphs = layout(doc);
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[1].record.ch, U' ');
    // 4 + 1 + (almost 0) + 1 + 4 mm: the outer lines stand 6 mm apart, centred.
    EXPECT_EQ(glyphs[2].y - glyphs[0].y, 120);
    EXPECT_EQ(glyphs[0].y - 80 + glyphs[2].y, 2 * Centre);
}

TEST(CentreText, ColourZeroDrawsInTheInkColourAndNothingReportsProgress)
{
    struct ProgressLog : ProgressSink {
        QStringList texts;
        void showProgress(const QString& text) override { texts << text; }
    } log;
    SealDocument doc;
    doc.InkColour = 0xFF0000; // blue
    setCentreLines(doc, {{Typed{.colour = 0}, Typed{.colour = Red}}});
    RenderState state;
    state.RenderCreate = true;
    state.Progress = &log;
    const QImage picture = drawn(doc, state);

    std::set<QRgb> colours;
    for (int y = 0; y < SidePx; ++y)
        for (int x = 0; x < SidePx; ++x)
            colours.insert(canvas::pixel(picture, x, y));
    EXPECT_EQ(colours, (std::set<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(255, 0, 0)}));
    EXPECT_TRUE(log.texts.isEmpty());
}

TEST(CentreText, CharactersPushedFarBeyondThePictureAreLeftOut)
{
    // Spacings this large put the characters billions of pixels away.
    struct Case {
        const char* what;
        double SealDocument::*spacing;
    } cases[] = {
        {"between characters", &SealDocument::CentreCharSpacingMm},
        {"between lines", &SealDocument::CentreLineSpacingMm},
    };
    for (const Case& c : cases) {
        SealDocument doc;
        setCentreLines(doc, {{Typed{}, Typed{}}, {Typed{}, Typed{}}});
        doc.*c.spacing = 1e12;
        EXPECT_TRUE(inkBox(drawn(doc)).isEmpty()) << c.what;
    }
}

TEST(CentreText, TypedLinesShowInThePreview)
{
    TForm1 form1;
    auto* form2 = new TForm2(&form1);
    form1.attachWindows(form2, new TForm3(QStringLiteral("0.81"), &form1));
    form1.show();
    form1.document().picture(1).PictureEnabled = false; // the text alone in the middle
    QTest::mouseClick(form1.findChild<QToolButton*>(QStringLiteral("SpeedButton35")), Qt::LeftButton);
    ASSERT_TRUE(form2->isVisible());
    const QImage before = form2->picture().copy();

    auto* editorc = form1.findChild<RichTextEditorWidget*>(QStringLiteral("editorc"));
    QTest::keyClicks(editorc, QStringLiteral("HH"));
    QTest::keyClick(editorc, Qt::Key_Return);
    QTest::keyClicks(editorc, QStringLiteral("H"));
    form1.Timer2Render();

    const QImage& after = form2->picture();
    ASSERT_EQ(after.size(), before.size());
    QRect changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (canvas::pixel(after, x, y) != canvas::pixel(before, x, y))
                changed |= QRect(x, y, 1, 1);
    // Two lines of "Arial" 15 points, centred on the picture.
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_NEAR(changed.center().x(), after.width() / 2, 2);
    EXPECT_NEAR(changed.center().y(), after.height() / 2, 4);
    EXPECT_GT(changed.height(), changed.width());
}

} // namespace
} // namespace tesmo
