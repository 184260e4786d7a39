/*
 * Maps between the sheet in cm and its thumbnail in pixels: the thumbnail's size follows the
 * sheet's proportion, the cross's pixel follows the placement, and a clicked pixel maps back to a
 * placement.
 */
#include "sheet_thumbnail.h"

#include "document/numbers.h"

#include <algorithm>

namespace tesmo {

namespace {

double toHundredths(double value)
{
    return double(roundHalfEven(100 * value)) / 100;
}

} // namespace

QRect thumbnailGeometry(const SealDocument& doc)
{
    int width = ThumbnailLongSide;
    int height = ThumbnailLongSide;
    // For example, an A4 portrait sheet (21 × 29.7 cm) gives a width of round(97 × 21 / 29.7) =
    // 69, a height of 97 and a left edge at (121 − 69) / 2 = 26.
    if (doc.SheetWidthCm >= doc.SheetHeightCm)
        height = int(roundHalfEven(ThumbnailLongSide * doc.SheetHeightCm / doc.SheetWidthCm));
    else
        width = int(roundHalfEven(ThumbnailLongSide * doc.SheetWidthCm / doc.SheetHeightCm));
    return QRect(int(idiv(SheetGroupInnerWidth - width, 2)), 0, width, height);
}

QPoint crossCentre(QSize thumbnail, const SealDocument& doc)
{
    return QPoint(int(roundHalfEven(thumbnail.width() * doc.SealPosXCm / doc.SheetWidthCm)),
                  int(roundHalfEven(thumbnail.height() * doc.SealPosYCm / doc.SheetHeightCm)));
}

QPointF placementAtClick(QPoint click, QSize thumbnail, const SealDocument& doc)
{
    // A thumbnail one pixel thin has a single column or row: it stands for the edge.
    const int lastColumn = std::max(1, thumbnail.width() - 1);
    const int lastRow = std::max(1, thumbnail.height() - 1);
    // Pixel 0 gives 0 and the last pixel gives the full side; the result is then rounded to 0.01
    // cm, ties going to the even hundredth.
    return QPointF(toHundredths(click.x() * doc.SheetWidthCm / lastColumn),
                   toHundredths(click.y() * doc.SheetHeightCm / lastRow));
}

} // namespace tesmo
