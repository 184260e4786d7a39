#pragma once

#include "document/seal_document.h"
#include "render/render_state.h"

#include <QImage>

namespace tesmo {

// Draws every enabled centre picture slot, slot 1 first.
void putpicture(const SealDocument& doc, RenderState& state, QImage& target);

} // namespace tesmo
