#include "centre_pictures.h"

namespace tesmo {

void putpicture(const SealDocument&, RenderState&, QImage&)
{
    // The centre pictures are drawn here.
}

} // namespace tesmo
