/*
 * Checks that render lays out upper and lower ring text without a display, and that
 * applyLineArgument reads one line's settings as a whole. textInk counts ink in a thin ring band,
 * split into the halves above and below the centre, using the layout_test helpers forEachPixel and
 * isInk. The render cases compare which halves get ink. The parsing cases read every field of one
 * line, then confirm that a refused string leaves another line untouched.
 */
#include "cli/command_line.h"
#include "cli/line_argument.h"
#include "text/layout_render.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tesmo {
namespace {

using namespace layout_test;

// Ink where the first text ring lies, above and below the centre: clear of
// the frame, of the inner outline line and of the centre picture of the
// start-up design, which leave this band white when there is no text.
struct TextInk {
    int above = 0, below = 0;
};

// Counts inked pixels whose distance from the centre, in forEachPixel's coordinates, lies between
// 15.6 and 17.0 and whose x is within 5 of the vertical axis; a negative y counts as above, so y
// grows downward.
TextInk textInk(const QImage& picture)
{
    TextInk ink;
    forEachPixel(picture, [&](double x, double y, QRgb pixel) {
        const double r = std::hypot(x, y);
        if (!isInk(pixel) || r < 15.6 || r > 17.0 || std::abs(x) > 5.0)
            return;
        ++(y < 0 ? ink.above : ink.below);
    });
    return ink;
}

// Without text the band stays white. Two --upper lines or one --lower line still put ink in their
// halves, and a lone upper line with --interval 0.5 inks only the top. A negative interval and
// line number 51 are refused.
TEST(CommandLineText, UpperAndLowerLinesRenderWithoutADisplay)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.png"));
    const QStringList render{"render", "-o", path, "--size", QString::number(SizePx)};
    const struct {
        QStringList options;
        bool inkAbove, inkBelow;
    } cases[] = {
        {{}, false, false},
        {{"--upper", "ОБЩЕСТВО С ОГРАНИЧЕННОЙ", "--lower", "МОСКВА"}, true, true},
        {{"--upper", "ОБЩЕСТВО", "--upper", "ОТВЕТСТВЕННОСТЬЮ", "--lower", "ГОРОД"}, true, true},
        {{"--upper", "ОБЩЕСТВО", "--interval", "0.5"}, true, false}, // at its natural length, on the top
    };
    for (const auto& c : cases) {
        ASSERT_EQ(runCommandLine(render + c.options), 0);
        const TextInk ink = textInk(QImage(path));
        EXPECT_EQ(ink.above > 0, c.inkAbove) << c.options.join(' ').toStdString();
        EXPECT_EQ(ink.below > 0, c.inkBelow) << c.options.join(' ').toStdString();
    }
    EXPECT_NE(runCommandLine(render + QStringList{"--interval", "-1"}), 0);
    EXPECT_NE(runCommandLine(render + QStringList{"--line", "51:inverted"}), 0);
}

TEST(CommandLineText, LineSettingsAreReadAndCheckedWhole)
{
    SealDocument doc;
    EXPECT_EQ(applyLineArgument(QStringLiteral("3:top=0.5,bottom=0.3,width=1,height=120,placement=2,"
                                               "shift=-25,inverted,separator=17,underline=0,pictures,"
                                               "count=1,colour=0000FF"),
                                doc),
              QString());
    const TextLineSettings& line = doc.line(3);
    EXPECT_DOUBLE_EQ(line.TopIndentMm, 0.5);
    EXPECT_DOUBLE_EQ(line.BottomIndentMm, 0.3);
    EXPECT_EQ(line.CharWidthPct, 1);
    EXPECT_EQ(line.CharHeightPct, 120);
    EXPECT_EQ(line.Placement, 2);
    EXPECT_EQ(line.ShiftPct, -25);
    EXPECT_TRUE(line.Inverted);
    EXPECT_EQ(line.SeparatorKind, 17);
    EXPECT_DOUBLE_EQ(line.Underline.ThicknessMm, 0.0);
    EXPECT_TRUE(line.UnderlineFromPictures);
    EXPECT_EQ(line.Underline.Count, 1);
    EXPECT_EQ(line.UnderlineColour, 0x00FF0000u); // blue, kept as 0x00BBGGRR

    // Refused: line numbers 0 and 51, a missing line number, an empty value, separator 18,
    // placement 3, a flag given a value, a non-hex colour, an unknown key, zero width, and
    // negative underline or count.
    for (const char* bad : {"0:top=1", "51:top=1", "top=1", "2:top=", "2:separator=18", "2:placement=3",
                            "2:inverted=1", "2:colour=blue", "2:depth=3", "2:top=1,bogus", "2:top=1,width=0",
                            "2:top=1,underline=-1", "2:top=1,count=-3"}) {
        EXPECT_NE(applyLineArgument(QString::fromLatin1(bad), doc), QString()) << bad;
        EXPECT_DOUBLE_EQ(doc.line(2).TopIndentMm, 0.0) << bad; // nothing applied
    }
}

} // namespace
} // namespace tesmo
