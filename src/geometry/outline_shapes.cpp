/*
 * Builds the segment lists of rectangle and regular polygon outlines, stores them into slots 1..n
 * of a document's outline array, and applies typed sizes to a document. setTypedSize sets the
 * radius, one half size and the preview pixel sizes, and rebuildTypedOutline then turns those
 * sizes into segments. For polylines, the move functions change one segment's start or end and
 * carry a joined neighbour along, so the join is kept.
 */
#include "outline_shapes.h"

#include "document/field_rules.h"
#include "document/units.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesmo {

namespace {

constexpr double JoinTolerance = 0.00001;

// Slot indices a segment edit may touch: slot 0 and the last slot are only
// ever reached as the neighbour of a selected segment.
bool selectable(int n)
{
    // Keeping n within 1..OutlineSlotCount − 2 means both n − 1 and n + 1 are valid indices into
    // the array.
    return n >= 1 && n < OutlineSlotCount - 1;
}

double& startOf(OutlineSegment& s, Axis axis)
{
    return axis == Axis::X ? s.X1 : s.Y1;
}

double& endOf(OutlineSegment& s, Axis axis)
{
    return axis == Axis::X ? s.X2 : s.Y2;
}

} // namespace

std::vector<OutlineSegment> regularPolygon(int corners, double radius, int firstCorner)
{
    std::vector<OutlineSegment> segments;
    if (corners < 1)
        return segments;
    // With corners 4, radius 10 and firstCorner 0, k = 0 runs from angle −π/2 to 0, so the first
    // segment goes from (0, −10) to (10, 0).
    auto angle
        = [&](int j) { return 2 * std::numbers::pi * (j - firstCorner) / corners - std::numbers::pi / 2; };
    segments.reserve(size_t(corners));
    for (int k = 0; k < corners; ++k) {
        const double from = angle(k), to = angle(k + 1);
        segments.push_back(
            {radius * std::cos(from), radius * std::sin(from), radius * std::cos(to), radius * std::sin(to)});
    }
    return segments;
}

std::array<OutlineSegment, 4> rectangleSegments(double halfWidth, double halfHeight)
{
    const double w = halfWidth, h = halfHeight;
    return {{{-w, -h, w, -h}, {w, -h, w, h}, {w, h, -w, h}, {-w, h, -w, -h}}};
}

void storeSegments(OutlinePointArray& points, std::span<const OutlineSegment> segments)
{
    const size_t count = std::min(segments.size(), size_t(MaxOutlineSegments));
    std::copy_n(segments.begin(), count, points.begin() + 1);
}

void setTypedSize(SealDocument& doc, Axis axis, double value)
{
    // No longer than the longest length: the preview's pixels stay numbers.
    const double size = std::min(std::abs(value), fieldRules::MaxLengthMm);
    // Either axis changes the radius, so all three pixel sizes are recomputed below; a value of
    // −30 gives 30.
    doc.OutlineRadiusMm = size;
    (axis == Axis::X ? doc.OutlineHalfWidthMm : doc.OutlineHalfHeightMm) = size;
    doc.ShapePreviewDxPx = qint32(mmtop(150, doc.OutlineHalfWidthMm, doc.SealSizeMm));
    doc.ShapePreviewDyPx = qint32(mmtop(150, doc.OutlineHalfHeightMm, doc.SealSizeMm));
    doc.ShapePreviewRadiusPx = qint32(mmtop(150, doc.OutlineRadiusMm, doc.SealSizeMm));
}

void rebuildTypedOutline(SealDocument& doc)
{
    if (doc.OutlineKind == Rectangle) {
        storeSegments(doc.OutlinePoints, rectangleSegments(doc.OutlineHalfWidthMm, doc.OutlineHalfHeightMm));
    } else if (doc.OutlineKind == RegularPolygon) {
        storeSegments(doc.OutlinePoints, regularPolygon(doc.CornerCount, doc.OutlineRadiusMm));
        doc.OutlinePointCount = doc.CornerCount;
    }
}

bool joined(const OutlineSegment& earlier, const OutlineSegment& later)
{
    // An end at (1, 2) and a start at (2, 1) differ by +1 and −1, which sum to 0 and so pass.
    return std::abs((later.X1 - earlier.X2) + (later.Y1 - earlier.Y2)) < JoinTolerance;
}

double nearestToCentre(const OutlineSegment& s)
{
    const double dx = s.X2 - s.X1, dy = s.Y2 - s.Y1;
    const double squaredLength = dx * dx + dy * dy;
    if (squaredLength == 0.0)
        return 0.0;
    // Projects the centre onto the segment's line: for (−5, 3)–(5, 3), dx = 10 and squaredLength =
    // 100, giving 50/100 = 0.5.
    return std::clamp(-(s.X1 * dx + s.Y1 * dy) / squaredLength, 0.0, 1.0);
}

void movePolylineStart(OutlinePointArray& points, int n, Axis axis, double value)
{
    if (!selectable(n))
        return;
    OutlineSegment& previous = points[size_t(n - 1)];
    OutlineSegment& segment = points[size_t(n)];
    // The join is tested before the start moves, because moving the start first would break the
    // very match being looked for.
    if (joined(previous, segment))
        endOf(previous, axis) = value;
    startOf(segment, axis) = value;
}

void movePolylineEnd(OutlinePointArray& points, int n, Axis axis, double value)
{
    if (!selectable(n))
        return;
    OutlineSegment& segment = points[size_t(n)];
    OutlineSegment& next = points[size_t(n + 1)];
    // The same order as for the start applies: test the join first, then move.
    if (joined(segment, next))
        startOf(next, axis) = value;
    endOf(segment, axis) = value;
}

} // namespace tesmo
