#pragma once

#include "document/seal_document.h"

#include <array>
#include <span>
#include <vector>

namespace tesmo {

// The segment lists of the outline kinds and the rules by which typed sizes
// change the outline. Millimetres from the seal centre, x right, y down.

// The regular polygon of `corners` corners on the circle of `radius`, one
// segment per edge, running clockwise on the screen. Corner j lies at the
// angle 2π(j − firstCorner)/corners − π/2: with firstCorner 0 the first
// segment starts at the top corner (0, −radius). No segments for fewer than
// one corner.
std::vector<OutlineSegment> regularPolygon(int corners, double radius, int firstCorner = 0);

// The rectangle with corners (±halfWidth, ±halfHeight): the top edge left to
// right, then the right, bottom and left edges.
std::array<OutlineSegment, 4> rectangleSegments(double halfWidth, double halfHeight);

// Writes segments into slots 1..n of the outline (at most MaxOutlineSegments
// of them). The segment count is left to the caller.
void storeSegments(OutlinePointArray& points, std::span<const OutlineSegment> segments);

// The two size edits: the first holds the radius and the half width, the
// second the radius and the half height; for a polyline they hold the start
// of the selected segment, and the two end edits its end.
enum class Axis { X, Y };

// A typed size: the radius and the half size of the axis become |value|, at
// most the longest length (200 mm), and the editor's pixel sizes follow.
void setTypedSize(SealDocument& doc, Axis axis, double value);

// After a typed size: the rectangle's four segments, or the regular polygon's
// edges from its top corner (then OutlinePointCount := CornerCount). Other
// kinds have no segments to rebuild.
void rebuildTypedOutline(SealDocument& doc);

// Whether the end of `earlier` meets the start of `later`. The signed x and y
// differences are added before the tolerance test, so differences that
// cancel each other also count as joined.
bool joined(const OutlineSegment& earlier, const OutlineSegment& later);

// Where on a segment the point nearest the seal centre lies, as the part of
// the segment's length from its start: 0 or 1 when the perpendicular from
// the centre misses the segment, 0 for a segment of no length.
double nearestToCentre(const OutlineSegment& s);

// Moves the start (x or y) of polyline segment n to value, and the end of
// segment n − 1 with it when the two are joined. n = 0 selects no segment.
void movePolylineStart(OutlinePointArray& points, int n, Axis axis, double value);

// Moves the end of polyline segment n, and the start of segment n + 1 with it
// when the two are joined. n = 0 selects no segment.
void movePolylineEnd(OutlinePointArray& points, int n, Axis axis, double value);

} // namespace tesmo
