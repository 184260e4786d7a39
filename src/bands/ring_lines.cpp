#include "ring_lines.h"

#include "canvas/canvas.h"
#include "document/numbers.h"
#include "geometry/outline_shapes.h"
#include "picture_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace tesmo {

namespace {

const QRgb White = qRgb(255, 255, 255);

bool isElliptic(OutlineShape kind)
{
    return kind == Ellipse || kind == Circle;
}

bool isPolygonal(OutlineShape kind)
{
    return kind == Polyline || kind == RegularPolygon || kind == Rectangle;
}

// A filled ellipse about the centre, edged in the same colour: its half
// axes in pixels before rounding, and its colour.
struct Disc {
    double ra, rb;
    QRgb colour;
};

int rounded(double px)
{
    return int(roundHalfEven(px));
}

// Rings of an oval: each ring is a coloured disc cut out by a white one, and
// every white disc clears whatever earlier layers drew inside it.
std::vector<Disc> ovalDiscs(const SealDocument& doc, const PixelFrame& frame, const LineitArgs& args,
                            QRgb colour)
{
    std::vector<Disc> discs;
    double a = (doc.OutlineKind == Circle ? doc.OutlineRadiusMm : doc.OutlineHalfWidthMm) - args.inset;
    double b = (doc.OutlineKind == Circle ? doc.OutlineRadiusMm : doc.OutlineHalfHeightMm) - args.inset;
    auto add = [&](QRgb c) { discs.push_back({frame.exactLength(a), frame.exactLength(b), c}); };
    if (args.thickness1 > 0)
        add(colour);
    a -= args.thickness1;
    b -= args.thickness1;
    add(White);
    const Disc firstWhite = discs.back();
    a -= args.interval;
    b -= args.interval;
    if (args.thickness2 > 0)
        add(colour);
    a -= args.thickness2;
    b -= args.thickness2;
    // Without a second line the last white disc, when it has the first one's
    // size (as for the outline line), would only repaint it.
    if (args.thickness2 > 0 || frame.exactLength(a) != firstWhite.ra || frame.exactLength(b) != firstWhite.rb)
        add(White);
    return discs;
}

// Every disc covers the boxes well inside the smallest of them, and the
// last one, white, leaves them white: the discs are drawn around those
// boxes, which are then simply filled, sparing the toolkit most of the area.
void ovalRings(const SealDocument& doc, QImage& target, const LineitArgs& args, QRgb colour)
{
    const PixelFrame frame = PixelFrame::of(target, doc.SealSizeMm);
    const std::vector<Disc> discs = ovalDiscs(doc, frame, args, colour);
    // An oval typed absurdly large has discs beyond the toolkit's reach, and
    // beyond whole pixels in an int: they are filled row by row instead.
    constexpr double LargestToolkitDisc = 1 << 24;
    if (std::any_of(discs.begin(), discs.end(), [](const Disc& d) {
            return !(std::abs(d.ra) <= LargestToolkitDisc && std::abs(d.rb) <= LargestToolkitDisc);
        })) {
        for (const Disc& d : discs)
            canvas::ellipseByRows(target, QPointF(frame.CentreX, frame.CentreY), d.ra, d.rb, d.colour);
        return;
    }
    int ra = rounded(discs.front().ra), rb = rounded(discs.front().rb);
    for (const Disc& d : discs) {
        ra = std::min(ra, rounded(d.ra));
        rb = std::min(rb, rounded(d.rb));
    }
    const QRegion hole = canvas::insideEllipse(frame.CentreX - ra, frame.CentreY - rb, frame.CentreX + ra,
                                               frame.CentreY + rb);
    for (const Disc& d : discs)
        canvas::ellipse(target, frame.CentreX - rounded(d.ra), frame.CentreY - rounded(d.rb),
                        frame.CentreX + rounded(d.ra), frame.CentreY + rounded(d.rb), d.colour, d.colour,
                        hole);
    canvas::fillRegion(target, hole, discs.back().colour);
}

// One band between two offset outlines: a quadrilateral per segment.
void fillBand(QImage& target, const PixelFrame& frame, const SegmentList& outer, const SegmentList& inner,
              int count, QRgb colour)
{
    for (int k = 1; k <= count; ++k) {
        const OutlineSegment& o = outer[size_t(k)];
        const OutlineSegment& i = inner[size_t(k)];
        poly(target, frame, {PointMm{i.X1, i.Y1}, {i.X2, i.Y2}, {o.X2, o.Y2}, {o.X1, o.Y1}}, colour);
    }
}

// Rings of an outline made of segments, between offset outlines. Nothing is
// cleared inside them.
void polygonRings(const SealDocument& doc, const RenderState& state, QImage& target, const LineitArgs& args,
                  QRgb colour)
{
    const PixelFrame frame = PixelFrame::of(target, doc.SealSizeMm);
    const int count = state.OutlinePointCount;
    const bool unjoined = args.settings != nullptr && !args.settings->Even;
    SegmentList outer, inner;
    getline(doc.OutlinePoints, count, false, args.inset, outer);
    getline(outer, count, unjoined, args.thickness1, inner);
    if (args.thickness1 > 0)
        fillBand(target, frame, outer, inner, count, colour);
    getline(inner, count, unjoined, args.interval, outer);
    getline(outer, count, unjoined, args.thickness2, inner);
    if (args.thickness2 > 0)
        fillBand(target, frame, outer, inner, count, colour);
}

// The part of a polygon inside a box (Sutherland and Hodgman: one cut for
// each side of the box). A crossing is worked out from the end inside the
// box, since the other may lie so far out that it leaves no precision.
std::vector<QPointF> cutToBox(std::vector<QPointF> polygon, const QRectF& box)
{
    struct Side {
        bool acrossX; // the side is a line x = limit, else y = limit
        double limit;
        bool keepBelow;
    };
    for (const Side side : {Side{true, box.left(), false}, Side{true, box.right(), true},
                            Side{false, box.top(), false}, Side{false, box.bottom(), true}}) {
        auto along = [&](QPointF p) { return side.acrossX ? p.x() : p.y(); };
        auto inside
            = [&](QPointF p) { return side.keepBelow ? along(p) <= side.limit : along(p) >= side.limit; };
        std::vector<QPointF> kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (inside(a))
                kept.push_back(a);
            if (inside(a) == inside(b))
                continue;
            const QPointF in = inside(a) ? a : b, out = inside(a) ? b : a;
            const double t = (side.limit - along(in)) / (along(out) - along(in));
            kept.push_back(side.acrossX ? QPointF(side.limit, in.y() + (out.y() - in.y()) * t)
                                        : QPointF(in.x() + (out.x() - in.x()) * t, side.limit));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

// Up to this many points of a segment are visited one by one.
constexpr double MaxVisitedPoints = 1e6;

// The nearest of n + 1 points spread evenly over each segment, n being its
// length rounded to whole millimetres (a segment shorter than half a
// millimetre offers its start alone).
double nearestSampledDistance(const SegmentList& outline, int count)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (int k = 1; k <= count; ++k) {
        const OutlineSegment& s = outline[size_t(k)];
        const double length = std::hypot(s.X2 - s.X1, s.Y2 - s.Y1);
        auto point = [&](double f) {
            nearest = std::min(nearest, std::hypot(s.X1 + (s.X2 - s.X1) * f, s.Y1 + (s.Y2 - s.Y1) * f));
        };
        if (length <= MaxVisitedPoints) {
            const qint64 n = roundHalfEven(length);
            for (qint64 i = 0; i <= n; ++i)
                point(n == 0 ? 0.0 : double(i) / double(n));
            continue;
        }
        // A segment typed absurdly long: only the points beside the one
        // nearest the centre can be the nearest, so those alone are taken
        // (counted in floating point, since their number may outgrow any
        // integer).
        const double n = std::nearbyint(length);
        const double middle = std::nearbyint(nearestToCentre(s) * n);
        for (double offset : {-1.0, 0.0, 1.0})
            point(std::clamp(middle + offset, 0.0, n) / n);
    }
    return nearest;
}

// Notes the ring lines of one call in state.Drawn: line 2 of a frame as a
// ring of its own, behind the gap.
void noteDrawnRings(RenderState& state, const LineitArgs& args)
{
    if (state.Drawn == nullptr)
        return;
    std::vector<DrawnRing>& rings = state.Drawn->rings;
    if (args.thickness1 > 0)
        rings.push_back({args.role, args.line, args.inset, args.thickness1, args.fromPictures});
    if (!args.fromPictures && args.thickness2 > 0)
        rings.push_back({RingRole::FrameLine2, args.line, args.inset + args.thickness1 + args.interval,
                         args.thickness2, false});
}

} // namespace

std::optional<double> largestUsableInset(const SealDocument& doc, int count)
{
    if (isElliptic(doc.OutlineKind))
        return std::min(doc.OutlineHalfWidthMm, doc.OutlineHalfHeightMm);
    if (!isPolygonal(doc.OutlineKind) || count <= 0)
        return std::nullopt;
    SegmentList outline;
    getline(doc.OutlinePoints, count, false, 0.0, outline);
    return nearestSampledDistance(outline, count);
}

void poly(QImage& target, const PixelFrame& frame, const std::array<PointMm, 4>& corners, QRgb colour)
{
    std::array<QPoint, 4> pixels;
    bool near = true;
    for (size_t i = 0; i < corners.size(); ++i) {
        const std::optional<WidePoint> p = frame.widePoint(corners[i].X, corners[i].Y);
        near = near && p && drawable(*p);
        if (near)
            pixels[i] = narrow(*p);
    }
    if (near) {
        poly2(target, pixels, colour);
        return;
    }
    // A quadrilateral of an outline typed absurdly large, reaching beyond
    // what whole pixels hold: it is cut to a box far around the picture
    // first, in doubles, so that its edges keep their courses where the
    // picture shows them.
    std::vector<QPointF> exact;
    for (const PointMm& c : corners)
        exact.emplace_back(frame.CentreX + double(frame.Side) * c.X / frame.SealSizeMm,
                           frame.CentreY + double(frame.Side) * c.Y / frame.SealSizeMm);
    if (!std::all_of(exact.begin(), exact.end(),
                     [](QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }))
        return;
    constexpr double Box = 1 << 29;
    std::vector<QPoint> cut;
    for (const QPointF& p : cutToBox(exact, QRectF(QPointF(-Box, -Box), QPointF(Box, Box))))
        cut.emplace_back(int(roundHalfEven(p.x())), int(roundHalfEven(p.y())));
    if (!cut.empty())
        canvas::polygon(target, cut, colour, colour);
}

void poly2(QImage& target, const std::array<QPoint, 4>& corners, QRgb colour)
{
    canvas::polygon(target, corners, colour, colour);
}

void lineit(const SealDocument& doc, RenderState& state, QImage& target, const LineitArgs& args)
{
    if (args.inset != 0 && args.inset + args.interval + args.thickness1 + args.thickness2 > state.InsetLimit)
        return;
    const QRgb colour = toQRgb(resolveInk(args.colour, doc.InkColour));
    const bool empty = args.fromPictures ? args.thickness1 == 0
                                         : args.thickness1 == 0 && args.thickness2 == 0 && args.interval == 0;
    if (empty)
        return;

    if (args.inset == 0) {
        if (const std::optional<double> limit = largestUsableInset(doc, state.OutlinePointCount))
            state.InsetLimit = *limit;
    }

    if (args.fromPictures)
        drawPictureFrame(doc, state, target, args, colour);
    else if (isElliptic(doc.OutlineKind))
        ovalRings(doc, target, args, colour);
    else if (isPolygonal(doc.OutlineKind))
        polygonRings(doc, state, target, args, colour);

    noteDrawnRings(state, args);
    if (!args.keepInset)
        state.Inset
            += args.fromPictures ? args.thickness1 : args.thickness1 + args.thickness2 + args.interval;
}

} // namespace tesmo
