#pragma once

#include "process_lock.h"
#include <QTemporaryDir>

#include <memory>

namespace tesmo {

// The program's private temporary directory (readable by this user only),
// holding a lock file for as long as the program runs, so that a later
// designer can tell the folder of one that was killed from that of one that
// still runs.
class PrivateTempDir : public QTemporaryDir {
public:
    explicit PrivateTempDir(const QString& templatePath);

private:
    std::unique_ptr<ProcessLock> ownerLock_;
};

// Makes the private temporary directory in the system's temporary folder
// or, when that cannot be made, under the user's cache folder, and tells
// the user which. Null, with a message, when neither can be made: the
// temporary files are then not written at all.
std::unique_ptr<PrivateTempDir> makePrivateTempDir();

// Removes the private temporary directories that designers which are gone
// left in either folder; never one of a designer that still runs.
void removeLeftTempDirs();

} // namespace tesmo
