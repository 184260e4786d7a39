/*
 * Keeps the undo stack as numbered BMP files. saveundo writes the working raster under the next
 * number and only then raises UndoCount, undo reads the file numbered UndoCount back and then
 * lowers it, and clearUndo walks down from UndoCount deleting. UndoCount is the one state the
 * three share.
 */
#include "undo_stack.h"

#include "document/temp_files.h"
#include "raster_bmp.h"

#include <QFile>

namespace tesmo {

namespace {

QString fileError(const char* what, const QString& path, const QString& reason)
{
    return QString::fromUtf8(what) + QStringLiteral(" «") + path + QStringLiteral("»: ") + reason;
}

} // namespace

QString saveundo(SealDocument& doc)
{
    if (doc.TempDir.isEmpty())
        return QStringLiteral("Нет временного каталога для файлов отмены");
    // The new file is numbered one above the count, so a failed write leaves the count and every
    // older file as they were.
    const QString path = undoFilePath(doc, doc.UndoCount + 1);
    if (const QString reason = writeRasterBmp(doc.WorkingRaster, path); !reason.isEmpty())
        return fileError("Не удалось записать файл отмены", path, reason);
    ++doc.UndoCount;
    return QString();
}

QString undo(SealDocument& doc)
{
    // An empty stack is not an error: nothing changes and the text is empty.
    if (doc.UndoCount <= 0)
        return QString();
    const QString path = undoFilePath(doc, doc.UndoCount);
    QString reason;
    QImage raster = readRasterBmp(path, &reason);
    if (raster.isNull())
        return fileError("Не удалось прочитать файл отмены", path, reason);
    doc.WorkingRaster = std::move(raster);
    // A file left behind is harmless: the next push replaces it, and the
    // private directory goes when the window closes.
    QFile::remove(path);
    --doc.UndoCount;
    return QString();
}

QString clearUndo(SealDocument& doc)
{
    for (; doc.UndoCount > 0; --doc.UndoCount) {
        QFile file(undoFilePath(doc, doc.UndoCount));
        // A file that is already gone is passed over and the count still drops past it; only a
        // failed removal stops the loop, before the count is lowered.
        if (file.exists() && !file.remove())
            return fileError("Не удалось удалить файл отмены", file.fileName(), file.errorString());
    }
    return QString();
}

} // namespace tesmo
