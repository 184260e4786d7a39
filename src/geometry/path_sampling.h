#pragma once

#include "document/seal_document.h"

#include <optional>
#include <span>
#include <vector>

namespace tesmo {

// Geometry of the outline as a path, in mm from the seal centre, x to the
// right and y downward. Angles are radians measured with y taken upward
// (0 to the right, pi/2 up on the screen, growing anticlockwise on the
// screen); they are never reduced to one turn.

struct PointMm {
    double X = 0.0, Y = 0.0;
};

// One sample of a path: the direction in which upright text reads at the
// point, then the point itself.
struct PathPoint {
    double Angle = 0.0, X = 0.0, Y = 0.0;
};

// A list of outline segments numbered as the document numbers them: entries
// 1..count hold a closed outline (segment i ends where i + 1 starts, the last
// ends where the first starts); entry 0 and entry count + 1 are scratch.
using SegmentList = std::vector<OutlineSegment>;

// The path a text line is laid on. Every sampler replaces the whole path;
// nothing in it outlives the line that sampled it.
struct TextPathState {
    // The samples in the order of travel (clockwise on the screen for the
    // outlines the designer builds).
    std::vector<PathPoint> TextPath;

    // Length of the sampled path in mm (the samples lie about 0.01 mm apart
    // on a polygonal path, one emission step apart on an oval).
    double TextPathLengthMm = 0.0;

    // The outline moved inward by the inset of the last samplepoly, numbered
    // 1..count as a SegmentList; sampleside reads its sides from here.
    SegmentList InsetSegments;

    // Index of the last sample; -1 when the path has no sample (an oval
    // shorter than one emission step, or a side of zero length).
    int TextPathLast() const { return int(TextPath.size()) - 1; }
};

// The point at distance |d| from (x1, y1) on the perpendicular to the
// segment (x1, y1)-(x2, y2): on the side nearer the centre for d > 0, on the
// side farther from it for d <= 0. A segment of zero length gives its start.
PointMm getp(double x1, double y1, double x2, double y2, double d);

// The intersection of the line through (a1, a2) and (a3, a4) with the line
// through (a5, a6) and (a7, a8); nothing when the lines are parallel (to
// within a relative 1e-9) or a line's two points coincide.
std::optional<PointMm> getsec(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                              double a8);

// Moves the count segments of a closed outline by d (inward for d > 0,
// outward for d <= 0) into result, entries 1..count. Unless unjoined, moved
// segments that met before are cut or extended to meet again (mitre joins);
// a join whose mitre has no single point (parallel neighbours, a segment of
// zero length) is left open, as if unjoined. segments must hold entries
// 0..count; it is not changed.
void getline(std::span<const OutlineSegment> segments, int count, bool unjoined, double d,
             SegmentList& result);

// The angle of travel from (x1, y1) to (x2, y2), between -3pi and -pi; two
// equal points give -pi.
double geta(double x1, double y1, double x2, double y2);

// Samples a polygonal outline (entries 1..count of outline) moved inward by
// d: fills path.InsetSegments, then the samples, 0.01 mm apart along each
// moved segment, the first 0.01 mm after its start, each carrying its
// segment's reading direction. A moved segment of zero length adds nothing.
void samplepoly(std::span<const OutlineSegment> outline, int count, double d, TextPathState& path);

// Samples side i of path.InsetSegments alone, from its start to its end, or
// from its end to its start when backward (with the same angles either way).
// path.InsetSegments must hold the outline moved by the current inset, as
// samplepoly leaves it.
void sampleside(int i, bool backward, TextPathState& path);

// Samples the ellipse with the given half axes moved inward by d, from the
// bottom point clockwise on the screen. The emission step comes from the
// outline's own half axes, whatever the inset; each stored point lags one
// emission behind the point that crossed the step.
void sampleoval(double halfWidthMm, double halfHeightMm, double d, TextPathState& path);

} // namespace tesmo
