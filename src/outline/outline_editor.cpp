/*
 * Draws the outline editor's 150-pixel picture and keeps the editor's mouse state in the
 * SealDocument. trackMouse and polylineClick store pixel distances, the radius, the mouse position
 * and polyline segments in the document; showform draws from those values. Once the outline is
 * placed, showform first recomputes the pixel sizes from its millimetre sizes. Segments live in
 * OutlinePoints from index 1 to OutlinePointCount: each start is written on a click, and while
 * drawing the last end follows the mouse. The red centre mark is drawn last, so the outline never
 * covers it.
 */
#include "outline_editor.h"

#include "canvas/canvas.h"
#include "document/numbers.h"
#include "document/units.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesmo {

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);

// An editor pixel coordinate for a length in mm from the centre; like the
// toolkit, only the low 32 bits of a huge value are kept.
int editorPx(double mm, qint32 sealSizeMm)
{
    // Adding in quint32 makes the wraparound well defined before the cast back to int; 0 mm lands
    // on pixel 75.
    return int(quint32(mmtop(EditorSidePx, mm, sealSizeMm)) + quint32(EditorCentrePx));
}

void line(QImage& picture, int x1, int y1, int x2, int y2)
{
    canvas::lineWithoutEnd(picture, QPoint(x1, y1), QPoint(x2, y2), Black);
}

void centreMark(QImage& picture)
{
    const int c = EditorCentrePx;
    canvas::lineWithoutEnd(picture, QPoint(c, c - 3), QPoint(c, c + 4), Red);
    canvas::lineWithoutEnd(picture, QPoint(c - 3, c), QPoint(c + 4, c), Red);
}

// An ellipse of the given pixel half sizes around the centre. The box is kept
// within reach of the picture, so that an absurd typed size draws quickly.
void centredEllipse(QImage& picture, qint64 dx, qint64 dy)
{
    static constexpr qint64 Reach = 1 << 20;
    // Clamping to ±2^20 keeps the edges within int range; e.g. a half size of 10^9 pixels draws a
    // box edge at 2^20.
    auto edge = [](qint64 v) { return int(std::clamp<qint64>(v, -Reach, Reach)); };
    const int c = EditorCentrePx;
    canvas::ellipse(picture, edge(c - dx), edge(c - dy), edge(c + dx), edge(c + dy), Black, White);
}

void segments(SealDocument& doc, QImage& picture)
{
    // The count is capped at the array's segment limit, and zero or a negative count draws
    // nothing.
    const int count = std::min(doc.OutlinePointCount, MaxOutlineSegments);
    if (count <= 0)
        return;
    if (doc.PolylineDrawing) {
        // This writes into the document, so drawing a polyline also updates the end of its last
        // stored segment.
        OutlineSegment& last = doc.OutlinePoints[size_t(count)];
        last.X2 = ptomm(doc.ShapePreviewMouseX - EditorCentrePx, doc.SealSizeMm);
        last.Y2 = ptomm(doc.ShapePreviewMouseY - EditorCentrePx, doc.SealSizeMm);
    }
    for (int i = 1; i <= count; ++i) {
        const OutlineSegment& s = doc.OutlinePoints[size_t(i)];
        line(picture, editorPx(s.X1, doc.SealSizeMm), editorPx(s.Y1, doc.SealSizeMm),
             editorPx(s.X2, doc.SealSizeMm), editorPx(s.Y2, doc.SealSizeMm));
    }
}

// The polygon being picked, on the circle of the editor radius. A triangle's
// corners end on a truncated y, one pixel off the rounded start of the next
// edge at times; the editor has always drawn it so.
void pickedPolygon(const SealDocument& doc, QImage& picture)
{
    // A count below 1 would divide by zero in the angle.
    const int n = doc.CornerCount;
    if (n < 1)
        return;
    const double r = doc.ShapePreviewRadiusPx;
    const int c = EditorCentrePx;
    // Starting at -π/2 puts the first corner straight above the centre on this y-down picture;
    // e.g. n = 4, r = 40 puts corner 0 at (75, 35).
    auto angle = [n](int k) { return 2 * std::numbers::pi * k / n - std::numbers::pi / 2; };
    for (int k = 0; k < n; ++k) {
        const double from = angle(k), to = angle(k + 1);
        const qint64 endY = n == 3 ? qint64(r * std::sin(to)) : roundHalfEven(r * std::sin(to));
        line(picture, int(roundHalfEven(r * std::cos(from))) + c, int(roundHalfEven(r * std::sin(from))) + c,
             int(roundHalfEven(r * std::cos(to))) + c, int(endY) + c);
    }
}

void pickedRectangle(const SealDocument& doc, QImage& picture)
{
    const int c = EditorCentrePx;
    const int dx = doc.ShapePreviewDxPx, dy = doc.ShapePreviewDyPx;
    // Top, bottom, right and left edges, in that order.
    line(picture, c - dx, c - dy, c + dx, c - dy);
    line(picture, c - dx, c + dy, c + dx, c + dy);
    line(picture, c + dx, c - dy, c + dx, c + dy);
    line(picture, c - dx, c - dy, c - dx, c + dy);
}

// A placed outline is drawn from its millimetre sizes.
void refreshPixelSizes(SealDocument& doc)
{
    // Keeps the pixel preview sizes in step with the placed millimetre sizes, so the ellipse and
    // circle branches of showform draw the current size.
    doc.ShapePreviewDxPx = qint32(mmtop(EditorSidePx, doc.OutlineHalfWidthMm, doc.SealSizeMm));
    doc.ShapePreviewDyPx = qint32(mmtop(EditorSidePx, doc.OutlineHalfHeightMm, doc.SealSizeMm));
    doc.ShapePreviewRadiusPx = qint32(mmtop(EditorSidePx, doc.OutlineRadiusMm, doc.SealSizeMm));
}

} // namespace

QImage editorPicture()
{
    QImage picture = canvas::whiteImage(EditorSidePx, EditorSidePx);
    centreMark(picture);
    return picture;
}

void clearform(QImage& picture)
{
    canvas::clearWhite(picture);
    centreMark(picture);
}

void showform(SealDocument& doc, QImage& picture)
{
    // The refresh must come before the switch, which reads the pixel sizes.
    if (doc.OutlinePlaced)
        refreshPixelSizes(doc);
    switch (doc.OutlineKind) {
    case Polyline:
        segments(doc, picture);
        break;
    case RegularPolygon:
        // Once placed, a polygon or rectangle is drawn from its stored segments; before that, from
        // the preview sizes the mouse set.
        doc.OutlinePlaced ? segments(doc, picture) : pickedPolygon(doc, picture);
        break;
    case Rectangle:
        doc.OutlinePlaced ? segments(doc, picture) : pickedRectangle(doc, picture);
        break;
    case Ellipse:
        centredEllipse(picture, doc.ShapePreviewDxPx, doc.ShapePreviewDyPx);
        break;
    case Circle:
        centredEllipse(picture, doc.ShapePreviewRadiusPx, doc.ShapePreviewRadiusPx);
        break;
    case NoOutline:
        break;
    }
    // The mark goes over the outline.
    centreMark(picture);
}

QString coordinatesText(int x, int y, qint32 sealSizeMm)
{
    auto tenths = [sealSizeMm](int p) {
        // Millimetres are rounded to tenths, halves to even, before formatting.
        return formatNumber(double(roundHalfEven(10 * ptomm(p - EditorCentrePx, sealSizeMm))) / 10);
    };
    const QString first = QStringLiteral("Координаты  X = ") + tenths(x) + QStringLiteral(" мм, ");
    // leftJustified pads the first part to 26 characters without cutting longer text, so "Y ="
    // starts in the same column for typical values.
    return first.leftJustified(26, QLatin1Char(' ')) + QStringLiteral("Y = ") + tenths(y)
           + QStringLiteral(" мм");
}

void trackMouse(SealDocument& doc, int x, int y)
{
    doc.ShapePreviewDxPx = std::abs(x - EditorCentrePx);
    doc.ShapePreviewDyPx = std::abs(y - EditorCentrePx);
    // Clamped to at least 1 for pixel 0 and negative positions.
    doc.ShapePreviewMouseX = std::max(x, 1);
    doc.ShapePreviewMouseY = std::max(y, 1);
    const double distance = std::hypot(double(doc.ShapePreviewDxPx), double(doc.ShapePreviewDyPx));
    // E.g. the mouse at (105, 115) gives distances 30 and 40 and a radius of 50; the result stays
    // within 2 to 75.
    doc.ShapePreviewRadiusPx = qint32(std::clamp<qint64>(roundHalfEven(distance), 2, EditorCentrePx));
}

bool polylineClick(SealDocument& doc, bool rightButton, int x, int y)
{
    if (rightButton) {
        // Right-clicking while drawing drops the segment that follows the mouse; right-clicking
        // while not drawing resumes drawing without adding a segment.
        if (doc.OutlinePointCount > 0 && doc.PolylineDrawing) {
            doc.OutlinePointCount -= 1;
            doc.PolylineRubberBand = false;
        }
        doc.PolylineDrawing = !doc.PolylineDrawing;
        return true;
    }
    // With every segment slot used, the click is refused and nothing changes.
    if (doc.OutlinePointCount >= MaxOutlineSegments)
        return false;
    doc.PolylineDrawing = true;
    if (doc.OutlinePointCount <= 0) {
        doc.PolylineRubberBand = true;
    } else {
        const OutlineSegment& last = doc.OutlinePoints[size_t(doc.OutlinePointCount)];
        // The rubber band is switched on for the first point or after a segment of nonzero length;
        // after a zero-length segment it keeps its value.
        if (last.X1 != last.X2 || last.Y1 != last.Y2)
            doc.PolylineRubberBand = true;
    }
    // A negative count is treated as 0, so the first segment always goes to index 1.
    doc.OutlinePointCount = std::max(doc.OutlinePointCount, 0) + 1;
    OutlineSegment& added = doc.OutlinePoints[size_t(doc.OutlinePointCount)];
    added.X1 = ptomm(x - EditorCentrePx, doc.SealSizeMm);
    added.Y1 = ptomm(y - EditorCentrePx, doc.SealSizeMm);
    return true;
}

int shownSegment(const SealDocument& doc)
{
    const int count = doc.OutlinePointCount;
    // E.g. drawing with 3 segments shows 2, because segment 3 follows the mouse; a finished
    // polyline of 3 shows 3, and one of 1 shows 1.
    const int n = !doc.PolylineDrawing && count > 1 ? count : count - 1;
    return std::max(n, 0);
}

} // namespace tesmo
