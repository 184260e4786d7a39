/*
 * Checks applyPictureBandArgument, which reads "thickness,count" with optional each-side and
 * uneven words. It sets FrameFromPictures and FramePictureSettings, or returns a message starting
 * with --picture-band and leaves the 1.5 mm and 40 start values.
 */
#include "cli/picture_band_argument.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>

using namespace tesmo;

TEST(PictureBandArgument, SetsTheBand)
{
    // Each band lists thickness, count, Even and EachSide in that order. "uneven" clears Even and
    // "each-side" sets EachSide.
    const struct {
        const char* text;
        PictureBandSettings band;
    } cases[] = {
        {"2.5,12", {2.5, 12, true, false}},
        {"2.5,12,uneven", {2.5, 12, false, false}},
        {"2.5,12,each-side", {2.5, 12, true, true}},
        {"2.5,12,each-side,uneven", {2.5, 12, false, true}},
        {"0,1", {0, 1, true, false}},
        {"200,1000", {200, 1000, true, false}},
    };
    for (const auto& c : cases) {
        SealDocument doc;
        EXPECT_EQ(applyPictureBandArgument(QString::fromLatin1(c.text), doc), QString()) << c.text;
        EXPECT_TRUE(doc.FrameFromPictures) << c.text;
        EXPECT_EQ(doc.FramePictureSettings.ThicknessMm, c.band.ThicknessMm) << c.text;
        EXPECT_EQ(doc.FramePictureSettings.Count, c.band.Count) << c.text;
        EXPECT_EQ(doc.FramePictureSettings.Even, c.band.Even) << c.text;
        EXPECT_EQ(doc.FramePictureSettings.EachSide, c.band.EachSide) << c.text;
    }
}

TEST(PictureBandArgument, RefusesWhatIsNotABandAndLeavesTheDocument)
{
    for (const char* text :
         {"", "2.5", "x,12", "2.5,1.5", "2.5,12,wavy", "nan,3", "inf,3", "1e999,3", "2.5,99999999999", "-3,40",
          "2.5,0", "200000000,40", "2.5,1001"}) {
        SealDocument doc;
        EXPECT_TRUE(applyPictureBandArgument(QString::fromLatin1(text), doc).startsWith("--picture-band"))
            << text;
        EXPECT_FALSE(doc.FrameFromPictures) << text;
        EXPECT_EQ(doc.FramePictureSettings.ThicknessMm, 1.5) << text;
        EXPECT_EQ(doc.FramePictureSettings.Count, 40) << text;
    }
}
