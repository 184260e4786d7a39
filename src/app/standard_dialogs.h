#pragma once

#include "document/colour.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tesmo {

// The open-picture and colour dialogs of the pages. Tests replace them, as
// they replace the message boxes, so that no modal dialog blocks.

// Asks for a picture file (filter pictureFileFilter()); nothing if cancelled.
std::optional<QString> openPictureFile(QWidget* parent);

// Asks for a colour, starting at `initial`; nothing if cancelled.
std::optional<Colour> chooseColour(QWidget* parent, Colour initial);

struct DialogOverrides {
    std::function<std::optional<QString>()> pictureFile;
    std::function<std::optional<Colour>(Colour initial)> colour;
};

// Replaces the dialogs (empty members restore them); returns the previous overrides.
DialogOverrides setDialogOverrides(DialogOverrides overrides);

} // namespace tesmo
