#include "recovery_folder.h"

#include "document/whole_files.h"
#include "process_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace {

const QString RecoverySuffix = QStringLiteral(".recovery");
const QString LockSuffix = QStringLiteral(".lock");
const QString DamagedSuffix = QStringLiteral(".damaged");

QString withoutSuffix(const QString& path, const QString& suffix)
{
    return path.left(path.size() - suffix.size());
}

// The system's reason for the last failure, in its words.
QString systemReason()
{
    return qt_error_string(errno);
}

// Makes the folder if need be and leaves it to its user alone. Empty on
// success; otherwise the reason. A link in its place is refused, so that
// nothing outside the program's folders has its mode changed.
QString makePrivateFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (!QDir().mkpath(QFileInfo(folder).path()) || (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST))
        return QStringLiteral("не удалось создать папку «%1»: %2")
            .arg(QDir::toNativeSeparators(folder), systemReason());
    const int descriptor = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return QStringLiteral("«%1» — не папка: %2").arg(QDir::toNativeSeparators(folder), systemReason());
    const bool madePrivate = ::fchmod(descriptor, 0700) == 0;
    const QString reason = madePrivate ? QString() : systemReason();
    ::close(descriptor);
    if (!madePrivate)
        return QStringLiteral("не удалось закрыть папку «%1» от других: %2")
            .arg(QDir::toNativeSeparators(folder), reason);
    return QString();
}

// Whether the folder is a folder itself, not a link to one.
bool isOwnFolder(const QString& folder)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode);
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
        if (const QString problem = makePrivateFolder(folder_); !problem.isEmpty())
            return problem;
        lock_ = ProcessLock::take(lockPath());
        if (!lock_)
            return QStringLiteral("не удалось создать файл блокировки в «%1»: %2")
                .arg(QDir::toNativeSeparators(folder_), systemReason());
    }
    const QByteArray bytes = recoveryFileBytes(design);
    return replaceWholeFile(path(), [&bytes](QIODevice& file) {
        // Every copy the user's alone from its first byte, the first one too.
        static_cast<QFileDevice&>(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return writeAll(file, bytes.constData(), bytes.size());
    });
}

void RecoveryFile::discard()
{
    if (!lock_)
        return;
    QFile::remove(path());
    QFile::remove(lockPath());
    lock_.reset();
}

namespace {

// A designer killed between writing a copy and renaming it into place left
// the copy under its temporary name (name.recovery.XXXXXX): a whole copy
// newer than the one in place takes its place, anything else of it goes.
void settleTemporaryCopies(const QString& folder)
{
    const QFileInfoList temporaries = QDir(folder).entryInfoList(
        {QStringLiteral("*") + RecoverySuffix + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& temporary : temporaries) {
        const QString path = temporary.absoluteFilePath();
        const QString inPlace = path.left(path.lastIndexOf(RecoverySuffix) + RecoverySuffix.size());
        const QString lockPath = withoutSuffix(inPlace, RecoverySuffix) + LockSuffix;
        const std::unique_ptr<ProcessLock> lock = ProcessLock::take(lockPath);
        if (!lock)
            continue; // its designer is still writing it
        const QFileInfo kept(inPlace);
        const bool whole = std::holds_alternative<RecoveredDesign>(readLeftRecovery({path, lockPath, nullptr}));
        if (whole && (!kept.exists() || kept.lastModified() <= temporary.lastModified()))
            ::rename(QFile::encodeName(path).constData(), QFile::encodeName(inPlace).constData());
        else
            ::unlink(QFile::encodeName(path).constData());
        if (!QFileInfo::exists(inPlace))
            QFile::remove(lockPath);
    }
}

} // namespace

std::vector<LeftRecovery> leftRecoveries(const QString& folder)
{
    std::vector<LeftRecovery> left;
    if (!isOwnFolder(folder))
        return left;
    settleTemporaryCopies(folder);
    // Whatever bears the name, links and pipes too: they are reported as damaged.
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*") + RecoverySuffix}, QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Time);
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        const QString lockPath = withoutSuffix(path, RecoverySuffix) + LockSuffix;
        auto lock = ProcessLock::take(lockPath);
        // Its designer may have removed it on the way out before letting go.
        if (lock && (QFileInfo::exists(path) || file.isSymLink()))
            left.push_back({path, lockPath, std::move(lock)});
    }
    return left;
}

std::variant<RecoveredDesign, QString> readLeftRecovery(const LeftRecovery& left)
{
    // Not through a link, and without waiting on a pipe; only a regular
    // file, whose size is known, is read.
    const int descriptor
        = ::open(QFile::encodeName(left.path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ELOOP ? QStringLiteral("это ссылка, а не файл") : systemReason();
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return file.errorString();
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return nonRegularFileReason();
    if (status.st_size > MaxRecoveryFileSize)
        return QStringLiteral("файл больше 128 МБ");
    return readRecoveryFile(file.readAll());
}

QString setAside(LeftRecovery& left)
{
    const QString aside = withoutSuffix(left.path, RecoverySuffix) + DamagedSuffix;
    // The name itself moves, be it a link, a pipe or a file.
    ::rename(QFile::encodeName(left.path).constData(), QFile::encodeName(aside).constData());
    QFile::remove(left.lockPath);
    left.lock.reset();
    return aside;
}

void removeLeftRecovery(LeftRecovery& left)
{
    ::unlink(QFile::encodeName(left.path).constData());
    QFile::remove(left.lockPath);
    left.lock.reset();
}

} // namespace tesmo
