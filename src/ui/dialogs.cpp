/*
 * Each ask function first checks the process-wide responder; when the matching hook is set, it
 * returns that hook's answer and opens no dialog, otherwise it runs the real dialog. File dialogs
 * start in the folder remembered for the filter's file kind and store the chosen file's folder for
 * next time. askPicture goes through askOpenFile, so a responder's openFile also drives it.
 */
#include "dialogs.h"

#include "canvas/picture_mask.h"
#include "font_dialog.h"
#include "message_boxes.h"
#include "picture_reading.h"
#include "user_settings.h"

#include <QColorDialog>
#include <QFileDialog>

namespace tesmo {

namespace {

DialogResponder& currentResponder()
{
    // A function-local static, so there is one responder for the process, created on first use.
    static DialogResponder responder;
    return responder;
}

// Runs a file dialog, which opens in the folder last used for files of its
// kind and remembers the folder of the file chosen.
QString chosenFile(QFileDialog& dialog, const QString& filter, const QString& suffix)
{
    dialog.setDefaultSuffix(suffix);
    // Cancel or an empty selection returns an empty string and leaves the remembered folder
    // unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().first();
    rememberFolderOf(fileKindOf(filter), chosen);
    return chosen;
}

} // namespace

std::optional<Colour> askColour(QWidget* parent, Colour initial)
{
    if (currentResponder().colour)
        return currentResponder().colour(initial);
    const QColor chosen = QColorDialog::getColor(QColor(toQRgb(initial)), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return fromQRgb(chosen.rgb());
}

QString askOpenFile(QWidget* parent, const QString& filter, const QString& suffix)
{
    if (currentResponder().openFile)
        return currentResponder().openFile(filter);
    QFileDialog dialog(parent, QString(), lastFolder(fileKindOf(filter)), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog, filter, suffix);
}

QString askSaveFile(QWidget* parent, const QString& filter, const QString& suffix)
{
    if (currentResponder().saveFile)
        return currentResponder().saveFile(filter);
    QFileDialog dialog(parent, QString(), lastFolder(fileKindOf(filter)), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return chosenFile(dialog, filter, suffix);
}

std::optional<CharAttributes> askFont(QWidget* parent, const CharAttributes& initial)
{
    if (currentResponder().font)
        return currentResponder().font(initial);
    return chooseFont(initial, parent);
}

QImage askPicture(QWidget* parent)
{
    const QString path = askOpenFile(parent, pictureFileFilter());
    if (path.isEmpty())
        return QImage();
    QString error;
    const QImage picture = readPictureWaiting(parent, path, &error);
    // Only a null picture that comes with an error message shows the box; a null picture without a
    // message is returned silently.
    if (picture.isNull() && !error.isEmpty())
        showErrorBox(error);
    return picture;
}

DialogResponder setDialogResponder(DialogResponder responder)
{
    // Copies the old responder before the move so that the caller can put it back later.
    DialogResponder previous = currentResponder();
    currentResponder() = std::move(responder);
    return previous;
}

} // namespace tesmo
