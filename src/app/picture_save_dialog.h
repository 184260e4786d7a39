#pragma once

#include "canvas/progress.h"
#include "document/seal_document.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tesmo {

// "Сохранить рисунок печати": asks for a file in the save dialog and saves
// the working raster in the chosen form (BMP 16 bit, JPEG, PNG, PNG with a
// transparent ground, PDF, TIFF (bilevel for one ink), curves as SVG or
// PDF), recording the seal's true size, mirrored left to right when
// "Зеркально (для клише)" is ticked, the curves without the specks smaller
// than the millimetres in its box (0, the default, keeps all). Tracing the
// curves shows its progress in `progress`. Refused with
// "Создайте печать!" while no raster was created; a failed write is shown
// in the error box. True when the picture was written.
bool saveSealPicture(QWidget* parent, const SealDocument& doc, const QImage& raster,
                     ProgressSink* progress = nullptr);

// The filters of the save dialog, one for each form, in the order above.
QStringList pictureSaveFilters();

// Stands in for the save dialog (tests): given the filters, returns the
// chosen file (empty to cancel), the chosen filter, the mirror box and the
// smallest dot of the curves. An
// empty responder restores the dialog. Returns the previous responder.
struct PictureSaveAnswer {
    QString path;
    QString filter;
    bool mirror = false;
    double minDotMm = 0;
};
using PictureSaveResponder = std::function<PictureSaveAnswer(const QStringList& filters)>;
PictureSaveResponder setPictureSaveResponder(PictureSaveResponder responder);

} // namespace tesmo
