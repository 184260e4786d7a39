#include "whole_files.h"

#include <QFileInfo>
#include <QSaveFile>

namespace tesmo {

bool isNonRegularFile(const QString& path)
{
    const QFileInfo info(path); // exists() and isFile() follow links
    return info.exists() && !info.isFile();
}

QString nonRegularFileReason()
{
    return QStringLiteral("это не обычный файл, а канал, устройство или папка");
}

QString replaceWholeFile(const QString& path, const QByteArray& bytes)
{
    // The save renames its new file over the old one, even over a device
    // that a link leads to.
    if (isNonRegularFile(path))
        return nonRegularFileReason();
    QSaveFile file(path);
    // Unbuffered, so that a failing write fails here with the system's
    // reason, not later in a flush that reports it as an unknown error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A full disk first takes what fits and answers short; only the next
    // write fails with the reason.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return file.errorString();
        written += step;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

} // namespace tesmo
