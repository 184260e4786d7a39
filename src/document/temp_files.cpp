#include "temp_files.h"

#include <QFile>

namespace tesmo {

namespace {

// With no private directory there is no path: an empty name fails to open,
// where a bare file name would land in the current directory.
QString inTempDir(const SealDocument& doc, const QString& name)
{
    return doc.TempDir.isEmpty() ? QString() : doc.TempDir + name;
}

} // namespace

QString transferFilePath(const SealDocument& doc)
{
    return inTempDir(doc, QStringLiteral("tesmotemp"));
}

QString undoFilePath(const SealDocument& doc, int number)
{
    return inTempDir(doc, QStringLiteral("tesmoundo") + QString::number(number) + QStringLiteral(".bmp"));
}

void removeTemporaryFiles(SealDocument& doc)
{
    if (doc.TempDir.isEmpty())
        return; // no private directory: nothing of ours to delete
    QFile::remove(transferFilePath(doc));
    for (; doc.UndoCount > 0; --doc.UndoCount)
        QFile::remove(undoFilePath(doc, doc.UndoCount));
}

} // namespace tesmo
