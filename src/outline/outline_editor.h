#pragma once

#include "document/seal_document.h"

#include <QImage>
#include <QString>

namespace tesmo {

// The outline editor: a 150 × 150 picture spanning SealSizeMm millimetres,
// with the seal centre on pixel (75, 75).
constexpr int EditorSidePx = 150;
constexpr int EditorCentrePx = 75;

// A new, blank editor picture.
QImage editorPicture();

// Blanks the editor picture and draws the red centre mark.
void clearform(QImage& picture);

// Draws the outline into the editor picture, over what is there. A placed
// outline is drawn from its millimetre sizes (and the editor's pixel sizes are
// refreshed from them); one being picked follows the editor's pixel sizes. A
// polyline being drawn first moves the end of its last segment to the mouse.
void showform(SealDocument& doc, QImage& picture);

// The status text for the mouse at editor pixel (x, y):
// "Координаты  X = 8 мм, " padded to 26 characters, then "Y = -4 мм".
QString coordinatesText(int x, int y, qint32 sealSizeMm);

// Records the mouse at editor pixel (x, y): the distances from the centre,
// the position (at least 1) and the radius (2..75).
void trackMouse(SealDocument& doc, int x, int y);

// A click on the editor while a polyline is drawn: the right button drops
// the segment following the mouse and toggles drawing; any other button
// starts a new segment at the click. Returns false, changing nothing, when the
// outline has no room for another segment.
bool polylineClick(SealDocument& doc, bool rightButton, int x, int y);

// The polyline segment the edits show after a click: the last one when the
// polyline is finished, else the one before the segment following the mouse;
// 0 for none.
int shownSegment(const SealDocument& doc);

} // namespace tesmo
