#pragma once

#include "document/seal_document.h"

#include <QImage>

#include <functional>

class QPrinter;
class QWidget;

namespace tesmo {

// "Распечатать": after the print dialog, prints the working raster on the
// design's sheet, at its true size, its centre at the placement measured
// from the paper's top-left corner, mirrored left to right when the
// dialog's "Зеркально (для клише)" is ticked. Printing to a PDF file goes
// through the same dialog, which proposes a PDF named after the design's
// file, in its folder (designPath; empty for a new design). Refused with
// "Создайте печать!" while no raster was created.
void printSeal(QWidget* parent, const SealDocument& doc, const QImage& raster, const QString& designPath);

// Stands in for the print dialog (tests): sets up the printer as the user
// would and returns whether to print and whether mirrored. An empty
// responder restores the dialog. Returns the previous responder.
struct PrintAnswer {
    bool print = false;
    bool mirror = false;
};
using PrintDialogResponder = std::function<PrintAnswer(QPrinter& printer)>;
PrintDialogResponder setPrintDialogResponder(PrintDialogResponder responder);

} // namespace tesmo
