#pragma once

#include "document/numbers.h"
#include "render/renderer.h"

#include <QImage>

#include <cmath>
#include <numbers>

// Rendering only the frame, and reading a rendered picture, for the frame tests.
namespace frame_test {

inline const QRgb White = qRgb(255, 255, 255);
inline const QRgb Black = qRgb(0, 0, 0);

struct FrameRender {
    QImage image;
    double Inset = 0; // as the frame layer left them
    double InsetLimit = 0;
};

// Renders the document with the frame layer alone: the renderer's own frame
// call, while every later layer (the outline line included) is left out.
inline FrameRender renderFrameOnly(const tesmo::SealDocument& doc, int size = 1000, bool create = false,
                                   tesmo::ProgressSink* progress = nullptr)
{
    FrameRender result;
    bool frameDrawn = false;
    tesmo::SealLayers layers;
    layers.lineit = [&](const tesmo::SealDocument& d, tesmo::RenderState& s, QImage& target,
                        const tesmo::LineitArgs& args) {
        if (frameDrawn)
            return;
        frameDrawn = true;
        tesmo::lineit(d, s, target, args);
        result.Inset = s.Inset;
        result.InsetLimit = s.InsetLimit;
    };
    layers.putalllines = layers.putpicture = layers.putcenlines
        = [](const tesmo::SealDocument&, tesmo::RenderState&, QImage&) {};
    result.image = QImage(size, size, QImage::Format_RGB32);
    tesmo::RenderOptions options;
    options.create = create;
    options.progress = progress;
    options.layers = &layers;
    tesmo::preview(doc, result.image, options);
    return result;
}

// The pixel at `radius` pixels from the picture's centre in the direction
// `degrees` (clockwise on the screen from the right).
inline QRgb atRadius(const QImage& image, double radius, double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    const int x = image.width() / 2 + int(tesmo::roundHalfEven(radius * std::cos(angle)));
    const int y = image.height() / 2 + int(tesmo::roundHalfEven(radius * std::sin(angle)));
    return image.pixel(x, y) | 0xFF000000u;
}

// How many runs of ink lie along readings from..to; runs parted by fewer
// than minGap readings without ink count as one (the stepped edges of
// warped cells leave such nicks).
template <typename Reading> int inkRunsAlong(int from, int to, Reading isInk, int minGap = 1)
{
    int runs = 0;
    int gap = minGap;
    for (int i = from; i <= to; ++i) {
        if (!isInk(i)) {
            ++gap;
            continue;
        }
        if (gap >= minGap)
            ++runs;
        gap = 0;
    }
    return runs;
}

// The same around a closed ring of `steps` readings, starting in a gap.
template <typename Reading> int inkRunsAround(int steps, Reading isInk, int minGap = 1)
{
    int start = 0;
    while (start < steps && isInk(start))
        ++start;
    return inkRunsAlong(
        start, start + steps - 1, [&](int i) { return isInk(i % steps); }, minGap);
}

} // namespace frame_test
