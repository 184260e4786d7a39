#pragma once

#include <QString>

#include <memory>

namespace tesmo {

// A lock that this process holds on a file while it keeps the object. The
// system releases it when the process ends, however it ends, so another
// process that can take it knows that the holder is gone: no process
// number that may be reused, no age.
class ProcessLock {
public:
    // Null when a running process holds the lock, or the file cannot be
    // made, or what is there is a link or not a regular file.
    static std::unique_ptr<ProcessLock> take(const QString& path);
    ~ProcessLock();

    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

private:
    explicit ProcessLock(int descriptor) : descriptor_(descriptor) { }
    int descriptor_;
};

} // namespace tesmo
