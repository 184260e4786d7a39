#include "centre_text.h"

namespace tesmo {

void putcenlines(const SealDocument&, RenderState&, QImage&)
{
    // The centre text is drawn here.
}

} // namespace tesmo
