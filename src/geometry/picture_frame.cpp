#include "picture_frame.h"

#include "canvas/canvas.h"
#include "document/numbers.h"
#include "path_sampling.h"
#include "pixel_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

namespace tesmo {

namespace {

constexpr double Pi = std::numbers::pi;

// Which pixels of the frame picture are ink, column by column.
class PictureInk {
public:
    explicit PictureInk(const QImage& picture)
        : width_(picture.width())
        , height_(picture.height())
        , ink_(size_t(width_) * size_t(height_))
    {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < height_; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < width_; ++x)
                ink_[size_t(x) * size_t(height_) + size_t(y)] = (line[x] & 0xFFFFFF) != 0xFFFFFF;
        }
    }

    qint64 width() const { return width_; }
    qint64 height() const { return height_; }
    bool at(qint64 x, qint64 y) const { return ink_[size_t(x) * size_t(height_) + size_t(y)] != 0; }

private:
    int width_, height_;
    std::vector<unsigned char> ink_;
};

// A run of band rows [from, to).
struct RowSpan {
    qint64 from = 0, to = 0;

    bool empty() const { return from >= to; }

    // The smallest run holding both.
    RowSpan joined(RowSpan other) const
    {
        if (other.empty())
            return *this;
        if (empty())
            return other;
        return {std::min(from, other.from), std::max(to, other.to)};
    }
};

// Narrows [from, to] to the parameters t at which start + t * delta lies
// within `reach` pixels of the target on both axes (to < from where it
// never does).
void keepNearTarget(QPointF start, QPointF delta, double reach, const QImage& target, double& from,
                    double& to)
{
    auto keepWithin = [&](double origin, double step, double high) {
        const double low = -reach;
        high += reach;
        if (step == 0.0) {
            if (origin < low || origin > high)
                to = -1.0;
            return;
        }
        const double t0 = (low - origin) / step, t1 = (high - origin) / step;
        from = std::max(from, std::min(t0, t1));
        to = std::min(to, std::max(t0, t1));
    };
    keepWithin(start.x(), delta.x(), target.width() - 1);
    keepWithin(start.y(), delta.y(), target.height() - 1);
}

// The rows of a band `rows` deep whose cells along one edge, with corner r
// at start + r * step (give or take a pixel), may show in the target. A
// band typed absurdly deep thus costs no more than the target's own size.
RowSpan rowsNearPicture(QPointF start, QPointF step, qint64 rows, const QImage& target)
{
    constexpr double Margin = 3; // pixels: rounding of the corners, and a cell's own size
    double from = 0.0, to = double(rows);
    keepNearTarget(start, step, Margin, target, from, to);
    if (!(from <= to))
        return {};
    // Cell r has the corners r and r + 1.
    return {std::max(qint64(std::floor(from)) - 1, qint64(0)), std::min(qint64(std::ceil(to)) + 1, rows)};
}

// a * b, or the largest count where that would pass 64 bits.
qint64 saturatedProduct(qint64 a, qint64 b)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::numeric_limits<qint64>::max();
    return product;
}

// (a * b div c) mod m, with the product in 128 bits.
qint64 spread(qint64 a, qint64 b, qint64 c, qint64 m)
{
    return qint64(__int128(a) * b / c % m);
}

double segmentLength(const OutlineSegment& s)
{
    return std::hypot(s.X2 - s.X1, s.Y2 - s.Y1);
}

// The point c / n of the way from p to q, per coordinate in whole pixels
// (the division truncates toward zero). Worked out in 128 bits: the ends of
// a side typed absurdly long lie up to 2^52 pixels apart, and c up to 1.5
// times that.
WidePoint along(WidePoint p, WidePoint q, qint64 c, qint64 n)
{
    auto axis = [&](qint64 from, qint64 to) { return from + qint64(__int128(to - from) * c / n); };
    return {axis(p.x, q.x), axis(p.y, q.y)};
}

// The points along(p, q, c, n) for c = first + 1, first + 2, ... in turn,
// without a division for each: per coordinate the quotient and remainder of
// |q - p| c by n grow by those of |q - p|, and truncation toward zero
// mirrors the quotient for a negative difference. The points asked for lie
// by the picture, so they fit in int.
class Walk {
public:
    Walk(WidePoint p, WidePoint q, qint64 first, qint64 n)
        : x_(p.x, q.x - p.x, first, n)
        , y_(p.y, q.y - p.y, first, n)
    {
    }

    QPoint next() { return {x_.next(), y_.next()}; }

private:
    struct Axis {
        Axis(qint64 from, qint64 difference, qint64 first, qint64 n)
            : start(from)
            , sign(difference < 0 ? -1 : 1)
            , whole(std::abs(difference) / n)
            , part(std::abs(difference) % n)
            , steps(n)
            , quotient(qint64(__int128(std::abs(difference)) * first / n))
            , remainder(qint64(__int128(std::abs(difference)) * first % n))
        {
        }

        int next()
        {
            quotient += whole;
            remainder += part;
            if (remainder >= steps) {
                ++quotient;
                remainder -= steps;
            }
            return int(start + sign * quotient);
        }

        qint64 start, sign, whole, part, steps;
        qint64 quotient, remainder;
    };
    Axis x_, y_;
};

// The nearest whole pixel, halves to even, as roundHalfEven gives it for
// the coordinates of a band (which lie well within 2^51): adding and taking
// away 1.5 * 2^52 leaves no bits below the unit. Free of branches, so that
// a column's corners are rounded several at a time.
int nearestPixel(double x)
{
    constexpr double Shift = 6755399441055744.0;
    return int((x + Shift) - Shift);
}

QPoint rounded(double x, double y)
{
    return {nearestPixel(x), nearestPixel(y)};
}

// 1.5 columns per pixel of outer length.
qint64 columnsFor(const PixelFrame& frame, double lengthMm)
{
    return roundHalfEven(frame.Side * 1.5 * lengthMm / frame.SealSizeMm);
}

// Whether the side's band, within the four corners, lies wholly apart from
// the target (a few pixels about it): apart along an axis of the target or
// across one of the band's own edges. A band typed far deeper than the seal
// turns its sides inside out and far away; this spares walking them.
bool sideMissesPicture(const std::array<WidePoint, 4>& corners, const QImage& target)
{
    constexpr double Margin = 3;
    const std::array<QPointF, 4> box{QPointF(-Margin, -Margin), QPointF(target.width() + Margin, -Margin),
                                     QPointF(target.width() + Margin, target.height() + Margin),
                                     QPointF(-Margin, target.height() + Margin)};
    std::array<QPointF, 4> band;
    for (size_t i = 0; i < 4; ++i)
        band[i] = QPointF(double(corners[i].x), double(corners[i].y));
    auto apartAlong = [&](QPointF axis) {
        auto extent = [&](const std::array<QPointF, 4>& points) {
            double low = std::numeric_limits<double>::infinity(), high = -low;
            for (const QPointF& p : points) {
                const double along = p.x() * axis.x() + p.y() * axis.y();
                low = std::min(low, along);
                high = std::max(high, along);
            }
            return std::pair{low, high};
        };
        const auto [bandLow, bandHigh] = extent(band);
        const auto [boxLow, boxHigh] = extent(box);
        return bandHigh < boxLow || boxHigh < bandLow;
    };
    if (apartAlong({1, 0}) || apartAlong({0, 1}))
        return true;
    for (size_t i = 0; i < 4; ++i) {
        const QPointF edge = band[(i + 1) % 4] - band[i];
        if (apartAlong({-edge.y(), edge.x()}))
            return true;
    }
    return false;
}

// The columns of a side that can reach the picture, as [first, last): no
// column is longer than the longer of its end columns (and a pixel), so a
// column that reaches the picture starts within that reach of it. Sides of
// an outline typed far larger than the picture thus cost next to nothing.
std::pair<qint64, qint64> columnsNearPicture(WidePoint i1, WidePoint i2, WidePoint o1, WidePoint o2,
                                             qint64 columns, const QImage& target)
{
    if (sideMissesPicture({i1, i2, o2, o1}, target))
        return {0, 0};
    auto distance = [](WidePoint p, WidePoint q) { return std::hypot(double(q.x - p.x), double(q.y - p.y)); };
    const double reach = std::max(distance(i1, o1), distance(i2, o2)) + 3;
    double from = 0.0, to = 1.0;
    keepNearTarget(QPointF(double(i1.x), double(i1.y)), QPointF(double(i2.x - i1.x), double(i2.y - i1.y)),
                   reach, target, from, to);
    if (from > to)
        return {0, 0};
    return {std::max(qint64(std::floor(from * columns)) - 1, qint64(0)),
            std::min(qint64(std::ceil(to * columns)) + 2, columns)};
}

// The band along an outline of segments: each side a warped grid between
// its inner edge (row 0, the picture's bottom row) and its outer edge.
qint64 segmentBand(const SealDocument& doc, RenderState& state, QImage& target, const LineitArgs& args,
                   const QImage& picture, QRgb colour)
{
    const PixelFrame frame = PixelFrame::of(target, doc.SealSizeMm);
    const int count = state.OutlinePointCount;
    const double thickness = args.thickness1;
    const bool even = args.settings == nullptr || args.settings->Even;
    const bool eachSide = args.settings != nullptr && args.settings->EachSide;

    SegmentList inner, outer;
    getline(doc.OutlinePoints, count, false, args.inset + thickness, inner);
    getline(inner, count, !even, -thickness, outer);
    double total = 0.0;
    for (int k = 1; k <= count; ++k)
        total += segmentLength(outer[size_t(k)]);
    if (total == 0.0)
        return 0; // no side to share the pictures out over

    const qint64 rows = mmtop(frame.Side, thickness, frame.SealSizeMm);
    state.startProgress(saturatedProduct(columnsFor(frame, total), rows));
    if (rows <= 0)
        return 0;
    const PictureInk ink(picture);
    const qint64 w = ink.width(), h = ink.height();
    canvas::PolygonFiller cells(target);
    auto stepProgress = [&](qint64 columns) { state.stepProgress(saturatedProduct(columns, rows)); };
    std::vector<QPoint> left, right;
    std::vector<unsigned char> columnInk;
    qint64 visited = 0;
    for (int k = 1; k <= count; ++k) {
        const OutlineSegment& a = inner[size_t(k)];
        const OutlineSegment& b = outer[size_t(k)];
        const qint64 columns = columnsFor(frame, segmentLength(b));
        const std::optional<WidePoint> ends[]{frame.widePoint(a.X1, a.Y1), frame.widePoint(a.X2, a.Y2),
                                              frame.widePoint(b.X1, b.Y1), frame.widePoint(b.X2, b.Y2)};
        if (!std::all_of(std::begin(ends), std::end(ends), [](const auto& end) { return end.has_value(); })) {
            stepProgress(columns); // a side too far out to reach the picture
            continue;
        }
        const WidePoint i1 = *ends[0], i2 = *ends[1], o1 = *ends[2], o2 = *ends[3];
        const qint64 pictures
            = eachSide ? args.pictureCount : roundHalfEven(segmentLength(b) / total * args.pictureCount);
        const auto [first, last] = columnsNearPicture(i1, i2, o1, o2, columns, target);
        stepProgress(columns - (last - first)); // the cells that cannot show
        // The corners from the inner to the outer edge at column boundary
        // j lie on the straight way between its ends, corner r at r / rows
        // of the way. Each column shares its right edge with the next
        // column's left edge, so an edge is worked out once where the rows
        // that show stay the same.
        auto edgeEnds = [&](qint64 j) {
            return std::pair{along(i1, i2, j, columns), along(o1, o2, j, columns)};
        };
        auto edgeRows = [&](qint64 j) {
            const auto [in, out] = edgeEnds(j);
            const QPointF step{double(out.x - in.x) / double(rows), double(out.y - in.y) / double(rows)};
            return rowsNearPicture(QPointF(double(in.x), double(in.y)), step, rows, target);
        };
        auto edgeAt = [&](qint64 j, RowSpan span, std::vector<QPoint>& edge) {
            const auto [in, out] = edgeEnds(j);
            edge.resize(size_t(span.to - span.from) + 1);
            edge[0] = narrow(along(in, out, span.from, rows));
            Walk across(in, out, span.from, rows);
            for (size_t r = 1; r < edge.size(); ++r)
                edge[r] = across.next();
        };
        RowSpan leftSpan;
        qint64 leftEdge = -1; // the boundary whose corners `left` holds
        for (qint64 j = first; j < last; ++j) {
            stepProgress(1); // the column's cells, counted at once
            const RowSpan span = edgeRows(j).joined(edgeRows(j + 1));
            if (span.empty())
                continue;
            if (leftEdge != j || leftSpan.from != span.from || leftSpan.to != span.to)
                edgeAt(j, span, left);
            const qint64 sx = spread(w * pictures - 1, j, columns, w);
            columnInk.resize(size_t(span.to - span.from));
            for (qint64 r = span.from; r < span.to; ++r)
                columnInk[size_t(r - span.from)] = ink.at(sx, qint64(__int128(h) * (rows - r - 1) / rows));
            edgeAt(j + 1, span, right);
            cells.fillColumn(left, right, columnInk, colour);
            visited += span.to - span.from;
            std::swap(left, right);
            leftEdge = j + 1;
            leftSpan = span;
        }
    }
    return visited;
}

// The longest oval whose band is drawn: walking it takes 100 steps a
// millimetre and keeps a point per pixel, so an oval typed absurdly large
// (whose band could cross the picture only as a nearly straight strip) would
// take minutes and gigabytes.
constexpr double MaxOvalPerimeterMm = 10000;

// A point of the unit circle, (cos t, sin t).
struct UnitPoint {
    double cos, sin;
};

// Pixel-spaced points on the curve (a cos t, b sin t), each as its unit
// point (cos t, sin t) so that the band scales it without working out the
// cosine again, padded for the closing: entry 1 is at t = 0, then one entry
// each time the curve has gone on by at least one pixel, then t = 0 again;
// entry 0 repeats the last of them and the final entry the second.
std::vector<UnitPoint> pixelSpacedPoints(double a, double b, const PixelFrame& frame)
{
    auto unit = [](double t) { return UnitPoint{std::cos(t), std::sin(t)}; };
    auto curve = [a, b](UnitPoint u) { return PointMm{a * u.cos, b * u.sin}; };
    // A plain root of the squares: the steps are short, far from overflow.
    auto chord = [](PointMm p, PointMm q) {
        const double dx = q.X - p.X, dy = q.Y - p.Y;
        return std::sqrt(dx * dx + dy * dy);
    };

    double perimeter = 0.0;
    PointMm previous = curve(unit(0.0));
    for (double t = 0.01; t < 2 * Pi + 0.01; t += 0.01) {
        const PointMm p = curve(unit(t));
        perimeter += chord(previous, p);
        previous = p;
    }
    if (!(perimeter > 0.0) || !(perimeter <= MaxOvalPerimeterMm))
        return {}; // a curve of no length, or one typed far too long to walk
    const double step = 2 * Pi / perimeter / 100;

    std::vector<UnitPoint> points{unit(0.0), unit(0.0)};
    double walked = 0.0;
    previous = curve(unit(0.0));
    // Each step turns the last unit point by the angle it adds (the
    // difference of two angles this close is exact), far cheaper than a
    // cosine and a sine; the point is worked out afresh from its angle every
    // few steps, so that rounding cannot pile up.
    constexpr int FreshEvery = 32;
    UnitPoint u = unit(0.0), turn = unit(0.0);
    double lastT = 0.0, turnAngle = 0.0;
    int sinceFresh = 0;
    for (double t = step; t < 2 * Pi + step; t += step) {
        if (++sinceFresh == FreshEvery) {
            u = unit(t);
            sinceFresh = 0;
        } else {
            if (t - lastT != turnAngle) {
                turnAngle = t - lastT;
                turn = unit(turnAngle);
            }
            u = {u.cos * turn.cos - u.sin * turn.sin, u.sin * turn.cos + u.cos * turn.sin};
        }
        lastT = t;
        const PointMm p = curve(u);
        walked += chord(previous, p);
        previous = p;
        if (frame.Side * walked / frame.SealSizeMm >= 1.0) {
            walked = 0.0;
            points.push_back(u);
        }
    }
    points.push_back(unit(0.0));
    points[0] = points[points.size() - 2];
    points.push_back(points[2]);
    return points;
}

// The unit step inward at a sample of an oval: the chord from its neighbour
// before to its neighbour after, turned a quarter. This is the direction
// (cos psi, sin psi) with psi = pi/2 - geta(before, after), worked out
// without the angle, and snapped to an axis where geta snaps its angle.
PointMm inwardOf(PointMm before, PointMm after)
{
    const double dx = before.X - after.X, dy = before.Y - after.Y;
    if (std::abs(dy) < 0.000001)
        return {0.0, dx < 0 ? 1.0 : -1.0};
    if (std::abs(dx) < 0.000001)
        return {dy < 0 ? -1.0 : 1.0, 0.0};
    const double length = std::hypot(dx, dy);
    return {dy / length, -dx / length};
}

// The band along an ellipse or circle: one column per pixel-spaced sample,
// its rows stepping one pixel inward along the normals; row 0, at the outer
// curve, shows the picture's top row.
qint64 ovalBand(const SealDocument& doc, RenderState& state, QImage& target, const LineitArgs& args,
                const QImage& picture, QRgb colour)
{
    const PixelFrame frame = PixelFrame::of(target, doc.SealSizeMm);
    const double a = doc.OutlineHalfWidthMm - args.inset;
    const double b = doc.OutlineHalfHeightMm - args.inset;
    const qint64 rows = mmtop(frame.Side, args.thickness1, frame.SealSizeMm);
    if (rows <= 0)
        return 0;
    // A band whose inner edge lies beyond every corner of the picture shows
    // nothing: spare the walk around an oval typed far larger than it.
    const double nearest
        = std::min(std::abs(frame.exactLength(a)), std::abs(frame.exactLength(b))) - double(rows) - 3;
    if (std::hypot(frame.CentreX + 1, frame.CentreY + 1) < nearest)
        return 0;
    const std::vector<UnitPoint> points = pixelSpacedPoints(a, b, frame);
    if (points.empty())
        return 0;
    const qint64 columns = qint64(points.size()) - 3;
    const double aPx = frame.length(a), bPx = frame.length(b);
    auto q = [&](qint64 k) { return PointMm{aPx * points[size_t(k)].cos, bPx * points[size_t(k)].sin}; };

    // The corners along the inward normal at sample k: corner r at r
    // pixels in from the curve.
    struct Normal {
        QPointF from, inward;
    };
    auto normalAt = [&](qint64 k) {
        const PointMm at = q(k), inward = inwardOf(q(k - 1), q(k + 1));
        return Normal{{frame.CentreX + at.X, frame.CentreY + at.Y}, {inward.X, inward.Y}};
    };
    auto edgeRows = [&](qint64 k) {
        const Normal normal = normalAt(k);
        return rowsNearPicture(normal.from, normal.inward, rows, target);
    };
    auto edgeAt = [&](qint64 k, RowSpan span, std::vector<QPoint>& edge) {
        const Normal normal = normalAt(k);
        edge.resize(size_t(span.to - span.from) + 1);
        for (qint64 r = span.from; r <= span.to; ++r) {
            const QPointF p = normal.from + double(r) * normal.inward;
            edge[size_t(r - span.from)] = rounded(p.x(), p.y());
        }
    };

    state.startProgress(saturatedProduct(columns, rows));
    const PictureInk ink(picture);
    const qint64 w = ink.width(), h = ink.height();
    canvas::PolygonFiller cells(target);
    std::vector<QPoint> left, right;
    std::vector<unsigned char> columnInk;
    RowSpan leftSpan;
    qint64 leftSample = -1; // the sample whose corners `left` holds
    qint64 visited = 0;
    for (qint64 n = 0; n < columns; ++n) {
        state.stepProgress(rows);
        // Column n lies between the corners at samples n + 1 and n + 2.
        const RowSpan span = edgeRows(n + 1).joined(edgeRows(n + 2));
        if (span.empty())
            continue;
        const qint64 sx = spread(n, w * args.pictureCount - 1, columns, w);
        if (leftSample != n + 1 || leftSpan.from != span.from || leftSpan.to != span.to)
            edgeAt(n + 1, span, left);
        edgeAt(n + 2, span, right);
        columnInk.resize(size_t(span.to - span.from));
        for (qint64 r = span.from; r < span.to; ++r)
            columnInk[size_t(r - span.from)] = ink.at(sx, qint64(__int128(h) * r / rows));
        // The pen goes round each cell as left[r], left[r + 1], right[r + 1], right[r].
        cells.fillColumn(right, left, columnInk, colour);
        visited += span.to - span.from;
        std::swap(left, right);
        leftSample = n + 2;
        leftSpan = span;
    }
    return visited;
}

} // namespace

qint64 drawPictureFrame(const SealDocument& doc, RenderState& state, QImage& target, const LineitArgs& args,
                        QRgb colour)
{
    if (args.framePicture == nullptr || args.framePicture->isNull() || args.pictureCount <= 0)
        return 0;
    if (doc.OutlineKind == Ellipse || doc.OutlineKind == Circle)
        return ovalBand(doc, state, target, args, *args.framePicture, colour);
    return segmentBand(doc, state, target, args, *args.framePicture, colour);
}

} // namespace tesmo
