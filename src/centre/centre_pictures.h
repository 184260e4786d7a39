#pragma once

#include "canvas/render_state.h"
#include "document/seal_document.h"

#include <QImage>

namespace tesmo {

// Draws every enabled centre picture slot, slot 1 first, centred on the seal
// and moved by the slot's offsets. In a create render it shows the share of
// slots drawn as progress.
void putpicture(const SealDocument& doc, RenderState& state, QImage& target);

} // namespace tesmo
