#include "ink_tracing.h"

#include "band_clipping.h"
#include "ink_mask.h"
#include "raster/percent_progress.h"

#include <potracelib.h>

#include <algorithm>
#include <memory>

namespace tesmo {

namespace {

constexpr QRgb WhiteGround = 0x00FFFFFF;
// The steps of the shown percentage that the tracer's fractions are counted in.
constexpr qint64 ProgressSteps = 1000;
// The tracer keeps some 60 bytes for every pixel side along an outline: a
// band of rows is traced at a time whose outlines are this long at most.
constexpr qint64 BandSteps = 60000;
// The rows traced beyond a band's ends, more than the tracer's smoothing
// of an outline reaches along it.
constexpr int BandMarginRows = 8;
// Qt's SVG reader cuts a path of more than about 32,767 elements.
constexpr int MaxPathElements = 30000;

// The colours other than white, in the order they first appear.
std::vector<QRgb> inkColours(const QImage& rgb)
{
    std::vector<QRgb> colours;
    QRgb last = WhiteGround;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = row[x] & 0x00FFFFFF;
            if (colour == WhiteGround || colour == last)
                continue;
            last = colour;
            if (std::find(colours.begin(), colours.end(), colour) == colours.end())
                colours.push_back(colour);
        }
    }
    return colours;
}

// potrace's bitmap of some rows of a mask: rows of machine words, the
// leftmost pixel in the highest bit. Row y of the rows is the tracer's row
// y, so the outlines come out in raster coordinates less the first row.
struct TracerBitmap {
    TracerBitmap(const InkMask& mask, int firstRow, int endRow)
        : wordsPerRow((mask.width + WordBits - 1) / WordBits)
        , words(size_t(wordsPerRow) * size_t(endRow - firstRow))
    {
        bitmap.w = mask.width;
        bitmap.h = endRow - firstRow;
        bitmap.dy = wordsPerRow;
        bitmap.map = words.data();
        for (int y = firstRow; y < endRow; ++y) {
            potrace_word* out = words.data() + size_t(y - firstRow) * size_t(wordsPerRow);
            for (int x = 0; x < mask.width; ++x)
                if (mask.at(x, y))
                    out[x / WordBits] |= HighBit >> (x % WordBits);
        }
    }

    static constexpr int WordBits = int(sizeof(potrace_word)) * 8;
    static constexpr potrace_word HighBit = potrace_word(1) << (WordBits - 1);
    int wordsPerRow;
    std::vector<potrace_word> words;
    potrace_bitmap_t bitmap;
};

QPointF tracerPoint(const potrace_dpoint_t& p)
{
    return QPointF(p.x, p.y);
}

// Adds one closed curve of the tracer to the path.
void addCurve(QPainterPath& path, const potrace_curve_t& curve)
{
    // A closed curve starts where its last segment ends.
    path.moveTo(tracerPoint(curve.c[curve.n - 1][2]));
    for (int i = 0; i < curve.n; ++i) {
        if (curve.tag[i] == POTRACE_CORNER) {
            path.lineTo(tracerPoint(curve.c[i][1]));
            path.lineTo(tracerPoint(curve.c[i][2]));
        } else {
            path.cubicTo(tracerPoint(curve.c[i][0]), tracerPoint(curve.c[i][1]), tracerPoint(curve.c[i][2]));
        }
    }
    path.closeSubpath();
}

// The tracer's tree of outlines from `first` and its siblings down: each
// outline with its holes as a shape, the islands in a hole after it.
void addShapes(const potrace_path_t* first, std::vector<QPainterPath>& shapes)
{
    for (const potrace_path_t* outline = first; outline != nullptr; outline = outline->sibling) {
        QPainterPath shape;
        shape.setFillRule(Qt::OddEvenFill);
        addCurve(shape, outline->curve);
        for (const potrace_path_t* hole = outline->childlist; hole != nullptr; hole = hole->sibling)
            addCurve(shape, hole->curve);
        shapes.push_back(shape);
        for (const potrace_path_t* hole = outline->childlist; hole != nullptr; hole = hole->sibling)
            addShapes(hole->childlist, shapes);
    }
}

void showTracerProgress(double fraction, void* shown)
{
    static_cast<PercentProgress*>(shown)->show(qint64(fraction * ProgressSteps));
}

struct StateDeleter {
    void operator()(potrace_state_t* state) const { potrace_state_free(state); }
};

// Rows first to end (not included), traced together.
struct RowBand {
    int first;
    int end;
};

// The rows in bands whose outlines are at most BandSteps pixel sides long
// (a plain seal's all in one), so that the tracer's memory stays bounded.
std::vector<RowBand> tracingBands(const InkMask& mask)
{
    std::vector<RowBand> bands;
    qint64 steps = 0;
    int first = 0;
    for (int y = 0; y < mask.height; ++y) {
        qint64 rowSteps = 0;
        for (int x = 0; x < mask.width; ++x)
            rowSteps += (mask.at(x, y) != (x > 0 ? mask.at(x - 1, y) : 0))
                        + (mask.at(x, y) != (y > 0 ? mask.at(x, y - 1) : 0));
        if (steps + rowSteps > BandSteps && y > first) {
            bands.push_back({first, y});
            first = y;
            steps = 0;
        }
        steps += rowSteps;
    }
    bands.push_back({first, mask.height});
    return bands;
}

// Traces the band's rows and a margin beyond each end, so that the tracer
// sees how the outlines go on, and adds the shapes cut at the band's ends,
// reaching half a pixel past them to overlap the neighbouring bands'. A
// shape of more path elements than a reader takes is cut into smaller ones.
bool traceBand(const InkMask& mask, RowBand band, potrace_param_t* param, std::vector<QPainterPath>& shapes)
{
    const int first = std::max(0, band.first - BandMarginRows);
    const int end = std::min(mask.height, band.end + BandMarginRows);
    const TracerBitmap bitmap(mask, first, end);
    const std::unique_ptr<potrace_state_t, StateDeleter> state(potrace_trace(param, &bitmap.bitmap));
    if (!state || state->status != POTRACE_STATUS_OK)
        return false;
    std::vector<QPainterPath> traced;
    addShapes(state->plist, traced);
    constexpr double Far = 1e9;
    const double top = band.first == 0 ? -Far : band.first - 0.5;
    const double bottom = band.end == mask.height ? Far : band.end + 0.5;
    for (QPainterPath& shape : traced) {
        shape.translate(0, first);
        const QRectF box = shape.controlPointRect();
        if (box.bottom() < top || box.top() > bottom)
            continue;
        if (box.top() < top || box.bottom() > bottom)
            shape = clipToBand(shape, top, bottom);
        for (QPainterPath& piece : inBandsOfAtMost(shape, MaxPathElements))
            shapes.push_back(std::move(piece));
    }
    return true;
}

} // namespace

std::optional<std::vector<InkOutline>> traceInk(const QImage& raster, const TraceOptions& options,
                                                ProgressSink* progress)
{
    const QImage rgb = raster.convertToFormat(QImage::Format_RGB32);
    const std::vector<QRgb> colours = inkColours(rgb);
    const std::unique_ptr<potrace_param_t, void (*)(potrace_param_t*)> param(potrace_param_default(),
                                                                             potrace_param_free);
    if (!param)
        return std::nullopt;
    // The specks are left out before tracing, or none: a worn seal's are part of its look.
    param->turdsize = 0;
    // Without specks, pieces of ink that touch at a corner are one piece, as
    // they were judged when the specks were sought.
    if (options.minDotPx > 0)
        param->turnpolicy = POTRACE_TURNPOLICY_BLACK;
    PercentProgress shown(progress, QStringLiteral("Кривые: "), ProgressSteps);
    if (progress != nullptr) {
        param->progress.callback = showTracerProgress;
        param->progress.data = &shown;
    }

    // The tracer's first report comes after its first steps.
    shown.show(0);
    std::vector<InkOutline> outlines;
    for (size_t i = 0; i < colours.size(); ++i) {
        InkMask mask
            = inkMask(rgb, colours[i], std::vector<QRgb>(colours.begin() + qsizetype(i) + 1, colours.end()));
        // The bands as the raster gives them, so that leaving specks out changes nothing else.
        const std::vector<RowBand> bands = tracingBands(mask);
        removeSpecks(mask, options.minDotPx);
        InkOutline outline{qRgb(qRed(colours[i]), qGreen(colours[i]), qBlue(colours[i])), {}};
        for (const RowBand band : bands) {
            // Each colour its share of the whole run, each band its rows' share of that.
            param->progress.min = (double(i) + double(band.first) / mask.height) / double(colours.size());
            param->progress.max = (double(i) + double(band.end) / mask.height) / double(colours.size());
            if (!traceBand(mask, band, param.get(), outline.shapes)) {
                shown.clear();
                return std::nullopt;
            }
        }
        outlines.push_back(std::move(outline));
    }
    shown.clear();
    return outlines;
}

} // namespace tesmo
