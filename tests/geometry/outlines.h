#pragma once

#include "document/seal_document.h"
#include "geometry/outline_shapes.h"

#include <vector>

// Outlines for the frame tests, laid out as the document keeps them:
// segments in list 1..n, slot 0 and slot n + 1 free.
namespace frame_test {

using tesmo::OutlineSegment;

template <typename Segments> std::vector<OutlineSegment> slotted(const Segments& segments)
{
    std::vector<OutlineSegment> list{{}};
    list.insert(list.end(), segments.begin(), segments.end());
    list.push_back({});
    return list;
}

// The regular polygon from its top corner, clockwise on the screen.
inline std::vector<OutlineSegment> polygonSlots(int corners, double radius)
{
    return slotted(tesmo::regularPolygon(corners, radius));
}

// The rectangle of half sizes w and h from its top-left corner.
inline std::vector<OutlineSegment> rectangleSlots(double w, double h)
{
    return slotted(tesmo::rectangleSegments(w, h));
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
