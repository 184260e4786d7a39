// The start-up sequence of the main window. Its order matters: writing a
// value into an edit runs that edit's handler, and later steps read what
// earlier ones left. Each page contributes the steps that touch its controls.

#include "main_window.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>

namespace tesmo {

void TForm1::FormCreate()
{
    // 1. The version, read by the about window.
    vers_->setText(QStringLiteral("0.81"));

    // 2. Outline kind, undo count, flags. (The document starts with these
    //    values; the random generator of the wear strokes seeds itself.)
    doc_.OutlineKind = Circle;
    doc_.UndoCount = 0;
    doc_.LoadingParameters = false;
    doc_.AutoCorrecting = false;
    doc_.WearBlur = true;

    // 13. A private temporary directory, readable only by this user and
    //     removed when the window closes.
    if (tempDir_.isValid())
        doc_.TempDir = QDir(tempDir_.path()).absolutePath() + QLatin1Char('/');

    // 14. The preview starts switched off.
    doc_.PreviewShown = false;

    // 18. Centre the window on the screen.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() / 2 - frameGeometry().width() / 2,
             area.height() / 2 - frameGeometry().height() / 2);
    }

    // 25. Request the first refresh and clear the status bar.
    showr();
    setStatusText(QString());
}

} // namespace tesmo
