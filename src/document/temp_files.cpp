#include "temp_files.h"

#include <QFile>

namespace tesmo {

QString defaultsFilePath(const SealDocument& doc)
{
    return doc.TempDir + QStringLiteral("tesmonew");
}

QString transferFilePath(const SealDocument& doc)
{
    return doc.TempDir + QStringLiteral("tesmotemp");
}

QString undoFilePath(const SealDocument& doc, int number)
{
    return doc.TempDir + QStringLiteral("tesmoundo") + QString::number(number) + QStringLiteral(".bmp");
}

void removeTemporaryFiles(SealDocument& doc)
{
    if (doc.TempDir.isEmpty())
        return; // no private directory: nothing of ours to delete
    QFile::remove(defaultsFilePath(doc));
    QFile::remove(transferFilePath(doc));
    for (; doc.UndoCount > 0; --doc.UndoCount)
        QFile::remove(undoFilePath(doc, doc.UndoCount));
}

} // namespace tesmo
