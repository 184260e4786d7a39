#include "recovery_folder.h"

#include "process_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tesmo {

namespace {

const QString RecoverySuffix = QStringLiteral(".recovery");
const QString LockSuffix = QStringLiteral(".lock");
const QString DamagedSuffix = QStringLiteral(".damaged");

QString withoutSuffix(const QString& path, const QString& suffix)
{
    return path.left(path.size() - suffix.size());
}

} // namespace

QString recoveryFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("recovery"));
}

RecoveryFile::RecoveryFile(QString folder)
    : folder_(std::move(folder))
    , name_(QStringLiteral("%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QDateTime::currentMSecsSinceEpoch()))
{
}

RecoveryFile::~RecoveryFile() = default;

QString RecoveryFile::path() const
{
    return QDir(folder_).filePath(name_ + RecoverySuffix);
}

QString RecoveryFile::lockPath() const
{
    return QDir(folder_).filePath(name_ + LockSuffix);
}

QString RecoveryFile::keep(const RecoveredDesign& design)
{
    if (!lock_) {
        // The designs in it are the user's own business.
        if (!QDir().mkpath(folder_)
            || !QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return QStringLiteral("не удалось создать папку «%1»").arg(QDir::toNativeSeparators(folder_));
        lock_ = ProcessLock::take(lockPath());
        if (!lock_)
            return QStringLiteral("не удалось создать файл блокировки в «%1»")
                .arg(QDir::toNativeSeparators(folder_));
    }
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(recoveryFileBytes(design));
    if (!file.commit())
        return file.errorString();
    return QString();
}

void RecoveryFile::discard()
{
    if (!lock_)
        return;
    QFile::remove(path());
    QFile::remove(lockPath());
    lock_.reset();
}

std::vector<LeftRecovery> leftRecoveries(const QString& folder)
{
    std::vector<LeftRecovery> left;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*") + RecoverySuffix},
                                                           QDir::Files, QDir::Time);
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        const QString lockPath = withoutSuffix(path, RecoverySuffix) + LockSuffix;
        auto lock = ProcessLock::take(lockPath);
        // Its designer may have removed it on the way out before letting go.
        if (lock && QFileInfo::exists(path))
            left.push_back({path, lockPath, std::move(lock)});
    }
    return left;
}

std::variant<RecoveredDesign, QString> readLeftRecovery(const LeftRecovery& left)
{
    QFile file(left.path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (file.size() > MaxRecoveryFileSize)
        return QStringLiteral("файл больше 128 МБ");
    return readRecoveryFile(file.readAll());
}

QString setAside(LeftRecovery& left)
{
    const QString aside = withoutSuffix(left.path, RecoverySuffix) + DamagedSuffix;
    QFile::remove(aside);
    QFile::rename(left.path, aside);
    QFile::remove(left.lockPath);
    left.lock.reset();
    return aside;
}

void removeLeftRecovery(LeftRecovery& left)
{
    QFile::remove(left.path);
    QFile::remove(left.lockPath);
    left.lock.reset();
}

} // namespace tesmo
