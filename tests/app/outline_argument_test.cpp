/*
 * Tests the command-line text forms of the outline and seal size, and the render command built on
 * them. applyOutlineArgument reads "kind:size" or "kind:AxB" text into a SealDocument. It returns
 * an empty string on success and an error text otherwise, and refused text must leave the document
 * at its defaults. applySealSizeArgument works the same way for the seal size. runCommandLine runs
 * a whole "render" command and returns its exit code.
 */
#include "app/command_line.h"
#include "geometry/outline_shapes.h"
#include "outline/outline_argument.h"
#include "qstring_printer.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tesmo;

TEST(OutlineArgument, SetsEachKindAsTypedSizesDo)
{
    {
        SealDocument doc;
        // Placement is cleared first, so the later check proves that the argument sets it.
        doc.OutlinePlaced = false;
        // "circle:15" sets the radius and both half sizes to 15.
        ASSERT_EQ(applyOutlineArgument(QStringLiteral("circle:15"), doc), QString());
        EXPECT_EQ(doc.OutlineKind, Circle);
        EXPECT_TRUE(doc.OutlinePlaced);
        EXPECT_EQ(doc.OutlineRadiusMm, 15);
        EXPECT_EQ(doc.OutlineHalfWidthMm, 15);
        EXPECT_EQ(doc.OutlineHalfHeightMm, 15);
    }
    {
        SealDocument doc;
        // "18x10.5" gives the half width, then the half height, and allows fractions.
        ASSERT_EQ(applyOutlineArgument(QStringLiteral("ellipse:18x10.5"), doc), QString());
        EXPECT_EQ(doc.OutlineKind, Ellipse);
        EXPECT_EQ(doc.OutlineHalfWidthMm, 18);
        EXPECT_EQ(doc.OutlineHalfHeightMm, 10.5);
    }
    {
        SealDocument doc;
        ASSERT_EQ(applyOutlineArgument(QStringLiteral("rectangle:20x10"), doc), QString());
        EXPECT_EQ(doc.OutlineKind, Rectangle);
        // The four segments are stored from index 1, while rectangleSegments returns them from
        // index 0; only X1 and Y2 of each segment are compared.
        ASSERT_EQ(doc.OutlinePointCount, 4);
        const auto expected = rectangleSegments(20, 10);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(doc.OutlinePoints[size_t(i + 1)].X1, expected[size_t(i)].X1);
            EXPECT_EQ(doc.OutlinePoints[size_t(i + 1)].Y2, expected[size_t(i)].Y2);
        }
    }
    {
        SealDocument doc;
        // "6x17" gives the corner count, then the radius; the point count equals the corner count.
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
    // The refused texts cover a missing size, zero and negative sizes, the wrong number of sizes,
    // non-numbers, corner counts of 2, 101 and 3.5, an unknown kind and empty text.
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
        // After a refusal, the defaults remain: a circle of radius 19 with no points.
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
    // Only whole numbers from 1 to 200 are accepted; every refused text leaves the default of 40.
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
    for (const char* outline : {"circle:15", "ellipse:18x10", "rectangle:15x10", "polygon:5x17"}) {
        // The file name is the outline text with ':' turned into '_', e.g. "circle_15.png".
        const QString file = dir.filePath(QString::fromLatin1(outline).replace(':', '_') + ".png");
        const QStringList arguments{
            QStringLiteral("render"),     QStringLiteral("-o"),          file,
            QStringLiteral("--size"),     QStringLiteral("300"),         QStringLiteral("--outline"),
            QString::fromLatin1(outline), QStringLiteral("--seal-size"), QStringLiteral("50")};
        EXPECT_EQ(runCommandLine(arguments), 0) << outline;
        EXPECT_TRUE(QFileInfo::exists(file)) << outline;
    }
    const QString file = dir.filePath(QStringLiteral("bad.png"));
    // Both bad commands write to the same path, so a single check at the end shows that neither
    // left a file.
    EXPECT_NE(runCommandLine({QStringLiteral("render"), QStringLiteral("-o"), file,
                              QStringLiteral("--outline"), QStringLiteral("polygon:2x5")}),
              0);
    EXPECT_NE(runCommandLine({QStringLiteral("render"), QStringLiteral("-o"), file,
                              QStringLiteral("--seal-size"), QStringLiteral("0")}),
              0);
    EXPECT_FALSE(QFileInfo::exists(file));
}
