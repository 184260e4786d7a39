#pragma once

#include "document/colour.h"
#include "editing/char_attributes.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tesmo {

// The colour and open-file dialogs of the designer. Tests answer them through
// a responder, so that no modal dialog blocks.
std::optional<Colour> askColour(QWidget* parent, Colour initial); // nothing on cancel
// The open dialog takes an existing file; with a suffix, a name typed
// without one is looked for with it, as the save dialog writes it. Empty
// on cancel.
QString askOpenFile(QWidget* parent, const QString& filter, const QString& suffix = QString());
// The save dialog adds `suffix` to a name without one, so that it asks
// before overwriting the file that will really be written; empty on cancel.
QString askSaveFile(QWidget* parent, const QString& filter, const QString& suffix);

// The font dialog "Шрифт" (font_dialog.h); nothing on cancel.
std::optional<CharAttributes> askFont(QWidget* parent, const CharAttributes& initial);

// The open-picture dialog (filter pictureFileFilter()) and the chosen file's
// picture, read as readPictureWaiting reads it; a null picture when the
// dialog or the reading is cancelled or the file cannot be read, in which
// case the error box has said why.
QImage askPicture(QWidget* parent);

struct DialogResponder {
    std::function<std::optional<Colour>(Colour initial)> colour;
    std::function<QString(const QString& filter)> openFile;
    std::function<QString(const QString& filter)> saveFile;
    std::function<std::optional<CharAttributes>(const CharAttributes& initial)> font;
};

// Replaces the dialogs by a responder (tests); an empty one restores the
// dialogs. Returns the previous responder.
DialogResponder setDialogResponder(DialogResponder responder);

} // namespace tesmo
