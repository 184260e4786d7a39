#include "outline_text.h"

namespace tesmo {

void putalllines(const SealDocument&, RenderState&, QImage&)
{
    // The outline text is laid out here.
}

} // namespace tesmo
