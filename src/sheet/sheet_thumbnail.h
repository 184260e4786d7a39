#pragma once

#include "document/seal_document.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace tesmo {

// The thumbnail of the sheet on the group "Распечатка": its longer side has
// 97 pixels, the other keeps the sheet's proportion, and it stands centred in
// the group's inner width of 121 pixels.
constexpr int ThumbnailLongSide = 97;
constexpr int SheetGroupInnerWidth = 121;

// The thumbnail's place (top 0) and size for the design's sheet.
QRect thumbnailGeometry(const SealDocument& doc);

// The thumbnail pixel where the cross of the placement stands.
QPoint crossCentre(QSize thumbnail, const SealDocument& doc);

// The placement in cm, rounded to hundredths, for a click on a pixel of the
// thumbnail: the last column and row give the sheet's width and height.
QPointF placementAtClick(QPoint click, QSize thumbnail, const SealDocument& doc);

} // namespace tesmo
