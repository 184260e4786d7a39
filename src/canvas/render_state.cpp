#include "render_state.h"

#include <algorithm>
#include <limits>

namespace tesmo {

void RenderState::startProgress(qint64 total)
{
    ProgressTotal = total;
    ProgressDone = 0;
    shownPercent_ = -1;
}

void RenderState::stepProgress(qint64 steps)
{
    // Saturating: an absurd band may count past 64 bits.
    if (__builtin_add_overflow(ProgressDone, steps, &ProgressDone))
        ProgressDone = std::numeric_limits<qint64>::max();
    if (!RenderCreate || Progress == nullptr || ProgressTotal <= 0)
        return;
    // done x 100 div total, kept within 0..100 (and in 128 bits, so that the
    // product of a count near the 64-bit limit cannot overflow).
    const qint64 done = std::clamp(ProgressDone, qint64(0), ProgressTotal);
    const int percent = int(static_cast<__int128>(done) * 100 / ProgressTotal);
    if (percent == shownPercent_)
        return;
    shownPercent_ = percent;
    Progress->showProgress(ProgressPrefix + QString::number(percent) + QStringLiteral("%"));
}

} // namespace tesmo
