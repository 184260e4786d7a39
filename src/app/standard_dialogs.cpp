/*
 * Serves picture-file and colour requests from process-wide overrides when they are set, and
 * otherwise from the Qt file and colour dialogs, with a cancel giving an empty optional.
 */
#include "standard_dialogs.h"

#include "outline/picture_mask.h"

#include <QColorDialog>
#include <QFileDialog>

namespace tesmo {

namespace {

DialogOverrides& currentOverrides()
{
    static DialogOverrides overrides;
    return overrides;
}

} // namespace

std::optional<QString> openPictureFile(QWidget* parent)
{
    if (currentOverrides().pictureFile)
        return currentOverrides().pictureFile();
    const QString path = QFileDialog::getOpenFileName(parent, QString(), QString(), pictureFileFilter());
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<Colour> chooseColour(QWidget* parent, Colour initial)
{
    if (currentOverrides().colour)
        return currentOverrides().colour(initial);
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(toQRgb(initial)), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return fromQRgb(chosen.rgb());
}

DialogOverrides setDialogOverrides(DialogOverrides overrides)
{
    // Returning the old overrides lets a caller put them back afterwards, as a test does to
    // restore the real dialogs.
    DialogOverrides previous = currentOverrides();
    currentOverrides() = std::move(overrides);
    return previous;
}

} // namespace tesmo
