#include "dialogs.h"

#include "canvas/picture_mask.h"
#include "font_dialog.h"
#include "message_boxes.h"

#include <QColorDialog>
#include <QFileDialog>

namespace tesmo {

namespace {

DialogResponder& currentResponder()
{
    static DialogResponder responder;
    return responder;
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
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString askSaveFile(QWidget* parent, const QString& filter, const QString& suffix)
{
    if (currentResponder().saveFile)
        return currentResponder().saveFile(filter);
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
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
    const QImage picture = readPictureFile(path, &error);
    if (picture.isNull())
        showErrorBox(error);
    return picture;
}

DialogResponder setDialogResponder(DialogResponder responder)
{
    DialogResponder previous = currentResponder();
    currentResponder() = std::move(responder);
    return previous;
}

} // namespace tesmo
