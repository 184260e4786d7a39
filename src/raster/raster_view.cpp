/*
 * Maps view coordinates to raster coordinates, gives scroll bounds and starting positions, and
 * draws the view's white picture with either a 200 × 200 window of the raster or the whole raster
 * scaled to that size.
 */
#include "raster_view.h"

#include "document/numbers.h"

#include <QPainter>

namespace tesmo {

int scrollMaximum(int side)
{
    return side - ViewSide;
}

int scrollStart(int side)
{
    // E.g. a 601-pixel side starts at (601 − 200) div 2 = 200.
    return int(idiv(side - ViewSide, 2));
}

int centredScroll(int maximum)
{
    // E.g. maximum 401 gives (401 + 200) div 2 − 100 = 200.
    return int(idiv(maximum + ViewSide, 2)) - ViewSide / 2;
}

int getimx(int view, int rasterSide, bool zoomed, int scroll)
{
    if (zoomed)
        return view + scroll;
    // E.g. view 100 on a 1000-pixel side gives 100 × 1000 div 201 = 497.
    return int(idiv(qint64(view) * rasterSide, ViewControlSide));
}

QImage viewPicture(const QImage& raster, bool zoomed, QPoint scroll)
{
    QImage picture(ViewControlSide, ViewControlSide, QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (raster.isNull())
        return picture;
    QPainter painter(&picture);
    if (zoomed) {
        painter.drawImage(QPoint(0, 0), raster, QRect(scroll, QSize(ViewSide, ViewSide)));
    } else {
        // Averaged, so that thin lines still show when a large raster is reduced.
        painter.drawImage(QPoint(0, 0),
                          raster.scaled(ViewSide, ViewSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return picture;
}

} // namespace tesmo
