#include "picture_frame.h"

#include "canvas/canvas.h"
#include "document/numbers.h"
#include "geometry/path_sampling.h"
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

    // The rows in both (empty where they do not meet).
    RowSpan within(RowSpan other) const { return {std::max(from, other.from), std::min(to, other.to)}; }

    // The corners of these cells: cell r has the corners r and r + 1.
    RowSpan corners() const { return empty() ? RowSpan{} : RowSpan{from, to + 1}; }
};

// The values start + difference * c / n (the division truncating toward
// zero) for c = first, first + 1, ... in turn, without a division for each:
// the quotient and remainder of |difference| c by n grow by those of
// |difference|, and truncation toward zero mirrors the quotient for a
// negative difference. Worked out in 128 bits at the first: a side typed
// absurdly long puts its ends up to 2^52 pixels apart.
class Steps {
public:
    Steps(qint64 start, qint64 difference, qint64 first, qint64 n)
        : start_(start)
        , sign_(difference < 0 ? -1 : 1)
        , whole_(std::abs(difference) / n)
        , part_(std::abs(difference) % n)
        , n_(n)
        , quotient_(qint64(__int128(std::abs(difference)) * first / n))
        , remainder_(qint64(__int128(std::abs(difference)) * first % n))
    {
    }

    qint64 value() const { return start_ + sign_ * quotient_; }

    void advance()
    {
        quotient_ += whole_;
        remainder_ += part_;
        if (remainder_ >= n_) {
            ++quotient_;
            remainder_ -= n_;
        }
    }

private:
    qint64 start_, sign_, whole_, part_, n_;
    qint64 quotient_, remainder_;
};

// The points c / n of the way from p to q for c = first, first + 1, ... in
// turn, per coordinate in whole pixels (the division truncates toward
// zero). The points asked for lie by the picture, so they fit in int.
class Walk {
public:
    Walk(WidePoint p, WidePoint q, qint64 first, qint64 n)
        : x_(p.x, q.x - p.x, first, n)
        , y_(p.y, q.y - p.y, first, n)
    {
    }

    QPoint point() const { return {int(x_.value()), int(y_.value())}; }

    void advance()
    {
        x_.advance();
        y_.advance();
    }

private:
    Steps x_, y_;
};

// (a * b + c - 1) div c for a, b >= 0 and c > 0, the product in 128 bits.
qint64 ceilDiv(qint64 a, qint64 b, qint64 c)
{
    return qint64((__int128(a) * b + c - 1) / c);
}

// Which pixels of the frame picture are ink (every pixel that is not
// white), as the rows of a band `rows` deep show them: counted from the
// picture's top (or, for a band whose row 0 shows the picture's bottom,
// from its bottom), band row c shows picture row h c / rows.
class BandInk {
public:
    BandInk(const QImage& picture, qint64 rows, bool fromTheBottom)
        : width_(picture.width())
        , height_(picture.height())
        , rows_(rows)
        , fromTheBottom_(fromTheBottom)
        , ink_(size_t(width_) * size_t(height_))
    {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        for (qint64 y = 0; y < height_; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(int(y)));
            for (qint64 x = 0; x < width_; ++x)
                ink_[size_t(x * height_ + y)] = (line[x] & 0xFFFFFF) != 0xFFFFFF;
        }
        inkedRows_.reserve(size_t(width_));
        for (qint64 x = 0; x < width_; ++x) {
            const unsigned char* column = pictureColumn(x);
            const unsigned char* end = column + height_;
            const unsigned char* top = std::find(column, end, 1);
            if (top == end) {
                inkedRows_.push_back({});
                continue;
            }
            const qint64 bottom
                = height_
                  - (std::find(std::make_reverse_iterator(end), std::make_reverse_iterator(column), 1)
                     - std::make_reverse_iterator(end));
            inkedRows_.push_back(rowsShowing(top - column, bottom));
        }
    }

    qint64 width() const { return width_; }
    qint64 rows() const { return rows_; }

    // The band rows from the first to the last that shows ink of picture
    // column x (empty where the column has none).
    RowSpan inkedRows(qint64 x) const { return inkedRows_[size_t(x)]; }

    // Whether each of the band rows `cells` shows ink of picture column x.
    void column(qint64 x, RowSpan cells, std::vector<unsigned char>& ink) const
    {
        const size_t count = size_t(cells.to - cells.from);
        ink.resize(count);
        const unsigned char* column = pictureColumn(x);
        Steps pictureRow(0, height_, fromTheBottom_ ? rows_ - cells.to : cells.from, rows_);
        for (size_t i = 0; i < count; ++i, pictureRow.advance())
            ink[fromTheBottom_ ? count - 1 - i : i] = column[pictureRow.value()];
    }

private:
    const unsigned char* pictureColumn(qint64 x) const { return ink_.data() + size_t(x * height_); }

    // The band rows that show the picture rows [top, bottom): band row c,
    // counted from the picture's top, shows row h c / rows, so those are
    // the c from ceil(top rows / h) up to ceil(bottom rows / h).
    RowSpan rowsShowing(qint64 top, qint64 bottom) const
    {
        const qint64 from = ceilDiv(top, rows_, height_), to = ceilDiv(bottom, rows_, height_);
        return fromTheBottom_ ? RowSpan{rows_ - to, rows_ - from} : RowSpan{from, to};
    }

    qint64 width_, height_, rows_;
    bool fromTheBottom_;
    std::vector<unsigned char> ink_; // column by column
    std::vector<RowSpan> inkedRows_;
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

// The corners of one edge across a band, for the rows from `from` on.
struct Corners {
    qint64 from = 0;
    std::vector<QPoint> points;

    bool holdCornersOf(RowSpan cells) const
    {
        return !points.empty() && from <= cells.from && cells.to < from + qint64(points.size());
    }

    std::span<const QPoint> of(RowSpan cells) const
    {
        return std::span(points).subspan(size_t(cells.from - from), size_t(cells.to - cells.from) + 1);
    }
};

// An edge across a side's band: corner r lies r / rows of the straight way
// from the inner edge to the outer, in whole pixels.
struct StraightEdge {
    WidePoint in, out;
    qint64 rows;

    RowSpan nearRows(const QImage& target) const
    {
        const QPointF step{double(out.x - in.x) / double(rows), double(out.y - in.y) / double(rows)};
        return rowsNearPicture(QPointF(double(in.x), double(in.y)), step, rows, target);
    }

    void corners(RowSpan span, Corners& corners) const
    {
        corners.from = span.from;
        corners.points.resize(size_t(span.to - span.from));
        Walk across(in, out, span.from, rows);
        for (QPoint& corner : corners.points) {
            corner = across.point();
            across.advance();
        }
    }
};

// An edge across an oval's band: corner r lies r pixels in along the
// inward normal, rounded to the nearest pixel.
struct NormalEdge {
    QPointF from, inward;
    qint64 rows;

    RowSpan nearRows(const QImage& target) const { return rowsNearPicture(from, inward, rows, target); }

    void corners(RowSpan span, Corners& corners) const
    {
        corners.from = span.from;
        corners.points.resize(size_t(span.to - span.from));
        for (qint64 r = span.from; r < span.to; ++r) {
            const QPointF p = from + double(r) * inward;
            corners.points[size_t(r - span.from)] = rounded(p.x(), p.y());
        }
    }
};

// Fills the cells of the band's columns [first, last): column n lies between
// the edges edgeAt(n) and edgeAt(n + 1) and shows picture column
// pictureColumnAt(n). Only the rows of a column that lie by the target and
// reach its picture column's ink are visited, and an edge's corners are
// worked out once for both columns beside it. The pen goes round each cell
// from the left edge's corner r, or from the right edge's where
// penFromTheRight. Returns the count of cells visited.
template <typename EdgeAt, typename PictureColumnAt>
qint64 fillColumns(qint64 first, qint64 last, EdgeAt edgeAt, PictureColumnAt pictureColumnAt,
                   const BandInk& ink, bool penFromTheRight, QImage& target, QRgb colour, RenderState& state)
{
    if (first >= last)
        return 0;
    using Edge = decltype(edgeAt(first));
    struct Boundary {
        Edge edge;
        RowSpan near; // the rows whose corners on it may show in the target
    };
    struct Column {
        qint64 pictureColumn;
        RowSpan cells; // the rows to visit
    };
    auto boundaryAt = [&](qint64 k) {
        const Edge edge = edgeAt(k);
        return Boundary{edge, edge.nearRows(target)};
    };
    auto columnAt = [&](qint64 n, const Boundary& left, const Boundary& right) {
        const qint64 x = pictureColumnAt(n);
        return Column{x, left.near.joined(right.near).within(ink.inkedRows(x))};
    };

    canvas::PolygonFiller cells(target);
    Corners leftCorners, rightCorners;
    bool leftCornersKnown = false; // whether leftCorners are those of `left`
    std::vector<unsigned char> columnInk;
    qint64 visited = 0;
    Boundary left = boundaryAt(first), right = boundaryAt(first + 1);
    Column column = columnAt(first, left, right);
    for (qint64 n = first; n < last; ++n) {
        state.stepProgress(ink.rows());
        Boundary next = right;
        Column nextColumn{};
        if (n + 1 < last) {
            next = boundaryAt(n + 2);
            nextColumn = columnAt(n + 1, right, next);
        }
        const RowSpan rows = column.cells;
        if (!rows.empty()) {
            if (!leftCornersKnown || !leftCorners.holdCornersOf(rows))
                left.edge.corners(rows.corners(), leftCorners);
            // The right edge is the next column's left edge.
            right.edge.corners(rows.corners().joined(nextColumn.cells.corners()), rightCorners);
            ink.column(column.pictureColumn, rows, columnInk);
            if (penFromTheRight)
                cells.fillColumn(rightCorners.of(rows), leftCorners.of(rows), columnInk, colour);
            else
                cells.fillColumn(leftCorners.of(rows), rightCorners.of(rows), columnInk, colour);
            visited += rows.to - rows.from;
        }
        std::swap(leftCorners, rightCorners);
        leftCornersKnown = !rows.empty();
        left = right;
        right = next;
        column = nextColumn;
    }
    return visited;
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
    const BandInk ink(picture, rows, true);
    const qint64 w = ink.width();
    qint64 visited = 0;
    for (int k = 1; k <= count; ++k) {
        const OutlineSegment& a = inner[size_t(k)];
        const OutlineSegment& b = outer[size_t(k)];
        const qint64 columns = columnsFor(frame, segmentLength(b));
        const std::optional<WidePoint> ends[]{frame.widePoint(a.X1, a.Y1), frame.widePoint(a.X2, a.Y2),
                                              frame.widePoint(b.X1, b.Y1), frame.widePoint(b.X2, b.Y2)};
        if (!std::all_of(std::begin(ends), std::end(ends), [](const auto& end) { return end.has_value(); })) {
            state.stepProgress(saturatedProduct(columns, rows)); // a side too far out to reach the picture
            continue;
        }
        const WidePoint i1 = *ends[0], i2 = *ends[1], o1 = *ends[2], o2 = *ends[3];
        const qint64 pictures
            = eachSide ? args.pictureCount : roundHalfEven(segmentLength(b) / total * args.pictureCount);
        const auto [first, last] = columnsNearPicture(i1, i2, o1, o2, columns, target);
        state.stepProgress(saturatedProduct(columns - (last - first), rows)); // the cells that cannot show
        // The edge at column boundary j runs from the inner edge to the
        // outer, its ends j / columns of the way along them; row 0 is the
        // picture's bottom row.
        auto edgeAt = [&](qint64 j) {
            return StraightEdge{along(i1, i2, j, columns), along(o1, o2, j, columns), rows};
        };
        auto pictureColumnAt = [&](qint64 j) { return spread(w * pictures - 1, j, columns, w); };
        visited += fillColumns(first, last, edgeAt, pictureColumnAt, ink, false, target, colour, state);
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

    // Column n lies between the normals at samples n + 1 and n + 2, so the
    // edge at column boundary k is the normal at sample k + 1; row 0, at the
    // outer curve, is the picture's top row.
    auto edgeAt = [&](qint64 k) {
        const PointMm at = q(k + 1), inward = inwardOf(q(k), q(k + 2));
        return NormalEdge{{frame.CentreX + at.X, frame.CentreY + at.Y}, {inward.X, inward.Y}, rows};
    };
    const BandInk ink(picture, rows, false);
    const qint64 w = ink.width();
    auto pictureColumnAt = [&](qint64 n) { return spread(n, w * args.pictureCount - 1, columns, w); };
    state.startProgress(saturatedProduct(columns, rows));
    return fillColumns(0, columns, edgeAt, pictureColumnAt, ink, true, target, colour, state);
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
