#pragma once

#include "canvas/render_state.h"
#include "cli/outline_argument.h"
#include "document/seal_document.h"
#include "text/outline_text.h"

#include <QImage>
#include <QStringList>

#include <cmath>
#include <functional>

// Helpers for the outline text tests: a document with given texts, the
// layer run alone on a white picture, and where its ink lies.
namespace layout_test {

constexpr int SizePx = 800; // 20 pixels per millimetre on the 40 mm field
constexpr double PxPerMm = SizePx / 40.0;

inline void setOutline(tesmo::SealDocument& doc, const QString& outline)
{
    tesmo::applyOutlineArgument(outline, doc);
}

inline void setTexts(tesmo::SealDocument& doc, const QString& upper, const QString& lower)
{
    doc.UpperText->setPlainText(upper);
    doc.LowerText->setPlainText(lower);
}

struct Layout {
    QImage image;
    tesmo::RenderState state;
};

// The outline text layer alone, starting at the given inset.
inline Layout layOut(const tesmo::SealDocument& doc, double startInset = 1.0)
{
    Layout result;
    result.image = QImage(SizePx, SizePx, QImage::Format_RGB32);
    result.image.fill(Qt::white);
    result.state.TargetSizePx = SizePx;
    result.state.CentreXPx = SizePx / 2;
    result.state.CentreYPx = SizePx / 2;
    result.state.OutlinePointCount = doc.OutlinePointCount;
    result.state.Inset = startInset;
    tesmo::putalllines(doc, result.state, result.image);
    return result;
}

inline bool isInk(QRgb pixel)
{
    return (pixel & 0xFFFFFF) != 0xFFFFFF;
}

// Calls f(x, y, pixel) for every pixel, in mm from the centre, y downward.
inline void forEachPixel(const QImage& picture, const std::function<void(double, double, QRgb)>& f)
{
    // Pictures read from files may come indexed (a PNG with a palette).
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            f((x - image.width() / 2) / PxPerMm, (y - image.height() / 2) / PxPerMm, row[x]);
    }
}

struct InkSpread {
    int count = 0;
    double minRadius = 1e9, maxRadius = -1.0;
    double sumX = 0.0, sumY = 0.0;
    double centreX() const { return sumX / count; }
    double centreY() const { return sumY / count; }
};

inline InkSpread inkSpread(const QImage& image)
{
    InkSpread spread;
    forEachPixel(image, [&](double x, double y, QRgb pixel) {
        if (!isInk(pixel))
            return;
        const double r = std::hypot(x, y);
        ++spread.count;
        spread.minRadius = std::min(spread.minRadius, r);
        spread.maxRadius = std::max(spread.maxRadius, r);
        spread.sumX += x;
        spread.sumY += y;
    });
    return spread;
}

} // namespace layout_test
