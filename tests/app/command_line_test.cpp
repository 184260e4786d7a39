/*
 * Tests the command-line entry point: rendering the start-up design to PNG and BMP at a given
 * size, where the centre lines fall, which arguments are refused, and which first words count as
 * verbs.
 */
#include "app/command_line.h"

#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

TEST(CommandLine, RendersTheStartUpDesignToASquarePicture)
{
    QTemporaryDir dir;
    // Each picture type must come out at the requested 300 by 300 pixels.
    for (const char* name : {"seal.png", "seal.bmp"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_EQ(runCommandLine({"render", "-o", path, "--size", "300"}), 0) << name;
        const QImage picture(path);
        EXPECT_EQ(picture.size(), QSize(300, 300)) << name;
    }
}

TEST(CommandLine, CentreLinesAreDrawnAcrossTheMiddle)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.png"));
    const QString withText = dir.filePath(QStringLiteral("text.png"));
    ASSERT_EQ(runCommandLine({"render", "-o", plain, "--size", "400"}), 0);
    ASSERT_EQ(runCommandLine({"render", "-o", withText, "--size", "400", "--centre", "ОБРАЗЕЦ ОБРАЗЕЦ",
                              "--centre", "МП"}),
              0);

    // Two lines of 15 points at 0.5 mm a point: 7.5 mm each, 10 pixels a
    // millimetre, one above and one below the middle row.
    const QImage before(plain), after(withText);
    QRect changed;
    // Grows the smallest rectangle that holds every pixel differing between the two renders.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    ASSERT_FALSE(changed.isEmpty());
    // The changed area must straddle row 200, the middle of a 400-pixel picture.
    EXPECT_LT(changed.top(), 200);
    EXPECT_GT(changed.bottom(), 200);
    // Two lines of 7.5 mm at 10 pixels a millimetre span 75 pixels on each side of the middle, so
    // 77 leaves 2 pixels to spare.
    EXPECT_GE(changed.top(), 200 - 77);
    EXPECT_LE(changed.bottom(), 200 + 77);
}

TEST(CommandLine, RefusesBadArguments)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png"));
    const QList<QStringList> bad{
        {"render"},                              // no output
        {"render", "-o", dir.filePath("x.gif")}, // unknown picture type
        {"render", "-o", png, "--size", "249"},  // below the smallest raster
        {"render", "-o", png, "--size", "2801"}, // above the largest
        {"render", "-o", png, "--size", "big"},
        {"render", "-o", png, "--colour", "red"}, // unknown option
        {"render", "-o", png, "extra"},
    };
    for (const QStringList& arguments : bad)
        EXPECT_NE(runCommandLine(arguments), 0) << arguments.join(' ').toStdString();
    // None of the refused runs may leave x.png behind.
    EXPECT_FALSE(QFile::exists(png));
}

TEST(CommandLine, RenderAndDumpAreTheVerbs)
{
    EXPECT_TRUE(isCommandLineVerb({"render"}));
    EXPECT_TRUE(isCommandLineVerb({"dump", "a.t80"}));
    // Only render and dump count as verbs; other first words and an empty list do not.
    EXPECT_FALSE(isCommandLineVerb({"rec"}));
    EXPECT_FALSE(isCommandLineVerb({"demo"}));
    EXPECT_FALSE(isCommandLineVerb({}));
}
