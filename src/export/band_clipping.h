#pragma once

#include <QPainterPath>

#include <vector>

namespace tesmo {

// The part of a filled shape (closed outlines of lines and cubic curves)
// between two heights, top <= y <= bottom: each outline is cut where it
// crosses either line and its stretches beyond are laid along the line, so
// that every point between the lines keeps its winding number, and the
// shape draws the same there by either fill rule. An outline wholly
// outside is left out.
QPainterPath clipToBand(const QPainterPath& shape, double top, double bottom);

// The shape as pieces of at most maxElements path elements each, cut into
// bands at whole pixel rows. Neighbouring pieces overlap by a pixel, so
// that no reader's smoothing shows a seam where they meet; being of one
// colour, they draw the shape.
std::vector<QPainterPath> inBandsOfAtMost(const QPainterPath& shape, int maxElements);

} // namespace tesmo
