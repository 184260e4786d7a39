#include "cli/command_line.h"
#include "export/laser_depth_map.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

int runQuietly(const QStringList& arguments)
{
    ::testing::internal::CaptureStderr();
    const int status = runCommandLine(arguments);
    ::testing::internal::GetCapturedStderr();
    return status;
}

} // namespace

// The start-up seal at 1000 pixels and as a laser die at 635 dpi, which
// gives the die the same 1000 pixels over 40 mm: without a shoulder the die
// is the plain picture mirrored and inverted, pixel for pixel, inside a
// margin of 1 mm (25 pixels) and its cut line, and it records its density.
TEST(LaserCommandLine, DieIsThePlainPictureMirroredAndInverted)
{
    QTemporaryDir dir;
    const QString plainPath = dir.filePath(QStringLiteral("plain.png"));
    const QString diePath = dir.filePath(QStringLiteral("die.png"));
    ASSERT_EQ(runQuietly({"render", "--size", "1000", "-o", plainPath}), 0);
    ASSERT_EQ(runQuietly({"render", "--size", "1000", "--laser", "--dpi", "635", "--shoulder", "0", "-o", diePath}),
              0);
    const QImage plain(plainPath);
    const QImage die(diePath);
    constexpr int Margin = 25;
    ASSERT_EQ(die.size(), QSize(1000 + 2 * Margin, 1000 + 2 * Margin));
    // 635 dpi: 25,000 dots a metre, 1000 pixels are 40 mm.
    EXPECT_EQ(die.dotsPerMeterX(), 25000);
    EXPECT_EQ(die.dotsPerMeterY(), 25000);
    qint64 differing = 0;
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1000; ++x) {
            const bool ink = (plain.pixel(999 - x, y) & 0xFFFFFF) != 0xFFFFFF;
            differing += qGray(die.pixel(x + Margin, y + Margin)) != (ink ? 255 : 0);
        }
    EXPECT_EQ(differing, 0);

    // The options that go with --laser, and what does not.
    EXPECT_EQ(runQuietly({"render", "--laser", "-o", dir.filePath("die.svg")}), 2);
    EXPECT_EQ(runQuietly({"render", "--laser", "--dpi", "400", "-o", diePath}), 2);
    EXPECT_EQ(runQuietly({"render", "--laser", "--shoulder", "0.5,95", "-o", diePath}), 2);
    EXPECT_EQ(runQuietly({"render", "--dpi", "600", "-o", plainPath}), 2);
}
