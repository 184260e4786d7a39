// "Отменить" and "Повторить" of the menu "Правка": steps through the
// design's states. A state is taken when a burst of changes ends (the refresh
// cycle's render) and is restored by the same staged read as "Открыть
// параметры". The working raster keeps its own undo.

#include "main_window.h"

#include "files/parameter_staging.h"
#include "pages/outline/frame_group_widget.h"
#include "pages/outline/outline_page.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

namespace tesmo {

void TForm1::buildEditMenu()
{
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Правка"));
    undoAction_ = edit->addAction(QStringLiteral("Отменить"));
    undoAction_->setObjectName(QStringLiteral("undoDesignAction"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undoAction_, &QAction::triggered, this, &TForm1::onUndoClicked);
    redoAction_ = edit->addAction(QStringLiteral("Повторить"));
    redoAction_->setObjectName(QStringLiteral("redoDesignAction"));
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(redoAction_, &QAction::triggered, this, &TForm1::onRedoClicked);
}

void TForm1::showr()
{
    refresh_.showr();
    // A change is undone as soon as it is made, though its step is taken
    // only when its burst ends.
    undoAction_->setEnabled(true);
}

void TForm1::onUndoClicked()
{
    onDesignSettled(); // a change whose burst has not ended yet is the step to undo
    if (const std::optional<DesignSnapshot> earlier = history_.undo())
        restoreDesign(*earlier);
}

void TForm1::onRedoClicked()
{
    onDesignSettled(); // a change since the undo drops the steps to redo
    if (const std::optional<DesignSnapshot> later = history_.redo())
        restoreDesign(*later);
}

void TForm1::restoreDesign(const DesignSnapshot& state)
{
    // The states were written by this designer: they always stage.
    applyStaged(stageParameters(state.parameters));
    doc_.FramePicture = state.framePicture;
    outlinePage_->frameGroup()->showFramePicture();
    showUndoSteps();
    showDesignTitle();
}

void TForm1::showUndoSteps()
{
    undoAction_->setEnabled(history_.undoSteps() > 0);
    redoAction_->setEnabled(history_.redoSteps() > 0);
}

} // namespace tesmo
