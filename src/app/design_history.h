#pragma once

#include <QByteArray>
#include <QImage>

#include <deque>
#include <optional>
#include <vector>

namespace tesmo {

// One state of the design: its parameter file, and the frame picture, which
// the file does not hold but an edit can change. Copies share their bytes
// and pixels until one of them changes.
struct DesignSnapshot {
    QByteArray parameters;
    QImage framePicture;

    bool operator==(const DesignSnapshot&) const = default;
};

// The design's undo and redo steps, as plain data: the current state, the
// states before it and those undone after it. The oldest steps go first when
// there are more than MaxSteps or they hold more than MaxBytes.
class DesignHistory {
public:
    static constexpr int MaxSteps = 500;
    static constexpr qint64 MaxBytes = 64LL * 1024 * 1024;

    // Starts afresh from a state (a design opened or made new): nothing to undo.
    void reset(DesignSnapshot current);
    // A state that differs from the current one becomes the current one, and
    // the steps undone before it can no longer be redone. False when equal.
    bool record(DesignSnapshot next);
    // The state to go back to, or to go forward to again; nothing when
    // there is none.
    std::optional<DesignSnapshot> undo();
    std::optional<DesignSnapshot> redo();

    const DesignSnapshot& current() const { return current_; }
    int undoSteps() const { return int(undone_.size()); }
    int redoSteps() const { return int(redone_.size()); }
    // The memory the states hold: each parameter file, and each distinct
    // frame picture once, however many states share it.
    qint64 heldBytes() const;

private:
    void dropOldSteps();

    std::deque<DesignSnapshot> undone_;  // the states before the current one, oldest first
    std::vector<DesignSnapshot> redone_; // the states undone, the next to redo last
    DesignSnapshot current_;
};

} // namespace tesmo
