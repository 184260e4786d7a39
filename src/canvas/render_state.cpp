#include "render_state.h"

namespace tesmo {

void RenderState::startProgress(qint32 total)
{
    ProgressTotal = total;
    ProgressDone = 0;
    shownPercent_ = -1;
}

void RenderState::stepProgress(qint32 steps)
{
    ProgressDone += steps;
    if (!RenderCreate || Progress == nullptr || ProgressTotal == 0)
        return;
    const int percent = int((qint64(ProgressDone) * 100) / ProgressTotal);
    if (percent == shownPercent_)
        return;
    shownPercent_ = percent;
    Progress->showProgress(ProgressPrefix + QString::number(percent) + QStringLiteral("%"));
}

} // namespace tesmo
