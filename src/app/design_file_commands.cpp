// The quick ways to a design: "Последние файлы" in the menu, and a design
// file dropped on the window. Both put aside the current design's changes
// first, as "Открыть параметры" does.

#include "main_window.h"

#include "recent_files.h"
#include "ui/message_boxes.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

namespace tesmo {

namespace {

// The design file that is being dragged: one local file named *.t80; empty
// for anything else.
QString draggedDesignFile(const QMimeData* data)
{
    if (data == nullptr || data->urls().size() != 1 || !data->urls()[0].isLocalFile())
        return QString();
    const QString path = data->urls()[0].toLocalFile();
    return path.endsWith(QStringLiteral(".t80"), Qt::CaseInsensitive) ? path : QString();
}

} // namespace

void TForm1::showRecentFiles()
{
    recentFilesMenu_->clear();
    const QStringList paths = recentFiles();
    for (const QString& path : paths) {
        QAction* item = recentFilesMenu_->addAction(QFileInfo(path).fileName());
        item->setToolTip(path);
        item->setData(path);
        connect(item, &QAction::triggered, this, [this, path] { onRecentFileChosen(path); });
    }
    recentFilesMenu_->setEnabled(!paths.isEmpty());
}

void TForm1::onRecentFileChosen(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        forgetRecentFile(path);
        showRecentFiles();
        showMessage(QStringLiteral("Файл %1 не найден и убран из списка последних файлов.").arg(path));
        return;
    }
    if (putAsideChanges())
        openParameters(path);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!draggedDesignFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString path = draggedDesignFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    if (putAsideChanges())
        openParameters(path);
}

} // namespace tesmo
