#pragma once

#include <QString>

namespace tesmo {

// Where a render reports its progress: the status bar in the window,
// standard error on the command line. An empty text clears the display.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void showProgress(const QString& text) = 0;
};

} // namespace tesmo
