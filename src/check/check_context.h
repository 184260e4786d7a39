#pragma once

#include "bit_mask.h"
#include "check_rules.h"
#include "document/seal_document.h"
#include "editing/glyph_record.h"
#include "finding.h"
#include "ink_owners.h"
#include "pixel_scale.h"

#include <QPointF>

#include <optional>
#include <vector>

// What the maker's rules and the standard's clauses share, within the
// design check.

namespace tesmo {

// What one check works with.
struct CheckContext {
    const CheckRules& rules;
    const DrawnItems& items;
    const std::vector<GlyphRecord>& records;
    const InkOwners& owners;
    PixelScale scale;
    bool negative = false; // the drawn parts are white on ink
    std::vector<double> letterHeightsMm; // per character: its capital's height; 0 for no letter
    std::vector<bool> microText; // per character: of a line of micro-text (none under the maker's rules)
};

// Under ГОСТ Р 51511: a circle of the allowed diameter.
void checkOutline(const SealDocument& doc, const CheckRules& rules, std::vector<Finding>& findings);

// A pixel of a ring, to mark it by: the first met going down the middle
// column (across the top of every ring of an oval), else anywhere.
std::optional<QPointF> ringPixel(const InkOwners& owners, int ring);

// The middle of a character's cell in the picture.
QPointF cellMiddle(const DrawnCharacter& c);

// Letters and digits high enough, but for micro-text, which has figures of its own.
void checkLetterHeights(const CheckContext& check, std::vector<Finding>& findings);

// The strokes of the characters drawn in ink, thick enough, but for
// micro-text's.
void checkStrokes(const CheckContext& check, const BitMask& ink, std::vector<Finding>& findings);

} // namespace tesmo
