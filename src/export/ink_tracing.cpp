#include "ink_tracing.h"

#include "raster/percent_progress.h"

#include <potracelib.h>

#include <algorithm>
#include <memory>

namespace tesmo {

namespace {

constexpr QRgb WhiteGround = 0x00FFFFFF;
// The steps of the shown percentage that the tracer's fractions are counted in.
constexpr qint64 ProgressSteps = 1000;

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

// potrace's bitmap: rows of machine words, the leftmost pixel in the highest
// bit. Row y of the raster is the tracer's row y, so the outlines come out
// in raster coordinates.
struct TracerBitmap {
    explicit TracerBitmap(QSize size)
        : wordsPerRow((size.width() + WordBits - 1) / WordBits)
        , words(size_t(wordsPerRow) * size_t(size.height()))
    {
        bitmap.w = size.width();
        bitmap.h = size.height();
        bitmap.dy = wordsPerRow;
        bitmap.map = words.data();
    }

    // Sets the pixels of one colour, clears the rest.
    void select(const QImage& rgb, QRgb colour)
    {
        std::fill(words.begin(), words.end(), potrace_word(0));
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            potrace_word* out = words.data() + size_t(y) * size_t(wordsPerRow);
            for (int x = 0; x < rgb.width(); ++x)
                if ((row[x] & 0x00FFFFFF) == colour)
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

struct ParamDeleter {
    void operator()(potrace_param_t* param) const { potrace_param_free(param); }
};
struct StateDeleter {
    void operator()(potrace_state_t* state) const { potrace_state_free(state); }
};

} // namespace

std::optional<std::vector<InkOutline>> traceInk(const QImage& raster, ProgressSink* progress)
{
    const QImage rgb = raster.convertToFormat(QImage::Format_RGB32);
    const std::vector<QRgb> colours = inkColours(rgb);
    const std::unique_ptr<potrace_param_t, ParamDeleter> param(potrace_param_default());
    if (!param)
        return std::nullopt;
    // A worn seal's specks are part of its look: none is dropped as noise.
    param->turdsize = 0;
    PercentProgress shown(progress, QStringLiteral("Кривые: "), ProgressSteps);
    if (progress != nullptr) {
        param->progress.callback = showTracerProgress;
        param->progress.data = &shown;
    }

    // The tracer's first report comes after its first steps.
    shown.show(0);
    std::vector<InkOutline> outlines;
    TracerBitmap bitmap(rgb.size());
    for (size_t i = 0; i < colours.size(); ++i) {
        // Each colour its share of the whole run.
        param->progress.min = double(i) / double(colours.size());
        param->progress.max = double(i + 1) / double(colours.size());
        bitmap.select(rgb, colours[i]);
        const std::unique_ptr<potrace_state_t, StateDeleter> state(
            potrace_trace(param.get(), &bitmap.bitmap));
        if (!state || state->status != POTRACE_STATUS_OK) {
            shown.clear();
            return std::nullopt;
        }
        InkOutline outline{qRgb(qRed(colours[i]), qGreen(colours[i]), qBlue(colours[i])), {}};
        addShapes(state->plist, outline.shapes);
        outlines.push_back(std::move(outline));
    }
    shown.clear();
    return outlines;
}

} // namespace tesmo
