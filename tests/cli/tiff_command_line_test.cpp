// tesmo render -o seal.tif: the file for the stamp maker, and the faults of
// its destination.

#include "cli/command_line.h"
#include "tiff_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;
using namespace tesmo::testing_tiff;

TEST(TiffCommandLine, WritesTheSealsPixelsBilevelAtTrueSize)
{
    // The same seal as a PNG and as a TIFF (either extension): the TIFF
    // decodes to the PNG's pixels, blue ink black, as a bilevel file has it.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("seal.png"));
    const QStringList seal{"--size", "250", "--seal-size", "50", "--ink", "1030c0"};
    ASSERT_EQ(runCommandLine(QStringList{"render", "-o", png} + seal), 0);
    QImage expected = QImage(png).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != qRgb(255, 255, 255))
                expected.setPixel(x, y, qRgb(0, 0, 0));
    for (const char* name : {"seal.tif", "seal.TIFF"}) {
        const QString tiff = dir.filePath(QString::fromLatin1(name));
        ASSERT_EQ(runCommandLine(QStringList{"render", "-o", tiff} + seal), 0) << name;
        const TiffInfo info = tiffInfo(tiff);
        EXPECT_EQ(info.bitsPerSample, 1) << name;
        EXPECT_EQ(info.photometric, QStringLiteral("min-is-white")) << name;
        EXPECT_EQ(info.compression, QStringLiteral("CCITT Group 4")) << name;
        EXPECT_NEAR(info.pixelsPerInchX, 127.0, 0.001) << name; // 250 px over 50 mm = 2 in / 1.9685 in
        EXPECT_EQ(decodedTiff(tiff), expected) << name;
    }
}
