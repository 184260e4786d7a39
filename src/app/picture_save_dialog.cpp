#include "picture_save_dialog.h"

#include "export/picture_export.h"
#include "sheet/sheet_layout.h"
#include "ui/message_boxes.h"

#include <QFileDialog>

#include <array>

namespace tesmo {

namespace {

struct SaveFilter {
    const char* filter;
    PictureFormat format;
};

const std::array<SaveFilter, 6> SaveFilters{{
    {"Bitmap 16 bit (*.bmp)", PictureFormat::Bmp16},
    {"JPEG (*.jpg)", PictureFormat::Jpeg},
    {"PNG (*.png)", PictureFormat::Png},
    {"PNG, прозрачный фон (*.png)", PictureFormat::TransparentPng},
    {"PDF (*.pdf)", PictureFormat::Pdf},
    {"TIFF 1 бит (*.tif)", PictureFormat::Tiff},
}};

PictureSaveResponder& currentResponder()
{
    static PictureSaveResponder responder;
    return responder;
}

PictureFormat formatOfFilter(const QString& filter)
{
    for (const SaveFilter& entry : SaveFilters)
        if (filter == QString::fromUtf8(entry.filter))
            return entry.format;
    return SaveFilters.front().format;
}

PictureSaveAnswer askSaveFile(QWidget* parent)
{
    if (currentResponder())
        return currentResponder()(pictureSaveFilters());
    QFileDialog dialog(parent, QStringLiteral("Сохранить рисунок печати"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(pictureSaveFilters());
    // The dialog adds the extension itself, so that it also asks before
    // replacing the file of the completed name.
    dialog.setDefaultSuffix(suffixOfFormat(SaveFilters.front().format));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(suffixOfFormat(formatOfFilter(filter)));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().first(), dialog.selectedNameFilter()};
}

} // namespace

QStringList pictureSaveFilters()
{
    QStringList filters;
    for (const SaveFilter& entry : SaveFilters)
        filters << QString::fromUtf8(entry.filter);
    return filters;
}

void saveSealPicture(QWidget* parent, const SealDocument& doc, const QImage& raster)
{
    if (!hasWorkingRaster(doc, raster)) {
        showMessage(QStringLiteral("Создайте печать!"));
        return;
    }
    const PictureSaveAnswer answer = askSaveFile(parent);
    if (answer.path.isEmpty())
        return;
    const SaveTarget target = saveTarget(answer.path, formatOfFilter(answer.filter));
    if (const QString error = savePicture(raster, doc.SealSizeMm, target.format, target.path);
        !error.isEmpty())
        showErrorBox(error);
}

PictureSaveResponder setPictureSaveResponder(PictureSaveResponder responder)
{
    PictureSaveResponder previous = currentResponder();
    currentResponder() = std::move(responder);
    return previous;
}

} // namespace tesmo
