#pragma once

#include "process_lock.h"
#include "recovery_file.h"

#include <QString>

#include <memory>
#include <vector>

namespace tesmo {

// The folder of recovery files in the user's state folder. Each running
// designer keeps at most one file there, named after the designer, beside a
// lock file that it holds while it runs: a recovery file whose lock can be
// taken was left behind by a designer that is gone.
QString recoveryFolder();

// This designer's recovery file: written whole or not at all, and removed
// with the lock once the design has no unsaved changes.
class RecoveryFile {
public:
    explicit RecoveryFile(QString folder);
    ~RecoveryFile();

    // Replaces the file by the design. Empty on success; otherwise the
    // reason for the user.
    QString keep(const RecoveredDesign& design);
    // Removes the file and gives up the lock.
    void discard();
    QString path() const;

private:
    QString lockPath() const;

    QString folder_;
    QString name_; // the process and the moment of its start: never reused
    std::unique_ptr<ProcessLock> lock_;
};

// A recovery file that a designer left behind, locked while this designer
// looks at it, so that no other designer offers it at the same time.
struct LeftRecovery {
    QString path;
    QString lockPath;
    std::unique_ptr<ProcessLock> lock;
};

// The recovery files in the folder whose designers are gone, newest first.
std::vector<LeftRecovery> leftRecoveries(const QString& folder);

// The largest recovery file read back: a parameter file's limit and a frame
// picture.
constexpr qint64 MaxRecoveryFileSize = 128LL * 1024 * 1024;

// Reads a left recovery file, or says why it cannot be.
std::variant<RecoveredDesign, QString> readLeftRecovery(const LeftRecovery& left);

// Moves a damaged recovery file aside (beside it, as *.damaged), so that it is
// not offered again but can still be looked at; gives its new path.
QString setAside(LeftRecovery& left);

// Removes a left recovery file and its lock.
void removeLeftRecovery(LeftRecovery& left);

} // namespace tesmo
