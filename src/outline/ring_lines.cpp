#include "ring_lines.h"

namespace tesmo {

void lineit(const SealDocument&, RenderState&, QImage&, const LineitArgs&)
{
    // The ring lines and the picture frame are drawn here.
}

} // namespace tesmo
