/*
 * Renders a seal document into an image by running the layers in a fixed order: the frame through
 * lineit, then putalllines, the inner outline line through lineit again, then putpicture and
 * putcenlines. All of them share one RenderState. getradius first fills its InnerRadiusMm from the
 * outline. preview then moves Inset inward by the outline line's thickness and runs each later
 * layer only while Inset stays below InsetLimit. preview refuses when the outline is not ready or
 * a preview target is hidden; otherwise it clears the target to white first. The notices of the
 * outline's size and of the layers are joined into the report.
 */
#include "renderer.h"

#include "canvas/canvas.h"
#include "centre/centre_pictures.h"
#include "centre/centre_text.h"
#include "document/numbers.h"
#include "geometry/outline_shapes.h"
#include "text/outline_text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tesmo {

const SealLayers& SealLayers::standard()
{
    // The standard layers are built once, on the first call, and the same object is returned to
    // every caller.
    static const SealLayers layers{tesmo::lineit, tesmo::putalllines, tesmo::putpicture, tesmo::putcenlines};
    return layers;
}

bool outlineReady(const SealDocument& doc)
{
    // Kinds after Polyline in the enumeration need placing before they can be drawn.
    if (!doc.OutlinePlaced && doc.OutlineKind > Polyline)
        return false;
    // While a polyline is being drawn with one point, its only segment is the one following the
    // mouse.
    if (doc.OutlineKind == Polyline
        && (doc.OutlinePointCount == 0 || (doc.PolylineDrawing && doc.OutlinePointCount == 1)))
        return false;
    return true;
}

namespace {

// Up to this many samples of a segment are visited one by one; a longer
// segment, which no picture can show, is sampled only where it matters.
constexpr double MaxVisitedSamples = 1e6;

} // namespace

void getradius(const SealDocument& doc, RenderState& state)
{
    switch (doc.OutlineKind) {
    case Ellipse:
        state.InnerRadiusMm = std::min(doc.OutlineHalfWidthMm, doc.OutlineHalfHeightMm);
        return;
    case Circle:
        state.InnerRadiusMm = doc.OutlineRadiusMm;
        return;
    case Polyline:
    case RegularPolygon:
    case Rectangle:
        break;
    default:
        return;
    }

    constexpr double StepMm = 0.01;
    double nearestSquared = -1.0;
    // Segments are read from slot 1 up to the drawn count, so the segment still following the
    // mouse is never measured.
    for (int i = 1; i <= state.OutlinePointCount; ++i) {
        const OutlineSegment& s = doc.OutlinePoints[size_t(i)];
        const double length = std::hypot(s.X2 - s.X1, s.Y2 - s.Y1);
        if (length == 0.0)
            continue; // a repeated point adds no sample of its own
        auto sample = [&](double t) {
            const double x = s.X1 + (s.X2 - s.X1) * t / length;
            const double y = s.Y1 + (s.Y2 - s.Y1) * t / length;
            const double squared = x * x + y * y;
            if (nearestSquared == -1.0 || squared < nearestSquared)
                nearestSquared = squared;
        };
        // Samples 0.01 mm apart, the first 0.01 mm after the start; the end
        // point itself is left to the next segment.
        if (length <= MaxVisitedSamples * StepMm) {
            // A segment 0.035 mm long is sampled at 0.01, 0.02 and 0.03 mm.
            double t = 0.0;
            do {
                t += StepMm;
                sample(t);
            } while (t + StepMm < length);
            continue;
        }
        // A segment typed absurdly long: only the samples beside the point
        // nearest the centre can be the nearest, so those alone are taken.
        const double lastSample = std::max(std::ceil(length / StepMm) - 1, 1.0);
        // The code takes nearestToCentre's value as a share of the length, and scaling by length
        // over the step turns it into a sample number; the clamp keeps it and its neighbours
        // between sample 1 and the last one.
        const double nearest = std::round(nearestToCentre(s) * length / StepMm);
        for (double offset : {-1.0, 0.0, 1.0})
            sample(std::clamp(nearest + offset, 1.0, lastSample) * StepMm);
    }
    // When every segment has zero length, nothing was sampled and the radius keeps its earlier
    // value.
    if (nearestSquared >= 0.0)
        state.InnerRadiusMm = std::sqrt(nearestSquared);
}

LineitArgs frameArgs(const SealDocument& doc)
{
    LineitArgs frame;
    frame.framePicture = &doc.FramePicture;
    frame.pictureCount = doc.FramePictureSettings.Count;
    // A frame made of pictures takes the thickness from the picture settings; a line frame takes
    // the first line's thickness.
    frame.thickness1 = doc.FrameFromPictures ? doc.FramePictureSettings.ThicknessMm : doc.FrameLine1Mm;
    frame.thickness2 = doc.FrameLine2Mm;
    frame.inset = 0.0;
    frame.interval = doc.FrameGapMm;
    frame.colour = doc.FrameColour;
    frame.fromPictures = doc.FrameFromPictures;
    frame.settings = &doc.FramePictureSettings;
    return frame;
}

LineitArgs outlineLineArgs(const SealDocument& doc, double inset)
{
    LineitArgs outlineLine;
    outlineLine.framePicture = &doc.FramePicture;
    outlineLine.pictureCount = doc.FramePictureSettings.Count;
    outlineLine.thickness1 = doc.OutlineLineThicknessMm;
    outlineLine.inset = inset;
    // The outline line is drawn in the colour of centre slot 1.
    outlineLine.colour = doc.picture(1).PictureColour;
    outlineLine.settings = &doc.FramePictureSettings;
    outlineLine.role = RingRole::OutlineLine;
    return outlineLine;
}

QString outlineOffThePicture(const SealDocument& doc)
{
    double halfWidth = 0;
    double halfHeight = 0;
    // A polyline leaves both halves at zero, so it is never reported as too large.
    if (doc.OutlineKind == Circle || doc.OutlineKind == RegularPolygon) {
        halfWidth = halfHeight = doc.OutlineRadiusMm;
    } else if (doc.OutlineKind == Ellipse || doc.OutlineKind == Rectangle) {
        halfWidth = doc.OutlineHalfWidthMm;
        halfHeight = doc.OutlineHalfHeightMm;
    }
    const double halfSide = doc.SealSizeMm / 2.0;
    if (halfWidth <= halfSide && halfHeight <= halfSide)
        return QString();
    return QStringLiteral("Контур %1 × %2 мм больше рисунка печати (%3 мм): его край не виден")
        .arg(formatNumber(2 * halfWidth), formatNumber(2 * halfHeight))
        .arg(doc.SealSizeMm);
}

qint32 drawnSegmentCount(const SealDocument& doc)
{
    // The segment that follows the mouse is the last one, so it is dropped from the count.
    return doc.OutlinePointCount - (doc.PolylineRubberBand ? 1 : 0);
}

RenderReport preview(const SealDocument& doc, QImage& target, const RenderOptions& options)
{
    RenderReport report;
    if (!outlineReady(doc))
        return report;
    if (!options.create && !options.targetVisible)
        return report;
    const SealLayers& layers = options.layers != nullptr ? *options.layers : SealLayers::standard();

    // Converting ensures the layers always draw into 32 bits a pixel, whatever image the caller
    // passed.
    if (target.format() != QImage::Format_RGB32)
        target = std::move(target).convertToFormat(QImage::Format_RGB32);
    canvas::clearWhite(target);
    report.result = RenderResult::Drawn;

    const bool elliptic = doc.OutlineKind == Ellipse || doc.OutlineKind == Circle;
    // A polygonal outline without segments leaves a white target reported as drawn, with no layer
    // run.
    if (doc.OutlinePointCount == 0 && !elliptic)
        return report;

    RenderState state;
    state.Progress = options.progress;
    state.Drawn = options.drawn;
    state.OutlinePointCount = drawnSegmentCount(doc);
    state.CentreXPx = target.width() / 2;
    state.CentreYPx = target.height() / 2;
    state.TargetSizePx = std::min(target.width(), target.height());
    state.RenderCreate = options.create;
    // The radius is found before any layer runs, since the layers receive the state it fills.
    getradius(doc, state);

    state.ProgressPrefix = QStringLiteral("Наложение рамки: ");
    layers.lineit(doc, state, target, frameArgs(doc));

    layers.putalllines(doc, state, target);

    state.ProgressPrefix = QStringLiteral("Наложение линии обвода: ");
    if (state.Inset < state.InsetLimit)
        layers.lineit(doc, state, target, outlineLineArgs(doc, state.Inset));
    // Inset moves inward by the line's thickness whether or not the line was drawn.
    state.Inset -= doc.OutlineLineThicknessMm;

    state.ProgressPrefix = QStringLiteral("Наложение центральных рисунков: ");
    if (state.Inset < state.InsetLimit)
        layers.putpicture(doc, state, target);
    // The limit is checked again before putcenlines, since putpicture receives the state and may
    // move it.
    if (state.Inset < state.InsetLimit)
        layers.putcenlines(doc, state, target);

    QStringList notices;
    if (const QString off = outlineOffThePicture(doc); !off.isEmpty())
        notices << off;
    if (!state.Notice.isEmpty())
        notices << state.Notice;
    report.notice = notices.join(QStringLiteral("; "));
    if (state.Progress != nullptr)
        state.Progress->showProgress(report.notice);
    report.finalInset = state.Inset;
    return report;
}

} // namespace tesmo
