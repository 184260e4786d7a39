#include "design_history.h"

#include <set>
#include <utility>

namespace tesmo {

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
    if (undone_.empty())
        return std::nullopt;
    redone_.push_back(std::exchange(current_, std::move(undone_.back())));
    undone_.pop_back();
    return current_;
}

std::optional<DesignSnapshot> DesignHistory::redo()
{
    if (redone_.empty())
        return std::nullopt;
    undone_.push_back(std::exchange(current_, std::move(redone_.back())));
    redone_.pop_back();
    return current_;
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
