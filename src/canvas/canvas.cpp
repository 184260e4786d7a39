#include "canvas.h"

#include <QPainter>
#include <QRegion>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tesmo::canvas {

namespace {

void preparePainter(QPainter& painter, QRgb pen, QRgb brush)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromRgb(pen), 0)); // cosmetic 1-pixel pen
    painter.setBrush(QColor::fromRgb(brush));
}

// Cuts the line from `from` to `to` to the box [-1, width] x [-1, height]
// (Liang-Barsky). False when the line misses the box.
bool clipToBox(QPointF& from, QPointF& to, int width, int height)
{
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    double enter = 0.0, leave = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {from.x() + 1, width - from.x(), from.y() + 1, height - from.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return false;
    const QPointF start = from;
    from = start + (to - start) * enter;
    to = start + (to - start) * leave;
    return true;
}

// The source pixels [first, last) that land on target pixel `index` when
// `sourceLength` pixels are stretched onto `targetLength`. Shrinking gives
// adjacent runs that cover the source; enlarging repeats one source pixel.
struct SourceSpan {
    qint64 first, last;
};

SourceSpan sourceSpan(qint64 index, qint64 sourceLength, qint64 targetLength)
{
    const qint64 first = std::clamp(index * sourceLength / targetLength, qint64(0), sourceLength - 1);
    const qint64 last = std::clamp((index + 1) * sourceLength / targetLength, first + 1, sourceLength);
    return {first, last};
}

// A line far longer than any picture (an absurd typed size) is first cut to
// the picture, so that drawing it never takes noticeably long. Its end then
// lies outside the picture, where leaving out or keeping the end pixel
// changes nothing; the pixels inside may differ by one from the uncut line.
// False when the line misses the picture.
constexpr qint64 LongLine = 1 << 16;

bool cutToPicture(QPoint& from, QPoint& to, const QImage& image)
{
    if (std::abs(qint64(to.x()) - from.x()) <= LongLine && std::abs(qint64(to.y()) - from.y()) <= LongLine)
        return true;
    QPointF a(from), b(to);
    if (!clipToBox(a, b, image.width(), image.height()))
        return false;
    from = a.toPoint();
    to = b.toPoint();
    return true;
}

// Bresenham from `from` to `to`, with or without the end pixel.
template <typename Plot> void forEachLinePixel(QPoint from, QPoint to, bool includeEnd, Plot plot)
{
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    while (x != to.x() || y != to.y()) {
        plot(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    if (includeEnd)
        plot(x, y);
}

// The smallest box that holds all corners (right and bottom included).
QRect bounds(std::span<const QPoint> points)
{
    int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (const QPoint& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void clearWhite(QImage& image)
{
    // White is the pixel of all bits set, which memset writes fastest.
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const size_t rowBytes = size_t(image.width()) * sizeof(QRgb);
    for (int y = 0; y < image.height(); ++y)
        std::memset(bits + y * bytesPerLine, 0xFF, rowBytes);
}

void ellipse(QImage& image, int left, int top, int right, int bottom, QRgb pen, QRgb brush,
             const QRegion& leaveOut)
{
    // A box given with its corners swapped is drawn as its normalised box,
    // as the Windows canvas does (a ring wider than its outline relies on it).
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1)
        return;
    QPainter painter(&image);
    preparePainter(painter, pen, brush);
    const QRect box(left, top, right - left - 1, bottom - top - 1);
    if (leaveOut.isEmpty()) {
        painter.drawEllipse(box);
        return;
    }
    // The toolkit draws the same pixels clipped as whole.
    painter.setClipRegion(QRegion(image.rect()).subtracted(leaveOut));
    painter.drawEllipse(box);
}

void ellipseByRows(QImage& image, QPointF centre, double ra, double rb, QRgb colour)
{
    if (!(ra > 0 && rb > 0))
        return;
    for (int y = 0; y < image.height(); ++y) {
        const double across = (y - centre.y()) / rb;
        const double half = ra * std::sqrt(1 - across * across);
        if (!(half >= 0)) // beyond the ellipse's rows, or not a number
            continue;
        const double left = std::max(std::ceil(centre.x() - half), 0.0);
        const double right = std::min(std::floor(centre.x() + half), image.width() - 1.0);
        if (left > right)
            continue;
        QRgb* const line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + int(left), line + int(right) + 1, colour);
    }
}

QRegion insideEllipse(int left, int top, int right, int bottom)
{
    // Each band's half width is the ellipse's at the band's outer row,
    // everything pulled in by a margin that the drawing's rounding cannot
    // cross.
    constexpr int Margin = 3;
    constexpr int BandsEachSide = 24;
    const int ra = (right - left) / 2, rb = (bottom - top) / 2;
    const int cx = left + ra, cy = top + rb;
    QRegion region;
    if (ra <= 4 * Margin || rb <= 4 * Margin)
        return region;
    const int reach = rb - 2 * Margin; // rows from the centre the bands cover
    for (int band = 0; band < BandsEachSide; ++band) {
        const int from = reach * band / BandsEachSide, to = reach * (band + 1) / BandsEachSide;
        const double outer = double(to + Margin) / rb;
        const int halfWidth = int(ra * std::sqrt(1 - outer * outer)) - Margin;
        if (halfWidth <= 0)
            break;
        region += QRect(QPoint(cx - halfWidth, cy + from), QPoint(cx + halfWidth, cy + to));
        region += QRect(QPoint(cx - halfWidth, cy - to), QPoint(cx + halfWidth, cy - from));
    }
    return region;
}

void fillRegion(QImage& image, const QRegion& region, QRgb colour)
{
    const QRect bounds = region.boundingRect() & image.rect();
    if (bounds.isEmpty())
        return;
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    for (const QRect& box : region) {
        const QRect inside = box & bounds;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            QRgb* const line = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
            // White, four equal bytes, goes through memset, which the C
            // library writes a whole cache line at a time without reading it.
            if (colour == 0xFFFFFFFFu)
                std::memset(line + inside.left(), 0xFF, size_t(inside.width()) * sizeof(QRgb));
            else
                std::fill(line + inside.left(), line + inside.right() + 1, colour);
        }
    }
}

void polygon(QImage& image, std::span<const QPoint> points, QRgb pen, QRgb brush)
{
    PolygonFiller(image).fill(points, pen, brush);
}

void polygon(QImage& image, const QPolygon& points, QRgb pen, QRgb brush)
{
    polygon(image, std::span<const QPoint>(points.constData(), size_t(points.size())), pen, brush);
}

PolygonFiller::PolygonFiller(QImage& image)
    : image_(image)
    , width_(image.width())
    , top_(0)
    , bottom_(image.height() - 1)
    , bits_(image.bits())
    , bytesPerLine_(image.bytesPerLine())
{
}

void PolygonFiller::fill(std::span<const QPoint> points, QRgb pen, QRgb brush)
{
    if (points.empty())
        return;
    const QRect box = bounds(points);
    // Spans worked out in 64 bits: the corners of an outline typed absurdly
    // large lie so far apart that the box's own width would overflow.
    const qint64 boxWidth = qint64(box.right()) - box.left() + 1;
    const qint64 boxHeight = qint64(box.bottom()) - box.top() + 1;
    if (boxWidth <= 2 && boxHeight <= 2) {
        // The lines between corners no more than a pixel apart are their
        // ends, and no pixel lies inside such a polygon but its corners.
        for (const QPoint& p : points)
            put(p.x(), p.y(), pen);
        return;
    }
    // In a polygon no more than one pixel wide or high every pixel lies on
    // its edges, which the pen draws: there is no inside to fill.
    if (boxWidth > 2 && boxHeight > 2)
        fillInside(points, std::max(box.top(), top_), std::min(box.bottom(), bottom_), brush);
    const bool longEdges = boxWidth > LongLine || boxHeight > LongLine;
    for (size_t i = 0; i < points.size(); ++i) {
        QPoint from = points[i];
        QPoint to = points[(i + 1) % points.size()];
        if (!longEdges || cutToPicture(from, to, image_))
            forEachLinePixel(from, to, true, [&](int x, int y) { put(x, y, pen); });
    }
}

namespace {

// The cells of a column are looked up by where their corners lie from the
// first one, each offset (dx, dy) with |dx|, |dy| <= 2 numbered
// (dx + 2) + 5 (dy + 2), and any farther offset FarOffset.
constexpr int WindowSide = 5;
constexpr int NearOffsets = WindowSide * WindowSide;
constexpr int FarOffset = NearOffsets;
constexpr int OffsetCodes = NearOffsets + 1;

int offsetCode(QPoint from, QPoint to)
{
    const unsigned dx = unsigned(to.x() - from.x() + 2), dy = unsigned(to.y() - from.y() + 2);
    return dx < WindowSide && dy < WindowSide ? int(dx + WindowSide * dy) : FarOffset;
}

QPoint offsetOf(int code)
{
    return {code % WindowSide - 2, code / WindowSide - 2};
}

// Every cell whose corners all lie within two pixels of its first corner,
// as fill() draws it: the pixels depend only on the corners' offsets, so
// each such cell is drawn once into a 5 x 5 window centred on its first
// corner. A cell is indexed by the offsets of its second corner, its fourth
// (the next corner along the column's first edge) and the third from the
// fourth, in base OffsetCodes. Its pattern lists the window places of its
// pixels, PlaceBits each, padded to PlacesPerCell by repeating the first:
// always that many stores, since a loop ending where the pixels end would
// end at a branch the processor can rarely foresee. After them comes a
// shorter list for a cell whose first two corners the cell above has
// already drawn (as its last two), without them, when it is short enough.
// No pattern (0; a cell always covers its first corner, place 12) marks a
// cell that reaches farther or covers more pixels, which is filled the
// general way.
constexpr int CellPatternCount = OffsetCodes * OffsetCodes * OffsetCodes;
using CellPatterns = std::vector<quint64>;
constexpr size_t PlacesPerCell = 6;
constexpr size_t PlacesBelowDrawnCorners = 3;
constexpr int PlaceBits = 5;
constexpr int ShortListShift = PlaceBits * PlacesPerCell;
constexpr quint64 HasShortList = quint64(1) << (ShortListShift + PlaceBits * PlacesBelowDrawnCorners);

// Places packed PlaceBits each from bit `shift`, padded to `count` by
// repeating the first.
quint64 packedPlaces(std::vector<int> places, size_t count, int shift)
{
    places.resize(count, places.front());
    quint64 packed = 0;
    for (size_t k = 0; k < count; ++k)
        packed |= quint64(places[k]) << (shift + PlaceBits * int(k));
    return packed;
}

int cellIndex(int second, int fourth, int thirdFromFourth)
{
    return (second * OffsetCodes + fourth) * OffsetCodes + thirdFromFourth;
}

const CellPatterns& nearCellPatterns()
{
    static const CellPatterns patterns = [] {
        CellPatterns result(CellPatternCount, 0);
        QImage window = whiteImage(WindowSide, WindowSide);
        const QRgb ink = qRgb(0, 0, 0);
        const QPoint centre(2, 2);
        for (int second = 0; second < NearOffsets; ++second) {
            for (int fourth = 0; fourth < NearOffsets; ++fourth) {
                for (int third = 0; third < NearOffsets; ++third) {
                    const QPoint d = centre + offsetOf(fourth);
                    const QPoint c = d + offsetOf(third);
                    if (offsetCode(centre, c) == FarOffset)
                        continue;
                    window.fill(Qt::white);
                    PolygonFiller(window).fill(std::array{centre, centre + offsetOf(second), c, d}, ink, ink);
                    std::vector<int> places;
                    for (int place = 0; place < NearOffsets; ++place)
                        if (window.pixel(place % WindowSide, place / WindowSide) == ink)
                            places.push_back(place);
                    if (places.size() > PlacesPerCell)
                        continue;
                    quint64 pattern = packedPlaces(places, PlacesPerCell, 0);
                    const int firstCorner = offsetCode(centre, centre);
                    std::erase_if(places, [&](int place) { return place == firstCorner || place == second; });
                    if (!places.empty() && places.size() <= PlacesBelowDrawnCorners)
                        pattern
                            |= packedPlaces(places, PlacesBelowDrawnCorners, ShortListShift) | HasShortList;
                    result[size_t(cellIndex(second, fourth, third))] = pattern;
                }
            }
        }
        return result;
    }();
    return patterns;
}

} // namespace

void PolygonFiller::fillColumn(std::span<const QPoint> first, std::span<const QPoint> second,
                               std::span<const unsigned char> ink, QRgb colour)
{
    const CellPatterns& patterns = nearCellPatterns();
    const qsizetype stride = bytesPerLine_ / qsizetype(sizeof(QRgb));
    std::array<qsizetype, NearOffsets> offsets; // of each window pixel from its centre
    for (int place = 0; place < NearOffsets; ++place)
        offsets[size_t(place)] = offsetOf(place).y() * stride + offsetOf(place).x();

    // The offset across the column at a row is worked out once for the two
    // cells that share it.
    int acrossHere = FarOffset;
    bool acrossKnown = false;
    for (size_t r = 0; r < ink.size(); ++r) {
        if (!ink[r]) {
            acrossKnown = false;
            continue;
        }
        const QPoint a = first[r];
        if (!acrossKnown)
            acrossHere = offsetCode(a, second[r]);
        const int acrossNext = offsetCode(first[r + 1], second[r + 1]);
        const int along = offsetCode(a, first[r + 1]);
        const bool windowInside
            = a.x() >= 2 && a.y() >= top_ + 2 && a.x() < width_ - 2 && a.y() <= bottom_ - 2;
        const quint64 pattern = windowInside ? patterns[size_t(cellIndex(acrossHere, along, acrossNext))] : 0;
        const bool upperCornersDrawn = acrossKnown; // the cell above drew them, either way
        acrossHere = acrossNext;
        acrossKnown = true;
        if (pattern == 0) {
            fill(std::array{a, second[r], second[r + 1], first[r + 1]}, colour, colour);
            continue;
        }
        QRgb* const centre = line(a.y()) + a.x();
        if (upperCornersDrawn && (pattern & HasShortList)) {
            for (size_t k = 0; k < PlacesBelowDrawnCorners; ++k)
                centre[offsets[(pattern >> (ShortListShift + PlaceBits * k)) & 31u]] = colour;
            continue;
        }
        for (size_t k = 0; k < PlacesPerCell; ++k)
            centre[offsets[(pattern >> (PlaceBits * k)) & 31u]] = colour;
    }
}

// The inside of a polygon, row by row: each edge crosses the rows from its
// upper end (included) to its lower end (excluded), and the pixels between
// pairs of crossings are filled, ends included where they fall on a pixel.
// (A crossing that falls exactly on a pixel lies on the edge, which the pen
// draws, so rounding in the last bit of a crossing changes no pixel.)
void PolygonFiller::fillInside(std::span<const QPoint> points, int top, int bottom, QRgb brush)
{
    struct Edge {
        int top, bottom;
        double xAtTop, slope;
    };
    QVarLengthArray<Edge, 8> edges;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPoint a = points[i];
        const QPoint b = points[(i + 1) % points.size()];
        if (a.y() == b.y())
            continue;
        const QPoint upper = a.y() < b.y() ? a : b;
        const QPoint lower = a.y() < b.y() ? b : a;
        // In doubles: the ends of an edge may lie more than 2^31 pixels apart.
        edges.append({upper.y(), lower.y(), double(upper.x()),
                      (double(lower.x()) - double(upper.x())) / (double(lower.y()) - double(upper.y()))});
    }

    QVarLengthArray<double, 8> crossings(edges.size());
    for (int y = top; y <= bottom; ++y) {
        qsizetype count = 0;
        for (const Edge& e : edges)
            if (y >= e.top && y < e.bottom)
                crossings[count++] = e.xAtTop + (double(y) - double(e.top)) * e.slope;
        std::sort(crossings.begin(), crossings.begin() + count);
        for (qsizetype i = 0; i + 1 < count; i += 2) {
            // Kept just beyond the row, so that a crossing far outside converts to int.
            const double outside = double(width_);
            const int left = int(std::ceil(std::clamp(crossings[i], -1.0, outside)));
            const int right = int(std::floor(std::clamp(crossings[i + 1], -1.0, outside)));
            if (left <= right)
                span(y, left, right, brush);
        }
    }
}

void lineWithoutEnd(QImage& image, QPoint from, QPoint to, QRgb pen)
{
    if (!cutToPicture(from, to, image))
        return;
    forEachLinePixel(from, to, false, [&](int x, int y) { setPixel(image, x, y, pen); });
}

QRgb pixel(const QImage& image, int x, int y)
{
    if (!image.valid(x, y))
        return qRgb(255, 255, 255);
    return image.pixel(x, y) | 0xFF000000u;
}

void setPixel(QImage& image, int x, int y, QRgb colour)
{
    if (image.valid(x, y))
        image.setPixel(x, y, colour);
}

void drawStretchedMask(QImage& image, const QImage& mask, qint64 left, qint64 top, qint64 width,
                       qint64 height, QRgb colour)
{
    if (width <= 0 || height <= 0 || mask.isNull() || qRgb(255, 255, 255) == (colour | 0xFF000000u))
        return;
    const QImage source = mask.convertToFormat(QImage::Format_RGB32);
    const qint64 sourceWidth = source.width();
    const qint64 sourceHeight = source.height();
    const qint64 xBegin = std::max<qint64>(0, left);
    const qint64 xEnd = std::min<qint64>(image.width(), left + width);
    const qint64 yBegin = std::max<qint64>(0, top);
    const qint64 yEnd = std::min<qint64>(image.height(), top + height);

    // Target columns [first, last) onto which the same source columns land,
    // worked out once for all rows: enlarging repeats each source column
    // over several target columns, which are then looked at together.
    struct Run {
        qint64 first, last;
    };
    struct ColumnGroup {
        SourceSpan source;
        Run target;
    };
    std::vector<ColumnGroup> groups;
    for (qint64 x = xBegin; x < xEnd; ++x) {
        const SourceSpan source = sourceSpan(x - left, sourceWidth, width);
        if (!groups.empty() && groups.back().source.first == source.first
            && groups.back().source.last == source.last)
            groups.back().target.last = x + 1;
        else
            groups.push_back({source, {x, x + 1}});
    }

    // For the source rows that land on a target row: the number of ink
    // columns before each column (a running sum, so that a span is one
    // lookup), and from it the runs of target columns to paint. Enlarging
    // repeats source rows, so both are worked out again only when the rows
    // change.
    std::vector<int> inkBefore(size_t(sourceWidth + 1));
    std::vector<Run> runs;
    SourceSpan lastRows{-1, -1};
    for (qint64 y = yBegin; y < yEnd; ++y) {
        const SourceSpan rows = sourceSpan(y - top, sourceHeight, height);
        if (rows.first != lastRows.first || rows.last != lastRows.last) {
            lastRows = rows;
            std::fill(inkBefore.begin(), inkBefore.end(), 0);
            for (qint64 sy = rows.first; sy < rows.last; ++sy) {
                const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(int(sy)));
                for (qint64 sx = 0; sx < sourceWidth; ++sx)
                    if ((line[sx] | 0xFF000000u) != qRgb(255, 255, 255))
                        inkBefore[size_t(sx + 1)] = 1;
            }
            for (qint64 sx = 0; sx < sourceWidth; ++sx)
                inkBefore[size_t(sx + 1)] += inkBefore[size_t(sx)];
            runs.clear();
            for (const ColumnGroup& group : groups) {
                if (inkBefore[size_t(group.source.last)] == inkBefore[size_t(group.source.first)])
                    continue;
                if (!runs.empty() && runs.back().last == group.target.first)
                    runs.back().last = group.target.last;
                else
                    runs.push_back(group.target);
            }
        }

        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (const Run& run : runs)
            std::fill(out + run.first, out + run.last, colour);
    }
}

} // namespace tesmo::canvas
