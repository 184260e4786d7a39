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
    return replaceWholeFile(
        path, [&bytes](QIODevice& file) { return writeAll(file, bytes.constData(), bytes.size()); });
}

QString replaceWholeFile(const QString& path, const FileWriter& write)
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
    if (const QString problem = write(file); !problem.isEmpty())
        return file.error() != QFileDevice::NoError ? file.errorString() : problem;
    if (!file.commit())
        return file.errorString();
    return QString();
}

QString writeAll(QIODevice& device, const char* data, qint64 size)
{
    for (qint64 written = 0; written < size;) {
        const qint64 step = device.write(data + written, size - written);
        if (step <= 0)
            return device.errorString();
        written += step;
    }
    return QString();
}

} // namespace tesmo
