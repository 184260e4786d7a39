#pragma once

#include "document/seal_document.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tesmo {

// "Сохранить рисунок печати": asks for a file in the save dialog and saves
// the working raster in the chosen form (BMP 16 bit, JPEG, PNG, PNG with a
// transparent ground, PDF, TIFF of 1 bit a pixel), recording the seal's true
// size. Refused with
// "Создайте печать!" while no raster was created; a failed write is shown
// in the error box.
void saveSealPicture(QWidget* parent, const SealDocument& doc, const QImage& raster);

// The filters of the save dialog, one for each form, in the order above.
QStringList pictureSaveFilters();

// Stands in for the save dialog (tests): given the filters, returns the
// chosen file (empty to cancel) and the chosen filter. An empty responder
// restores the dialog. Returns the previous responder.
struct PictureSaveAnswer {
    QString path;
    QString filter;
};
using PictureSaveResponder = std::function<PictureSaveAnswer(const QStringList& filters)>;
PictureSaveResponder setPictureSaveResponder(PictureSaveResponder responder);

} // namespace tesmo
