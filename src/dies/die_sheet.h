#pragma once

#include "die_layout.h"
#include "export/ink_tracing.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <vector>

namespace tesmo {

// One design traced for the sheet of dies.
struct SheetDie {
    std::vector<InkOutline> outlines; // in raster pixels
    int rasterPx = 0;                 // the square raster's side
    double sideMm = 0;                // the seal's size, which the raster covers
    QString name;                     // shown under the die
};

// How the sheet is drawn.
struct DieSheetOptions {
    QSizeF paperMm;
    double gapMm = 3;
    bool mirror = false; // each die mirrored left to right in its place, the names readable
    bool cut = false;    // a red hairline square round each die, for the knife
};

// The dies, in their order and at the places layDies gave them, as a PDF
// file of as many pages as the places use, or as an SVG file of one page
// (every place on page 0): each die's ink filled in its colours, its name
// under it in small letters drawn as outlines (no font in the file).
QByteArray dieSheetPdf(const std::vector<const SheetDie*>& dies, const std::vector<DiePlace>& places,
                       const DieSheetOptions& options);
QByteArray dieSheetSvg(const std::vector<const SheetDie*>& dies, const std::vector<DiePlace>& places,
                       const DieSheetOptions& options);

} // namespace tesmo
