/*
 * Places square dies on pages at true size. dieFits tests one die against an empty page inside the
 * margins. layDies walks the sides in order with a running cursor, wrapping to a new row past the
 * right margin and to a new page past the bottom.
 */
#include "die_layout.h"

namespace tesmo {

bool dieFits(double sideMm, QSizeF paperMm)
{
    return sideMm <= paperMm.width() - 2 * DieSheetMarginMm
           && sideMm + DieNameBandMm <= paperMm.height() - 2 * DieSheetMarginMm;
}

std::vector<DiePlace> layDies(const std::vector<double>& sidesMm, QSizeF paperMm, double gapMm)
{
    const double right = paperMm.width() - DieSheetMarginMm;
    const double bottom = paperMm.height() - DieSheetMarginMm;
    std::vector<DiePlace> places;
    int page = 0;
    double x = DieSheetMarginMm;
    double y = DieSheetMarginMm;
    double rowHeight = 0; // the tallest die of the row with its name band
    for (const double side : sidesMm) {
        // One die too large for any page voids the whole layout.
        if (!dieFits(side, paperMm))
            return {};
        // Example: on 210 mm paper (right edge 205) with a 3 mm gap, a 100 mm die sits at x 5,
        // moving x to 108. The next one would end at 208, so it wraps to a new row. The first die
        // of a row never wraps again.
        if (x > DieSheetMarginMm && x + side > right) {
            x = DieSheetMarginMm;
            y += rowHeight + gapMm;
            rowHeight = 0;
        }
        if (y > DieSheetMarginMm && y + side + DieNameBandMm > bottom) {
            ++page;
            x = y = DieSheetMarginMm;
            rowHeight = 0;
        }
        places.push_back({page, QPointF(x, y)});
        x += side + gapMm;
        rowHeight = std::max(rowHeight, side + DieNameBandMm);
    }
    return places;
}

} // namespace tesmo
