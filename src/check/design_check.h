#pragma once

#include "check_rules.h"
#include "document/seal_document.h"
#include "finding.h"

#include <QImage>

#include <functional>
#include <vector>

namespace tesmo {

// The side of the picture a seal is checked in: the largest raster the
// program makes, 0.014 mm a pixel for the default seal size of 40 mm, fine
// enough to tell 0.05 mm apart.
constexpr int CheckSizePx = 2800;

// What is done to the drawn seal before it is made (negative, fill, wear),
// for the check to judge the seal as it will be made. The steps keep every
// part in its place: a turn, which changes no width, is left to the saving.
struct CheckFinishing {
    std::function<void(QImage&)> apply; // none: the seal as drawn
    bool negative = false;              // the ink and the white swapped: the drawn parts are white
};

// What a check found.
struct DesignCheck {
    bool drawn = false;            // false: the outline is not set, and nothing was checked
    QImage picture;                // the seal as checked, CheckSizePx square, finished
    std::vector<Finding> findings; // none: the seal passes
};

// Checks a design against the rules without changing it: the outline and
// the ring lines from the design's own figures; the letters' heights, their
// strokes and the white gaps (the maker's rules), the micro-text and the
// halftone's screen (the standard's) from the seal rendered at sizePx, each
// mapped back to the line and character (or ring line) that drew it. Under
// the standard the findings come in the order of its clauses. A negative's
// drawn parts are white: its lines, strokes and dots are judged by the
// negative's own figures, and its gaps are ink.
DesignCheck checkDesign(const SealDocument& doc, const CheckRules& rules, int sizePx = CheckSizePx,
                        const CheckFinishing& finishing = {});

} // namespace tesmo
