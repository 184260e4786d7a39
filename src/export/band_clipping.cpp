#include "band_clipping.h"

#include <algorithm>
#include <cmath>

namespace tesmo {

namespace {

// One step of an outline: a straight line from p[0] to p[3], or a cubic
// curve through the control points p[1] and p[2].
struct Segment {
    QPointF p[4];
    bool curve;
};
using Outline = std::vector<Segment>;

// The outline of the shape's elements first to end (not included), which
// start with a move.
Outline outlineOf(const QPainterPath& shape, int first, int end)
{
    Outline outline;
    const QPointF start(shape.elementAt(first).x, shape.elementAt(first).y);
    QPointF at = start;
    for (int i = first + 1; i < end; ++i) {
        const QPainterPath::Element e = shape.elementAt(i);
        const QPointF point(e.x, e.y);
        if (e.type == QPainterPath::LineToElement) {
            outline.push_back({{at, at, point, point}, false});
            at = point;
        } else if (e.type == QPainterPath::CurveToElement) {
            const QPointF end(shape.elementAt(i + 2).x, shape.elementAt(i + 2).y);
            outline.push_back(
                {{at, point, QPointF(shape.elementAt(i + 1).x, shape.elementAt(i + 1).y), end}, true});
            at = end;
            i += 2;
        }
    }
    if (at != start)
        outline.push_back({{at, at, start, start}, false});
    return outline;
}

// Adds the shape's elements first to end (not included) to the path as they are.
void addElements(QPainterPath& path, const QPainterPath& shape, int first, int end)
{
    for (int i = first; i < end; ++i) {
        const QPainterPath::Element e = shape.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            path.moveTo(e.x, e.y);
        } else if (e.type == QPainterPath::LineToElement) {
            path.lineTo(e.x, e.y);
        } else if (e.type == QPainterPath::CurveToElement) {
            path.cubicTo(QPointF(e.x, e.y), QPointF(shape.elementAt(i + 1).x, shape.elementAt(i + 1).y),
                         QPointF(shape.elementAt(i + 2).x, shape.elementAt(i + 2).y));
            i += 2;
        }
    }
    path.closeSubpath();
}

double yAt(const Segment& s, double t)
{
    if (!s.curve)
        return s.p[0].y() + (s.p[3].y() - s.p[0].y()) * t;
    const double u = 1 - t;
    return u * u * u * s.p[0].y() + 3 * u * u * t * s.p[1].y() + 3 * u * t * t * s.p[2].y()
           + t * t * t * s.p[3].y();
}

// Where the segment crosses the height c, strictly inside it, in order.
std::vector<double> crossings(const Segment& s, double c)
{
    const auto [low, high] = std::minmax({s.p[0].y(), s.p[1].y(), s.p[2].y(), s.p[3].y()});
    if (low >= c || high <= c)
        return {};
    // The curve is monotonic in y between its turning points: one crossing
    // at most in each such stretch, found by halving it.
    std::vector<double> ends{0.0};
    if (s.curve) {
        const double y0 = s.p[0].y(), y1 = s.p[1].y(), y2 = s.p[2].y(), y3 = s.p[3].y();
        // y'(t) / 3 = a t² + b t + d
        const double a = -y0 + 3 * y1 - 3 * y2 + y3, b = 2 * (y0 - 2 * y1 + y2), d = y1 - y0;
        std::vector<double> turns;
        if (std::abs(a) < 1e-12) {
            if (std::abs(b) > 1e-12)
                turns.push_back(-d / b);
        } else if (const double disc = b * b - 4 * a * d; disc >= 0) {
            turns.push_back((-b - std::sqrt(disc)) / (2 * a));
            turns.push_back((-b + std::sqrt(disc)) / (2 * a));
        }
        std::sort(turns.begin(), turns.end());
        for (double t : turns)
            if (t > 0 && t < 1)
                ends.push_back(t);
    }
    ends.push_back(1.0);
    std::vector<double> found;
    for (size_t i = 0; i + 1 < ends.size(); ++i) {
        double lo = ends[i], hi = ends[i + 1];
        const double fLo = yAt(s, lo) - c, fHi = yAt(s, hi) - c;
        if (!((fLo < 0 && fHi > 0) || (fLo > 0 && fHi < 0)))
            continue;
        for (int step = 0; step < 60; ++step) {
            const double mid = (lo + hi) / 2;
            if ((yAt(s, mid) - c < 0) == (fLo < 0))
                lo = mid;
            else
                hi = mid;
        }
        found.push_back((lo + hi) / 2);
    }
    return found;
}

QPointF between(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

// The segment cut in two at t.
std::pair<Segment, Segment> splitAt(const Segment& s, double t)
{
    if (!s.curve) {
        const QPointF m = between(s.p[0], s.p[3], t);
        return {{{s.p[0], s.p[0], m, m}, false}, {{m, m, s.p[3], s.p[3]}, false}};
    }
    const QPointF p01 = between(s.p[0], s.p[1], t), p12 = between(s.p[1], s.p[2], t),
                  p23 = between(s.p[2], s.p[3], t);
    const QPointF p012 = between(p01, p12, t), p123 = between(p12, p23, t);
    const QPointF m = between(p012, p123, t);
    return {{{s.p[0], p01, p012, m}, true}, {{m, p123, p23, s.p[3]}, true}};
}

// The outline cut at the height c, keeping the side below it (greater y)
// or above it; what lies beyond is laid along the line.
Outline clipToSide(const Outline& outline, double c, bool keepBelow)
{
    Outline pieces;
    for (const Segment& s : outline) {
        Segment rest = s;
        double done = 0;
        for (double t : crossings(s, c)) {
            auto [first, second] = splitAt(rest, (t - done) / (1 - done));
            // The cut point lies on the line exactly, so that both sides meet there.
            first.p[3].setY(c);
            second.p[0].setY(c);
            if (!first.curve)
                first.p[2] = first.p[3], second.p[1] = second.p[0];
            pieces.push_back(first);
            rest = second;
            done = t;
        }
        pieces.push_back(rest);
    }
    const auto kept = [&](const Segment& s) {
        const double y = yAt(s, 0.5);
        return keepBelow ? y >= c : y <= c;
    };
    if (std::none_of(pieces.begin(), pieces.end(), kept))
        return {};
    const auto onLine = [c](QPointF p) { return QPointF(p.x(), c); };
    Outline clipped;
    const QPointF start = kept(pieces.front()) ? pieces.front().p[0] : onLine(pieces.front().p[0]);
    QPointF at = start;
    bool lastAlongLine = false;
    const auto lineTo = [&](QPointF to) {
        if (to == at)
            return;
        if (lastAlongLine)
            clipped.back().p[2] = clipped.back().p[3] = to;
        else
            clipped.push_back({{at, at, to, to}, false});
        lastAlongLine = true;
        at = to;
    };
    for (const Segment& piece : pieces) {
        if (kept(piece)) {
            lineTo(piece.p[0]);
            clipped.push_back(piece);
            lastAlongLine = false;
            at = piece.p[3];
        } else {
            lineTo(onLine(piece.p[3]));
        }
    }
    lastAlongLine = false;
    lineTo(start);
    return clipped;
}

void addOutline(QPainterPath& path, const Outline& outline)
{
    if (outline.empty())
        return;
    path.moveTo(outline.front().p[0]);
    for (const Segment& s : outline)
        if (s.curve)
            path.cubicTo(s.p[1], s.p[2], s.p[3]);
        else
            path.lineTo(s.p[3]);
    path.closeSubpath();
}

} // namespace

QPainterPath clipToBand(const QPainterPath& shape, double top, double bottom)
{
    QPainterPath band;
    band.setFillRule(shape.fillRule());
    // Outline by outline: one wholly between the lines is kept as it is.
    for (int first = 0; first < shape.elementCount();) {
        int end = first + 1;
        double low = shape.elementAt(first).y, high = low;
        for (; end < shape.elementCount() && shape.elementAt(end).type != QPainterPath::MoveToElement; ++end)
            low = std::min(low, shape.elementAt(end).y), high = std::max(high, shape.elementAt(end).y);
        if (low >= top && high <= bottom)
            addElements(band, shape, first, end);
        else if (high >= top && low <= bottom)
            addOutline(band, clipToSide(clipToSide(outlineOf(shape, first, end), top, true), bottom, false));
        first = end;
    }
    return band;
}

std::vector<QPainterPath> inBandsOfAtMost(const QPainterPath& shape, int maxElements)
{
    const QRectF bounds = shape.controlPointRect();
    if (shape.elementCount() <= maxElements || bounds.height() < 4)
        return {shape};
    // Cut at the row that halves the elements, or the middle where they crowd at one end.
    std::vector<double> heights(size_t(shape.elementCount()));
    for (int i = 0; i < shape.elementCount(); ++i)
        heights[size_t(i)] = shape.elementAt(i).y;
    std::nth_element(heights.begin(), heights.begin() + qsizetype(heights.size() / 2), heights.end());
    double cut = std::round(heights[heights.size() / 2]);
    if (cut <= bounds.top() + 1 || cut >= bounds.bottom() - 1)
        cut = std::round(bounds.center().y());
    std::vector<QPainterPath> pieces;
    for (const QPainterPath& half :
         {clipToBand(shape, bounds.top(), cut + 0.5), clipToBand(shape, cut - 0.5, bounds.bottom())}) {
        if (half.elementCount() >= shape.elementCount()) {
            pieces.push_back(half);
            continue;
        }
        for (QPainterPath& piece : inBandsOfAtMost(half, maxElements))
            pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace tesmo
