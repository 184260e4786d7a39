#include "picture_frame.h"

#include "canvas/canvas.h"
#include "document/numbers.h"
#include "path_sampling.h"
#include "pixel_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

namespace tesmo {

namespace {

constexpr double Pi = std::numbers::pi;

// Corner rows from..to of a column of cells (none when from > to).
struct CornerRows {
    int from = 0, to = -1;

    CornerRows with(CornerRows other) const
    {
        if (other.from > other.to)
            return *this;
        if (from > to)
            return other;
        return {std::min(from, other.from), std::max(to, other.to)};
    }
};

// Which rows of the band show ink, for each column of the frame picture,
// worked out once per band instead of once per cell. The band's `rows` rows
// show the picture's rows spread over them, its first row the picture's top
// row or, from the bottom, its bottom row.
class BandInk {
public:
    BandInk(const QImage& picture, int rows, bool fromTheBottom)
        : width_(picture.width())
        , rows_(size_t(std::max(rows, 0)))
        , ink_(size_t(width_) * rows_)
    {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        const qint64 height = rgb.height();
        for (size_t r = 0; r < rows_; ++r) {
            const qint64 row = qint64(fromTheBottom ? rows_ - r - 1 : r);
            const QRgb* line
                = reinterpret_cast<const QRgb*>(rgb.constScanLine(int(idiv(height * row, qint64(rows_)))));
            for (int x = 0; x < width_; ++x)
                ink_[size_t(x) * rows_ + r] = (line[x] & 0xFFFFFF) != 0xFFFFFF;
        }
        for (int x = 0; x < width_; ++x) {
            const std::span<const unsigned char> cells = column(x);
            const auto first = std::find(cells.begin(), cells.end(), 1);
            const auto last = std::find(cells.rbegin(), cells.rend(), 1);
            corners_.push_back(first == cells.end()
                                   ? CornerRows{}
                                   : CornerRows{int(first - cells.begin()), int(cells.rend() - last)});
        }
    }

    int width() const { return width_; }
    std::span<const unsigned char> column(qint64 x) const { return {ink_.data() + size_t(x) * rows_, rows_}; }

    // The corner rows that the inked cells of picture column x reach.
    CornerRows cornerRows(qint64 x) const { return corners_[size_t(x)]; }

private:
    int width_;
    size_t rows_;
    std::vector<unsigned char> ink_;
    std::vector<CornerRows> corners_;
};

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

// The points along(p, q, c, n) for c = 1, 2, 3, ... in turn, without a
// division for each: per coordinate the quotient and remainder of |q - p| c
// by n grow by those of |q - p|, and truncation toward zero mirrors the
// quotient for a negative difference.
class Walk {
public:
    Walk(QPoint p, QPoint q, qint64 n)
        : x_(p.x(), q.x() - p.x(), n)
        , y_(p.y(), q.y() - p.y(), n)
    {
    }

    QPoint next() { return {x_.next(), y_.next()}; }

private:
    struct Axis {
        Axis(int from, qint64 difference, qint64 n)
            : start(from)
            , sign(difference < 0 ? -1 : 1)
            , whole(std::abs(difference) / n)
            , part(std::abs(difference) % n)
            , steps(n)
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
            return start + int(sign * quotient);
        }

        int start;
        qint64 sign, whole, part, steps;
        qint64 quotient = 0, remainder = 0;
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

// The columns of a side that can reach the picture, as [first, last): no
// column is longer than the longer of its end columns (and a pixel), so a
// column that reaches the picture starts within that reach of it. Sides of
// an outline typed far larger than the picture thus cost next to nothing.
std::pair<qint64, qint64> columnsNearPicture(WidePoint i1, WidePoint i2, WidePoint o1, WidePoint o2,
                                             qint64 columns, const QImage& target)
{
    auto distance = [](WidePoint p, WidePoint q) { return std::hypot(double(q.x - p.x), double(q.y - p.y)); };
    const double reach = std::max(distance(i1, o1), distance(i2, o2)) + 3;
    double from = 0.0, to = 1.0;
    auto keepWithin = [&](double start, double delta, double low, double high) {
        if (delta == 0.0) {
            if (start < low || start > high)
                to = -1.0;
            return;
        }
        const double t0 = (low - start) / delta, t1 = (high - start) / delta;
        from = std::max(from, std::min(t0, t1));
        to = std::min(to, std::max(t0, t1));
    };
    keepWithin(double(i1.x), double(i2.x - i1.x), -reach, target.width() - 1 + reach);
    keepWithin(double(i1.y), double(i2.y - i1.y), -reach, target.height() - 1 + reach);
    if (from > to)
        return {0, 0};
    return {std::max(qint64(std::floor(from * columns)) - 1, qint64(0)),
            std::min(qint64(std::ceil(to * columns)) + 2, columns)};
}

// The band along an outline of segments: each side a warped grid between
// its inner edge (row 0, the picture's bottom row) and its outer edge.
void segmentBand(const SealDocument& doc, RenderState& state, QImage& target, const LineitArgs& args,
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
        return; // no side to share the pictures out over

    const int rows = frame.length(thickness);
    state.startProgress(columnsFor(frame, total) * rows);
    const BandInk ink(picture, rows, true);
    const qint64 w = ink.width();
    canvas::PolygonFiller cells(target);
    const int firstRow = 0, lastRow = target.height() - 1; // the rows a cell may show in
    auto stepProgress = [&](qint64 steps) { state.stepProgress(steps); };
    std::vector<QPoint> left(size_t(std::max(rows, 0)) + 1), right(left.size());
    for (int k = 1; k <= count; ++k) {
        const OutlineSegment& a = inner[size_t(k)];
        const OutlineSegment& b = outer[size_t(k)];
        const qint64 columns = columnsFor(frame, segmentLength(b));
        const std::optional<WidePoint> ends[]{frame.widePoint(a.X1, a.Y1), frame.widePoint(a.X2, a.Y2),
                                              frame.widePoint(b.X1, b.Y1), frame.widePoint(b.X2, b.Y2)};
        if (!std::all_of(std::begin(ends), std::end(ends), [](const auto& end) { return end.has_value(); })) {
            stepProgress(columns * rows); // a side too far out to reach the picture
            continue;
        }
        const WidePoint i1 = *ends[0], i2 = *ends[1], o1 = *ends[2], o2 = *ends[3];
        const qint64 pictures
            = eachSide ? args.pictureCount : roundHalfEven(segmentLength(b) / total * args.pictureCount);
        const auto [first, last] = columnsNearPicture(i1, i2, o1, o2, columns, target);
        stepProgress((columns - (last - first)) * rows); // the cells that cannot show
        // The corners from the inner to the outer edge at column
        // boundary j, rows + 1 of them, lie on the straight way between
        // its ends. Each column shares its right edge with the next
        // column's left edge, so every edge is worked out once.
        auto edgeEnds = [&](qint64 j) {
            return std::pair{along(i1, i2, j, columns), along(o1, o2, j, columns)};
        };
        auto reaches = [&](qint64 j) {
            const auto [in, out] = edgeEnds(j);
            return std::max(in.y, out.y) >= firstRow && std::min(in.y, out.y) <= lastRow;
        };
        auto isDrawable = [&](qint64 j) {
            const auto [in, out] = edgeEnds(j);
            return drawable(in) && drawable(out);
        };
        auto edgeAt = [&](qint64 j, std::vector<QPoint>& edge) {
            const auto [in, out] = edgeEnds(j);
            Walk across(narrow(in), narrow(out), rows);
            edge[0] = narrow(in);
            for (int r = 1; r <= rows; ++r)
                edge[size_t(r)] = across.next();
        };
        qint64 leftEdge = -1; // the boundary whose corners `left` holds
        for (qint64 j = first; j < last; ++j) {
            stepProgress(rows); // the column's cells, counted at once
            if ((!reaches(j) && !reaches(j + 1)) || !isDrawable(j) || !isDrawable(j + 1))
                continue;
            if (leftEdge != j)
                edgeAt(j, left);
            const qint64 sx = imod(idiv((w * pictures - 1) * j, columns), w);
            edgeAt(j + 1, right);
            cells.fillColumn(left, right, ink.column(sx), colour);
            std::swap(left, right);
            leftEdge = j + 1;
        }
    }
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
void ovalBand(const SealDocument& doc, RenderState& state, QImage& target, const LineitArgs& args,
              const QImage& picture, QRgb colour)
{
    const PixelFrame frame = PixelFrame::of(target, doc.SealSizeMm);
    const double a = doc.OutlineHalfWidthMm - args.inset;
    const double b = doc.OutlineHalfHeightMm - args.inset;
    const int rows = frame.length(args.thickness1);
    // A band whose inner edge lies beyond every corner of the picture shows
    // nothing: spare the walk around an oval typed far larger than it.
    const double nearest
        = std::min(std::abs(frame.exactLength(a)), std::abs(frame.exactLength(b))) - rows - 3;
    if (std::hypot(frame.CentreX + 1, frame.CentreY + 1) < nearest)
        return;
    const std::vector<UnitPoint> points = pixelSpacedPoints(a, b, frame);
    if (points.empty())
        return;
    const qint64 columns = qint64(points.size()) - 3;
    const double aPx = frame.length(a), bPx = frame.length(b);
    auto q = [&](qint64 k) { return PointMm{aPx * points[size_t(k)].cos, bPx * points[size_t(k)].sin}; };

    // The corners along the inward normal at sample k, rows + 1 of them.
    // Each column shares its right edge with the next column's left edge,
    // so every edge is worked out once.
    // Only the corners that inked cells reach are worked out.
    auto edgeAt = [&](qint64 k, std::vector<QPoint>& edge, CornerRows needed) {
        if (needed.from > needed.to)
            return;
        const PointMm before = q(k - 1), at = q(k), after = q(k + 1);
        const PointMm inward = inwardOf(before, after);
        const double fx = frame.CentreX + at.X, fy = frame.CentreY + at.Y;
        for (int r = needed.from; r <= needed.to; ++r)
            edge[size_t(r)] = rounded(fx + r * inward.X, fy + r * inward.Y);
    };

    state.startProgress(columns * rows);
    const BandInk ink(picture, rows, false);
    const qint64 w = ink.width();
    auto pictureColumn = [&](qint64 n) { return imod(idiv(n * (w * args.pictureCount - 1), columns), w); };
    // The rows that the corners at sample k may reach.
    auto edgeRows = [&](qint64 k) {
        const int y = nearestPixel(frame.CentreY + q(k).Y);
        return std::pair{y - rows - 1, y + rows + 1};
    };
    canvas::PolygonFiller cells(target);
    const int firstRow = 0, lastRow = target.height() - 1; // the rows a cell may show in
    auto reaches = [&](qint64 k) {
        const auto [top, bottom] = edgeRows(k);
        return bottom >= firstRow && top <= lastRow;
    };
    std::vector<QPoint> left(size_t(rows) + 1), right(size_t(rows) + 1);
    qint64 leftSample = -1; // the sample whose corners `left` holds
    for (qint64 n = 0; n < columns; ++n) {
        state.stepProgress(rows);
        // Column n lies between the corners at samples n + 1 and n + 2.
        if (!reaches(n + 1) && !reaches(n + 2))
            continue;
        const qint64 sx = pictureColumn(n);
        if (leftSample != n + 1)
            edgeAt(n + 1, left, ink.cornerRows(sx));
        // This column's right edge is the next one's left edge.
        const CornerRows needed = n + 1 < columns
                                      ? ink.cornerRows(sx).with(ink.cornerRows(pictureColumn(n + 1)))
                                      : ink.cornerRows(sx);
        edgeAt(n + 2, right, needed);
        // The pen goes round each cell as left[r], left[r + 1], right[r + 1], right[r].
        cells.fillColumn(right, left, ink.column(sx), colour);
        std::swap(left, right);
        leftSample = n + 2;
    }
}

} // namespace

void drawPictureFrame(const SealDocument& doc, RenderState& state, QImage& target, const LineitArgs& args,
                      QRgb colour)
{
    if (args.framePicture == nullptr || args.framePicture->isNull() || args.pictureCount <= 0)
        return;
    if (doc.OutlineKind == Ellipse || doc.OutlineKind == Circle)
        ovalBand(doc, state, target, args, *args.framePicture, colour);
    else
        segmentBand(doc, state, target, args, *args.framePicture, colour);
}

} // namespace tesmo
