#pragma once

#include "document/seal_document.h"
#include "render/render_state.h"

#include <QImage>

namespace tesmo {

// Draws the centre text block, centred on the seal.
void putcenlines(const SealDocument& doc, RenderState& state, QImage& target);

} // namespace tesmo
