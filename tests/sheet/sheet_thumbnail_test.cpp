#include "sheet/sheet_thumbnail.h"

#include <gtest/gtest.h>

using namespace tesmo;

namespace {

void setSheet(SealDocument& doc, double widthCm, double heightCm)
{
    doc.SheetWidthCm = widthCm;
    doc.SheetHeightCm = heightCm;
}

} // namespace

TEST(SheetThumbnail, KeepsTheSheetsProportionCentredInTheGroup)
{
    struct Case {
        double widthCm, heightCm;
        QRect geometry;
    };
    const Case cases[] = {
        {21.0, 29.7, QRect(26, 0, 69, 97)}, // round(97 * 21 / 29.7) = round(68.6)
        {20.0, 20.0, QRect(12, 0, 97, 97)}, // square: (121 - 97) div 2 = 12
        {29.7, 21.0, QRect(12, 0, 97, 69)}, // landscape
        {10.0, 15.0, QRect(28, 0, 65, 97)}, // round(64.67) = 65, (121 - 65) div 2 = 28
        {1.0, 200.0, QRect(60, 0, 0, 97)},  // round(0.485) = 0: the thumbnail vanishes
    };
    for (const Case& c : cases) {
        SealDocument doc;
        setSheet(doc, c.widthCm, c.heightCm);
        EXPECT_EQ(thumbnailGeometry(doc), c.geometry) << c.widthCm << " x " << c.heightCm;
    }
}

TEST(SheetThumbnail, CrossStandsAtThePlacementRoundedHalvesToEven)
{
    SealDocument doc; // 21 x 29.7 at (10.5, 10): 69 * 10.5 / 21 = 34.5 goes to the even 34
    EXPECT_EQ(crossCentre(QSize(69, 97), doc), QPoint(34, 33));
    doc.SealPosXCm = 21.0;
    doc.SealPosYCm = 0.0;
    EXPECT_EQ(crossCentre(QSize(69, 97), doc), QPoint(69, 0));
    doc.SealPosXCm = 30.0; // typed beyond the sheet: the cross leaves the thumbnail
    EXPECT_EQ(crossCentre(QSize(69, 97), doc), QPoint(99, 0));
}

TEST(SheetThumbnail, ClickGivesThePlacementInHundredths)
{
    SealDocument doc;
    const QSize thumbnail(69, 97);
    EXPECT_EQ(placementAtClick(QPoint(0, 0), thumbnail, doc), QPointF(0, 0));
    // The last column and row are the sheet's edges.
    EXPECT_EQ(placementAtClick(QPoint(68, 96), thumbnail, doc), QPointF(21.0, 29.7));
    // 21 / 68 = 0.3088 and 29.7 / 96 = 0.3094 both show as 0.31.
    EXPECT_EQ(placementAtClick(QPoint(1, 1), thumbnail, doc), QPointF(0.31, 0.31));
    // 34 * 21 / 68 = 10.5 exactly.
    EXPECT_EQ(placementAtClick(QPoint(34, 0), thumbnail, doc).x(), 10.5);
}

TEST(SheetThumbnail, ClickOnAThumbnailOnePixelHighStaysANumber)
{
    SealDocument doc;
    setSheet(doc, 100.0, 1.0); // 97 x round(0.97) = 97 x 1
    ASSERT_EQ(thumbnailGeometry(doc).size(), QSize(97, 1));
    EXPECT_EQ(placementAtClick(QPoint(96, 0), QSize(97, 1), doc), QPointF(100.0, 0.0));
}
