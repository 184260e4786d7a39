#pragma once

#include <QPointF>
#include <QSizeF>

#include <vector>

namespace tesmo {

// The dies of a sheet laid out at true size, in millimetres from the
// paper's top-left corner: row by row from the left, each die with a band
// under it for its name, `gap` between dies and between rows, and a margin
// that printers leave white round the paper. A die that ends a row too
// wide goes to the next row, a row too low to the next page.
constexpr double DieSheetMarginMm = 5;
constexpr double DieNameBandMm = 3;

struct DiePlace {
    int page = 0;     // from 0
    QPointF topLeft;  // the die's top-left corner, mm
};

// The place of each die, whose square sides are `sidesMm`, in their order;
// empty when a die does not fit on the paper at all.
std::vector<DiePlace> layDies(const std::vector<double>& sidesMm, QSizeF paperMm, double gapMm);

// Whether a die of `sideMm` fits on an empty page.
bool dieFits(double sideMm, QSizeF paperMm);

} // namespace tesmo
