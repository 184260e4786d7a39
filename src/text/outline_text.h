#pragma once

#include "document/seal_document.h"
#include "render/render_state.h"

#include <QImage>

namespace tesmo {

// Lays the upper and lower text of every line along the outline, inward
// from state.Inset, and stops at the first line that passes state.InsetLimit.
void putalllines(const SealDocument& doc, RenderState& state, QImage& target);

} // namespace tesmo
