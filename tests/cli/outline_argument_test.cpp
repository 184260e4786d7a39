/*
 * Checks the functions that turn argument text into SealDocument fields: outline, seal size, frame
 * and outline line. Each returns an empty string on success and a message on failure, and the
 * refusal cases check that the document keeps its start values. Render runs then check that every
 * outline kind and a frame are drawn, and that bad values stop the verb before any file is
 * written.
 */
#include "cli/command_line.h"
#include "cli/outline_argument.h"
#include "document/numbers.h"
#include "geometry/outline_shapes.h"
#include "qstring_printer.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tesmo;

TEST(OutlineArgument, SetsEachKindAsTypedSizesDo)
{
    {
        SealDocument doc;
        // OutlinePlaced is cleared first, so the later check shows the argument itself sets it.
        doc.OutlinePlaced = false;
        ASSERT_EQ(applyOutlineArgument(QStringLiteral("circle:15"), doc), QString());
        EXPECT_EQ(doc.OutlineKind, Circle);
        EXPECT_TRUE(doc.OutlinePlaced);
        // A circle's radius is copied into both half sizes as well.
        EXPECT_EQ(doc.OutlineRadiusMm, 15);
        EXPECT_EQ(doc.OutlineHalfWidthMm, 15);
        EXPECT_EQ(doc.OutlineHalfHeightMm, 15);
    }
    {
        SealDocument doc;
        ASSERT_EQ(applyOutlineArgument(QStringLiteral("ellipse:18x10.5"), doc), QString());
        EXPECT_EQ(doc.OutlineKind, Ellipse);
        EXPECT_EQ(doc.OutlineHalfWidthMm, 18);
        EXPECT_EQ(doc.OutlineHalfHeightMm, 10.5);
    }
    {
        SealDocument doc;
        ASSERT_EQ(applyOutlineArgument(QStringLiteral("rectangle:20x10"), doc), QString());
        EXPECT_EQ(doc.OutlineKind, Rectangle);
        ASSERT_EQ(doc.OutlinePointCount, 4);
        // OutlinePoints is read from index 1, so point i+1 must match segment i of
        // rectangleSegments(20, 10).
        const auto expected = rectangleSegments(20, 10);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(doc.OutlinePoints[size_t(i + 1)].X1, expected[size_t(i)].X1);
            EXPECT_EQ(doc.OutlinePoints[size_t(i + 1)].Y2, expected[size_t(i)].Y2);
        }
    }
    {
        SealDocument doc;
        // "6x17" is read as 6 corners at a radius of 17 mm.
        ASSERT_EQ(applyOutlineArgument(QStringLiteral("polygon:6x17"), doc), QString());
        EXPECT_EQ(doc.OutlineKind, RegularPolygon);
        EXPECT_EQ(doc.CornerCount, 6);
        EXPECT_EQ(doc.OutlinePointCount, 6);
        EXPECT_EQ(doc.OutlineRadiusMm, 17);
        EXPECT_NEAR(doc.OutlinePoints[1].X1, 0, 1e-12); // from the top corner
        EXPECT_NEAR(doc.OutlinePoints[1].Y1, -17, 1e-12);
    }
}

TEST(OutlineArgument, RefusesWhatItCannotBuildAndChangesNothing)
{
    // The refused texts cover a missing size, a size that is zero, negative, paired or not a
    // number, a missing second size, corner counts of 2, 101 or 3.5, a missing radius, an unknown
    // kind, and empty text.
    const char* bad[] = {"circle",        "circle:",
                         "circle:0",      "circle:-3",
                         "circle:1x2",    "circle:abc",
                         "ellipse:5",     "rectangle:5x",
                         "polygon:2x5",   "polygon:101x5",
                         "polygon:3.5x5", "polygon:5",
                         "square:4",      ""};
    for (const char* text : bad) {
        SealDocument doc;
        EXPECT_FALSE(applyOutlineArgument(QString::fromLatin1(text), doc).isEmpty()) << text;
        // A fresh document is a 19 mm circle with no outline points, and a refusal must leave it
        // so.
        EXPECT_EQ(doc.OutlineKind, Circle) << text;
        EXPECT_EQ(doc.OutlineRadiusMm, 19) << text;
        EXPECT_EQ(doc.OutlinePointCount, 0) << text;
    }
}

TEST(SealSizeArgument, TakesWholeMillimetresFromOneTo200)
{
    struct Case {
        const char* text;
        bool accepted;
        int size;
    };
    // Accepted sizes are whole numbers from 1 to 200. Each refused one leaves the start size of
    // 40.
    const Case cases[] = {{"1", true, 1},     {"200", true, 200}, {"55", true, 55},   {"0", false, 40},
                          {"201", false, 40}, {"-5", false, 40},  {"2.5", false, 40}, {"abc", false, 40}};
    for (const Case& c : cases) {
        SealDocument doc;
        EXPECT_EQ(applySealSizeArgument(QString::fromLatin1(c.text), doc).isEmpty(), c.accepted) << c.text;
        EXPECT_EQ(doc.SealSizeMm, c.size) << c.text;
    }
}

TEST(RenderCommand, RendersEveryKindAndRefusesABadOutline)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each kind is rendered at 300 pixels on a 50 mm seal, and its file must exist afterwards.
    for (const char* outline : {"circle:15", "ellipse:18x10", "rectangle:15x10", "polygon:5x17"}) {
        const QString file = dir.filePath(QString::fromLatin1(outline).replace(':', '_') + ".png");
        const QStringList arguments{
            QStringLiteral("render"),     QStringLiteral("-o"),          file,
            QStringLiteral("--size"),     QStringLiteral("300"),         QStringLiteral("--outline"),
            QString::fromLatin1(outline), QStringLiteral("--seal-size"), QStringLiteral("50")};
        EXPECT_EQ(runCommandLine(arguments), 0) << outline;
        EXPECT_TRUE(QFileInfo::exists(file)) << outline;
    }
    const QString file = dir.filePath(QStringLiteral("bad.png"));
    // A polygon of 2 corners and a seal size of 0 must each fail, and the check after them shows
    // no file was written.
    EXPECT_NE(runCommandLine({QStringLiteral("render"), QStringLiteral("-o"), file,
                              QStringLiteral("--outline"), QStringLiteral("polygon:2x5")}),
              0);
    EXPECT_NE(runCommandLine({QStringLiteral("render"), QStringLiteral("-o"), file,
                              QStringLiteral("--seal-size"), QStringLiteral("0")}),
              0);
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(OutlineArgument, SaysTheRangeOfSizes)
{
    SealDocument doc;
    // The lower bound is formatted through formatNumber, so the message must show 0.1 in the
    // program's own number format.
    EXPECT_TRUE(applyOutlineArgument(QStringLiteral("ellipse:0x5"), doc)
                    .contains(QStringLiteral("размеры в мм от %1 до 200").arg(formatNumber(0.1))));
}

TEST(FrameArgument, SetsTheRingLinesAndTheirColour)
{
    struct Case {
        const char* text;
        bool accepted;
        double line1, line2, gap;
        Colour colour;
    };
    const SealDocument start;
    const Case cases[] = {
        {"1,0.5,2", true, 1, 0.5, 2, 0},
        {"0,0,0,FF8000", true, 0, 0, 0, 0x0080FF}, // kept as 0x00BBGGRR
        {"1.5,0,0,000000", true, 1.5, 0, 0, 0},
        {"1,2", false, start.FrameLine1Mm, start.FrameLine2Mm, start.FrameGapMm, 0},
        {"1,2,3,4,5", false, start.FrameLine1Mm, start.FrameLine2Mm, start.FrameGapMm, 0},
        {"-1,0,0", false, start.FrameLine1Mm, start.FrameLine2Mm, start.FrameGapMm, 0},
        {"1,x,0", false, start.FrameLine1Mm, start.FrameLine2Mm, start.FrameGapMm, 0},
        {"1,1,1,red", false, start.FrameLine1Mm, start.FrameLine2Mm, start.FrameGapMm, 0},
        {"1,1,1,+12345", false, start.FrameLine1Mm, start.FrameLine2Mm, start.FrameGapMm, 0},
        {"1,1,1,FF00000", false, start.FrameLine1Mm, start.FrameLine2Mm, start.FrameGapMm, 0},
    };
    for (const Case& c : cases) {
        SealDocument doc;
        EXPECT_EQ(applyFrameArgument(QString::fromLatin1(c.text), doc).isEmpty(), c.accepted) << c.text;
        EXPECT_EQ(doc.FrameLine1Mm, c.line1) << c.text;
        EXPECT_EQ(doc.FrameLine2Mm, c.line2) << c.text;
        EXPECT_EQ(doc.FrameGapMm, c.gap) << c.text;
        EXPECT_EQ(doc.FrameColour, c.colour) << c.text;
    }
}

TEST(OutlineLineArgument, TakesMillimetresZeroOrMore)
{
    SealDocument doc;
    EXPECT_EQ(applyOutlineLineArgument(QStringLiteral("1.25"), doc), QString());
    EXPECT_EQ(doc.OutlineLineThicknessMm, 1.25);
    // Zero is accepted, and each refused text after it must leave the 0.0 in place.
    EXPECT_EQ(applyOutlineLineArgument(QStringLiteral("0"), doc), QString());
    EXPECT_EQ(doc.OutlineLineThicknessMm, 0.0);
    for (const char* bad : {"-0.5", "thick", ""}) {
        EXPECT_FALSE(applyOutlineLineArgument(QString::fromLatin1(bad), doc).isEmpty()) << bad;
        EXPECT_EQ(doc.OutlineLineThicknessMm, 0.0) << bad;
    }
}

TEST(RenderCommand, DrawsTheFrameAsGiven)
{
    // Circle of 19 mm on 40 mm over 1000 pixels: the edge 475 pixels from the
    // centre, 25 pixels a millimetre. 12 pixels in lies in the default gap
    // (0.4 mm line, 0.4 mm gap) but inside a 1 mm red outer line.
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.png"));
    const QString red = dir.filePath(QStringLiteral("red.png"));
    ASSERT_EQ(runCommandLine({QStringLiteral("render"), QStringLiteral("-o"), plain}), 0);
    ASSERT_EQ(runCommandLine({QStringLiteral("render"), QStringLiteral("-o"), red, QStringLiteral("--frame"),
                              QStringLiteral("1,0.2,0.4,FF0000")}),
              0);
    // 500 + 475 - 12 = 963 on the centre row: white in the plain seal, red under the 1 mm red
    // outer line.
    EXPECT_EQ(QImage(plain).pixel(500 + 475 - 12, 500), qRgb(255, 255, 255));
    EXPECT_EQ(QImage(red).pixel(500 + 475 - 12, 500), qRgb(255, 0, 0));
    // A frame with only two numbers must be refused.
    EXPECT_NE(runCommandLine({QStringLiteral("render"), QStringLiteral("-o"), red, QStringLiteral("--frame"),
                              QStringLiteral("1,2")}),
              0);
}
