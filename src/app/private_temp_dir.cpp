#include "private_temp_dir.h"

#include "ui/message_boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tesmo {

namespace {

// A private directory inside folder, or null with the reason in error. The
// folder is checked first: a template in a folder that is not there would
// make the directory somewhere else (an empty folder name means the root).
std::unique_ptr<QTemporaryDir> makeDirIn(const QString& folder, QString& error)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        error = QStringLiteral("нет такой папки");
        return nullptr;
    }
    auto dir = std::make_unique<QTemporaryDir>(
        QDir(folder).filePath(QCoreApplication::applicationName() + QStringLiteral("-XXXXXX")));
    if (!dir->isValid()) {
        error = dir->errorString();
        return nullptr;
    }
    return dir;
}

} // namespace

std::unique_ptr<QTemporaryDir> makePrivateTempDir()
{
    // Empty when the folder named by the environment does not exist.
    const QString systemFolder = QDir::tempPath();
    QString systemError;
    if (auto dir = makeDirIn(systemFolder, systemError))
        return dir;
    // The notice names the folder that was asked for, even one that is not there.
    const QString askedFolder = systemFolder.isEmpty() ? qEnvironmentVariable("TMPDIR") : systemFolder;

    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QString cacheError;
    if (!cacheFolder.isEmpty())
        QDir().mkpath(cacheFolder);
    if (auto dir = makeDirIn(cacheFolder, cacheError)) {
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
            .arg(QDir::toNativeSeparators(askedFolder), systemError, QDir::toNativeSeparators(cacheFolder),
                 cacheError));
    return nullptr;
}

} // namespace tesmo
