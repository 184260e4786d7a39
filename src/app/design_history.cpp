#include "design_history.h"

#include <set>
#include <utility>

namespace tesmo {

namespace {

// Takes the last of `steps` as the current state, the current one going to
// the end of `opposite`: an undo with the steps before, a redo with those
// undone. Nothing when there is no step to take.
template<typename Steps, typename Opposite>
std::optional<DesignSnapshot> takeStep(Steps& steps, Opposite& opposite, DesignSnapshot& current)
{
    if (steps.empty())
        return std::nullopt;
    opposite.push_back(std::exchange(current, std::move(steps.back())));
    steps.pop_back();
    return current;
}

} // namespace

void DesignHistory::reset(DesignSnapshot current)
{
    undone_.clear();
    redone_.clear();
    current_ = std::move(current);
}

bool DesignHistory::record(DesignSnapshot next)
{
    if (next == current_)
        return false;
    undone_.push_back(std::exchange(current_, std::move(next)));
    redone_.clear();
    dropOldSteps();
    return true;
}

std::optional<DesignSnapshot> DesignHistory::undo()
{
    return takeStep(undone_, redone_, current_);
}

std::optional<DesignSnapshot> DesignHistory::redo()
{
    return takeStep(redone_, undone_, current_);
}

qint64 DesignHistory::heldBytes() const
{
    qint64 bytes = 0;
    std::set<qint64> pictures; // a picture's cache key names its shared pixels
    auto add = [&](const DesignSnapshot& state) {
        bytes += state.parameters.size();
        if (pictures.insert(state.framePicture.cacheKey()).second)
            bytes += state.framePicture.sizeInBytes();
    };
    for (const DesignSnapshot& state : undone_)
        add(state);
    for (const DesignSnapshot& state : redone_)
        add(state);
    add(current_);
    return bytes;
}

void DesignHistory::dropOldSteps()
{
    while (!undone_.empty() && (undone_.size() > size_t(MaxSteps) || heldBytes() > MaxBytes))
        undone_.pop_front();
}

} // namespace tesmo
