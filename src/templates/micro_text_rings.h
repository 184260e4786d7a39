#pragma once

#include "document/seal_document.h"

namespace tesmo {

// Characters whose cells are lower than this (in mm, as drawn) are
// micro-text: no readable text of a seal is set below 1.5 mm.
inline constexpr double MicroTextCellLimitMm = 1.5;

// True when line k (1..50) of the outline text has characters, all of them
// micro-text, and they are in the upper text alone: a ring of micro-text.
bool isMicroTextRing(const SealDocument& doc, int k);

// Closes every micro-text ring of a round design whose texts are spread
// round the whole ring ("Распределять" on): the line's text is taken as one
// repeat and written as many whole times as fit along its path, so that the
// repeats, spread evenly, meet at the seam as they meet each other. Each
// repeat keeps the formats of the first. The characters land on the path's
// samples and on whole pixels of the design's raster, so where the unit ends
// with a space, the last repeat's final space is narrowed or widened and the
// count may be one fewer, to bring the seam within a pixel or so of the gaps
// between the other repeats. Returns the repeat count of each ring closed,
// by line.
std::vector<std::pair<int, int>> closeMicroTextRings(SealDocument& doc);

} // namespace tesmo
