/*
 * Asks where and how to save the seal's picture, then writes it. pictureSaveFilters and
 * formatOfFilter both read SaveFilters, so the filter's text is what carries the chosen format
 * from the dialog back to saveSealPicture. askSaveFile either calls the responder set by
 * setPictureSaveResponder or runs Qt's dialog with extra mirror and smallest-dot fields;
 * saveSealPicture checks for a raster, asks, then passes path, format and options to savePicture.
 */
#include "picture_save_dialog.h"

#include "export/picture_export.h"
#include "sheet/sheet_layout.h"
#include "ui/message_boxes.h"
#include "ui/user_settings.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

#include <array>

namespace tesmo {

namespace {

struct SaveFilter {
    const char* filter;
    PictureFormat format;
};

// The order here is the order of the dialog's list, and the first entry is both the dialog's
// starting suffix and the fallback format.
const std::array<SaveFilter, 8> SaveFilters{{
    {"BMP, 16 бит (*.bmp)", PictureFormat::Bmp16},
    {"JPEG (*.jpg)", PictureFormat::Jpeg},
    {"PNG (*.png)", PictureFormat::Png},
    {"PNG, прозрачный фон (*.png)", PictureFormat::TransparentPng},
    {"PDF (*.pdf)", PictureFormat::Pdf},
    {"TIFF чёрно-белый (*.tif)", PictureFormat::Tiff},
    {"SVG, кривые (*.svg)", PictureFormat::SvgCurves},
    {"PDF, кривые (*.pdf)", PictureFormat::PdfCurves},
}};

// A function-local static shared by every caller; while it holds a function, askSaveFile never
// opens the dialog.
PictureSaveResponder& currentPictureSaveResponder()
{
    static PictureSaveResponder responder;
    return responder;
}

// The seal's pictures are saved to a folder of their own, apart from the
// pictures opened for the seal.
const QString SealPictureKind = QStringLiteral("sealPicture");

// Compares whole texts, so an unknown or empty filter gives the first entry's format, Bmp16; "PNG
// (*.png)" gives Png.
PictureFormat formatOfFilter(const QString& filter)
{
    for (const SaveFilter& entry : SaveFilters)
        if (filter == QString::fromUtf8(entry.filter))
            return entry.format;
    return SaveFilters.front().format;
}

PictureSaveAnswer askSaveFile(QWidget* parent)
{
    // A responder's answer is returned as is, and its folder is not remembered.
    if (currentPictureSaveResponder())
        return currentPictureSaveResponder()(pictureSaveFilters());
    QFileDialog dialog(parent, QStringLiteral("Сохранить рисунок печати"), lastFolder(SealPictureKind));
    // Qt's own dialog, which takes the mirror box and the hint below its fields.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(pictureSaveFilters());
    // The dialog adds the extension itself, so that it also asks before
    // replacing the file of the completed name.
    dialog.setDefaultSuffix(suffixOfFormat(SaveFilters.front().format));
    // Keeps the suffix in step with the chosen type, so picking "JPEG (*.jpg)" completes a bare
    // name with the JPEG suffix.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(suffixOfFormat(formatOfFilter(filter)));
    });
    auto* mirror = new QCheckBox(QStringLiteral("Зеркально (для клише)"), &dialog);
    auto* minDotLabel = new QLabel(QStringLiteral("Кривые без точек и дырочек меньше, мм:"), &dialog);
    auto* minDot = new QDoubleSpinBox(&dialog);
    minDot->setObjectName(QStringLiteral("minDotBox"));
    minDot->setRange(0, MaxMinDotMm);
    minDot->setDecimals(2);
    minDot->setSingleStep(0.05);
    minDot->setToolTip(QStringLiteral("0 — обвести все точки, как на рисунке"));
    minDotLabel->setBuddy(minDot);
    auto* hint
        = new QLabel(QStringLiteral("Кривые обводят созданный рисунок печати: самые точные получаются "
                                    "из рисунка, созданного с разрешением 2800 пикселей. TIFF "
                                    "одноцветной печати чёрно-белый: краска любого цвета в нём чёрная."),
                     &dialog);
    hint->setWordWrap(true);
    // The extra fields appear only when the layout is a grid; using rowCount() as the row puts
    // each addition below the existing rows, spanning every column.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        grid->addWidget(mirror, grid->rowCount(), 0, 1, grid->columnCount());
        const int minDotRow = grid->rowCount();
        grid->addWidget(minDotLabel, minDotRow, 0);
        grid->addWidget(minDot, minDotRow, 1);
        grid->addWidget(hint, grid->rowCount(), 0, 1, grid->columnCount());
    }
    // A default answer has an empty path, which saveSealPicture treats as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    rememberFolderOf(SealPictureKind, dialog.selectedFiles().first());
    return {dialog.selectedFiles().first(), dialog.selectedNameFilter(), mirror->isChecked(),
            minDot->value()};
}

} // namespace

QStringList pictureSaveFilters()
{
    QStringList filters;
    for (const SaveFilter& entry : SaveFilters)
        filters << QString::fromUtf8(entry.filter);
    return filters;
}

bool saveSealPicture(QWidget* parent, const SealDocument& doc, const QImage& raster, ProgressSink* progress)
{
    if (!hasWorkingRaster(doc, raster)) {
        showMessage(QStringLiteral("Создайте печать!"));
        return false;
    }
    const PictureSaveAnswer answer = askSaveFile(parent);
    if (answer.path.isEmpty())
        return false;
    // savePicture reports failure as a non-empty text and success as an empty one.
    const SaveTarget target = saveTarget(answer.path, formatOfFilter(answer.filter));
    if (const QString error = savePicture(raster, doc.SealSizeMm, target.format, target.path,
                                          {answer.mirror, progress, answer.minDotMm});
        !error.isEmpty()) {
        showErrorBox(error);
        return false;
    }
    return true;
}

PictureSaveResponder setPictureSaveResponder(PictureSaveResponder responder)
{
    PictureSaveResponder previous = currentPictureSaveResponder();
    currentPictureSaveResponder() = std::move(responder);
    return previous;
}

} // namespace tesmo
