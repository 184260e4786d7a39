#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace tesmo {

// A PDF file of one page, `pageSizePt` points large, showing the picture
// over `pictureRectPt` (points from the page's top-left corner). Written by
// hand rather than by Qt's PDF writer, which rounds the page to whole points
// (a 40 mm seal on a 39.86 mm page): here page and picture have the sizes
// asked, to a thousandth of a point. The pixels are kept without losses and
// shown repeated, never smoothed, so that the edges of the ink stay sharp.
// `creator` names the program in the file's information.
QByteArray onePagePdf(QSizeF pageSizePt, const QRectF& pictureRectPt, const QImage& picture,
                      const QString& creator);

} // namespace tesmo
