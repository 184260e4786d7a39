#pragma once

#include "document/seal_document.h"

#include <cmath>
#include <numbers>
#include <vector>

// Outlines for the frame tests, laid out as the document keeps them:
// segments in segments 1..n, clockwise on the screen.
namespace frame_test {

using tesmo::OutlineSegment;

// Corner k at angle 2 pi k / n - pi / 2 and radius r: the top corner first.
inline std::vector<OutlineSegment> regularPolygon(int n, double r)
{
    std::vector<OutlineSegment> segments(size_t(n) + 2);
    auto corner = [&](int k) {
        const double angle = 2 * std::numbers::pi * k / n - std::numbers::pi / 2;
        return std::pair{r * std::cos(angle), r * std::sin(angle)};
    };
    for (int k = 0; k < n; ++k) {
        const auto [x1, y1] = corner(k);
        const auto [x2, y2] = corner(k + 1);
        segments[size_t(k) + 1] = {x1, y1, x2, y2};
    }
    return segments;
}

// The rectangle of half sizes w and h from its top-left corner.
inline std::vector<OutlineSegment> rectangle(double w, double h)
{
    return {{}, {-w, -h, w, -h}, {w, -h, w, h}, {w, h, -w, h}, {-w, h, -w, -h}, {}};
}

inline void setOutline(tesmo::SealDocument& doc, tesmo::OutlineShape kind,
                       const std::vector<OutlineSegment>& segments)
{
    doc.OutlineKind = kind;
    doc.OutlinePointCount = int(segments.size()) - 2;
    for (size_t i = 1; i + 1 < segments.size(); ++i)
        doc.OutlinePoints[i] = segments[i];
}

} // namespace frame_test
