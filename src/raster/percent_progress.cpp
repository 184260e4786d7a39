#include "percent_progress.h"

#include "document/numbers.h"

#include <utility>

namespace tesmo {

PercentProgress::PercentProgress(ProgressSink* sink, QString prefix, qint64 total)
    : sink_(sink)
    , prefix_(std::move(prefix))
    , total_(total)
{
}

// E.g. total 400 and done 7 give 7 × 100 div 400 = 1, shown as "1%"; done 5 then also gives 1, so
// nothing is written. Without a sink or a positive total, nothing is shown.
void PercentProgress::show(qint64 done)
{
    if (sink_ == nullptr || total_ <= 0)
        return;
    const qint64 percent = idiv(done * 100, total_);
    if (percent == shown_)
        return;
    shown_ = percent;
    sink_->showProgress(prefix_ + QString::number(percent) + QStringLiteral("%"));
}

void PercentProgress::showEachUpTo(qint64 done)
{
    if (sink_ == nullptr || total_ <= 0)
        return;
    const qint64 percent = idiv(done * 100, total_);
    for (qint64 step = shown_ + 1; step < percent; ++step)
        show(idiv(step * total_ + 99, 100)); // the first count that shows `step`
    show(done);
}

void PercentProgress::clear()
{
    if (sink_ != nullptr)
        sink_->showProgress(QString());
}

} // namespace tesmo
