#pragma once

#include <QImage>
#include <QPoint>

namespace tesmo {

// The view Image5 on the page: a control of 201 x 201 pixels whose area from
// (0, 0) to (200, 200) shows the raster, reduced to fit or, zoomed, a part of
// it at full scale from the scroll bars' positions.
constexpr int ViewControlSide = 201;
constexpr int ViewSide = 200;

// The scroll bars of a raster of `side` pixels run from 0 to side - 200;
// creation puts them halfway, and "C" at (maximum + 200) div 2 - 100.
int scrollMaximum(int side);
int scrollStart(int side);
int centredScroll(int maximum);

// getimx and getimy: the raster coordinate under a view coordinate. Zoomed,
// the scroll position is added; otherwise view × raster side div 201 (the
// control's side, not the 200 pixels the raster fills).
int getimx(int view, int rasterSide, bool zoomed, int scroll);
inline int getimy(int view, int rasterSide, bool zoomed, int scroll)
{
    return getimx(view, rasterSide, zoomed, scroll);
}

// showim's picture for the view: white, with the shown part of the raster
// in its 200 x 200 area, in one stretched copy when reduced.
QImage viewPicture(const QImage& raster, bool zoomed, QPoint scroll);

} // namespace tesmo
