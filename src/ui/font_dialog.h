#pragma once

#include "editing/char_attributes.h"

#include <optional>

class QWidget;

namespace tesmo {

// FontDialog1, "Шрифт": face, style and size (no size limits), underline and
// strike-out, colour and character set, preset from `initial`. Gives the
// choice, or nothing when the user cancels.
std::optional<CharAttributes> chooseFont(const CharAttributes& initial, QWidget* parent);

} // namespace tesmo
