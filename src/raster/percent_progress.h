#pragma once

#include "canvas/progress.h"

#include <QString>
#include <QtGlobal>

namespace tesmo {

// The progress of a finishing command: the prefix, done × 100 div total and
// "%". The text is written only when the percentage changes, so the user
// sees every step without the cost of a rewrite per pixel.
class PercentProgress {
public:
    PercentProgress(ProgressSink* sink, QString prefix, qint64 total);

    void show(qint64 done);
    // Shows every percentage from the one shown last up to that of `done`,
    // for work counted in steps larger than one percent, so that the user
    // sees the sequence a count per pixel would show.
    void showEachUpTo(qint64 done);
    void clear();

private:
    ProgressSink* sink_;
    QString prefix_;
    qint64 total_;
    qint64 shown_ = -1;
};

} // namespace tesmo
