#pragma once

#include "canvas/drawn_items.h"
#include "document/seal_document.h"
#include "editing/glyph_record.h"

#include <vector>

namespace tesmo {

// Which noted item each pixel of a checked picture belongs to. Every ring
// line and every character is drawn again alone, the rings first and the
// characters over them, and each pixel it inks (white characters included)
// takes it as owner; a pixel no item inks has none (the centre pictures).
struct InkOwners {
    static constexpr int None = -1;

    int width = 0;
    int height = 0;
    int ringCount = 0;
    std::vector<int> owner; // per pixel: None, a ring's index, or ringCount + a character's index

    int at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return None;
        return owner[size_t(y) * size_t(width) + size_t(x)];
    }
    bool isCharacter(int id) const { return id >= ringCount; }
};

// The owners in a square picture of sizePx pixels; records are those the
// characters were drawn from (glyph_ink.h).
InkOwners inkOwners(const SealDocument& doc, const DrawnItems& items, const std::vector<GlyphRecord>& records,
                    int sizePx);

} // namespace tesmo
