#include "private_temp_dir.h"

#include "process_lock.h"
#include "ui/message_boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace tesmo {

namespace {

// The lock file inside each private directory.
const QString OwnerLockName = QStringLiteral("owner.lock");

// The name of every private directory, up to the random part.
QString privateDirPrefix()
{
    return QCoreApplication::applicationName() + QLatin1Char('-');
}

// The folder the directory is made in when the system's temporary folder
// cannot take it.
QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

// A private directory inside folder, or null with the reason in error. The
// folder is checked first: a template in a folder that is not there would
// make the directory somewhere else (an empty folder name means the root).
std::unique_ptr<PrivateTempDir> makeDirIn(const QString& folder, QString& error)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        error = QStringLiteral("нет такой папки");
        return nullptr;
    }
    auto dir = std::make_unique<PrivateTempDir>(QDir(folder).filePath(privateDirPrefix() + QStringLiteral("XXXXXX")));
    if (!dir->isValid()) {
        error = dir->errorString();
        return nullptr;
    }
    return dir;
}

} // namespace

PrivateTempDir::PrivateTempDir(const QString& templatePath)
    : QTemporaryDir(templatePath)
    , ownerLock_(isValid() ? ProcessLock::take(filePath(OwnerLockName)) : nullptr)
{
}

std::unique_ptr<PrivateTempDir> makePrivateTempDir()
{
    // Empty when the folder named by the environment does not exist.
    const QString systemFolder = QDir::tempPath();
    QString systemError;
    if (auto dir = makeDirIn(systemFolder, systemError))
        return dir;
    // The notice names the folder that was asked for, even one that is not there.
    const QString askedFolder = systemFolder.isEmpty() ? qEnvironmentVariable("TMPDIR") : systemFolder;

    const QString cache = cacheFolder();
    QString cacheError;
    if (!cache.isEmpty())
        QDir().mkpath(cache);
    if (auto dir = makeDirIn(cache, cacheError)) {
        showMessage(
            QStringLiteral("Не удалось создать временный каталог в системной временной папке «%1» (%2). "
                           "Временные файлы будут храниться в «%3».")
                .arg(QDir::toNativeSeparators(askedFolder), systemError,
                     QDir::toNativeSeparators(dir->path())));
        return dir;
    }
    showErrorBox(
        QStringLiteral("Не удалось создать временный каталог ни в системной временной папке «%1» (%2), "
                       "ни в папке кэша «%3» (%4). Без него не работает отмена.")
            .arg(QDir::toNativeSeparators(askedFolder), systemError, QDir::toNativeSeparators(cache),
                 cacheError));
    return nullptr;
}

void removeLeftTempDirs()
{
    for (const QString& folder : {QDir::tempPath(), cacheFolder()}) {
        if (folder.isEmpty())
            continue;
        const QFileInfoList dirs = QDir(folder).entryInfoList({privateDirPrefix() + QStringLiteral("*")},
                                                              QDir::Dirs | QDir::NoSymLinks);
        for (const QFileInfo& dir : dirs) {
            // A folder without the lock is being made, or is not ours.
            const QString lockPath = QDir(dir.absoluteFilePath()).filePath(OwnerLockName);
            if (dir.ownerId() != ::getuid() || !QFileInfo::exists(lockPath))
                continue;
            if (const std::unique_ptr<ProcessLock> lock = ProcessLock::take(lockPath))
                QDir(dir.absoluteFilePath()).removeRecursively();
        }
    }
}

} // namespace tesmo
