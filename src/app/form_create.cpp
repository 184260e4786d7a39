// The start-up sequence of the main window. Its order matters: writing a
// value into an edit runs that edit's handler, and later steps read what
// earlier ones left. Each page contributes the steps that touch its controls.

#include "main_window.h"

#include "centre/centre_picture_slots.h"
#include "document/units.h"
#include "editing/font_faces.h"
#include "files/parameter_file.h"
#include "pages/centre/centre_page.h"
#include "pages/centre/centre_pictures_widget.h"
#include "pages/centre/centre_text_settings_widget.h"
#include "pages/centre/centre_text_widget.h"
#include "pages/line_settings/line_settings_page.h"
#include "pages/lines/lines_page.h"
#include "pages/outline/frame_group_widget.h"
#include "pages/outline/outline_page.h"
#include "pages/outline/shape_editor_widget.h"
#include "pages/outline/shape_group_widget.h"
#include "ui/colour_panel.h"
#include "ui/font_row_widget.h"
#include "ui/number_edits.h"
#include "ui/up_down_widget.h"
#include "version.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>

#include <cstdio>

namespace tesmo {

void TForm1::FormCreate()
{
    // 1. The version, read by the about window.
    vers_->setText(QStringLiteral(TESMO_VERSION));

    // 2. Outline kind, undo count, flags. (The document starts with these
    //    values; the random generator of the wear strokes seeds itself.)
    doc_.OutlineKind = Circle;
    doc_.UndoCount = 0;
    doc_.LoadingParameters = false;
    doc_.AutoCorrecting = false;
    doc_.WearBlur = true;

    // 4. Centre spacings and the outline line; the centre page shows picture 1.
    doc_.CentreCharSpacingMm = 0.1;
    doc_.CentreLineSpacingMm = 0.1;
    centrePage_->textSettings()->showSpacings();
    doc_.OutlineLineThicknessMm = 0.3;
    doc_.CurrentPicture = 1;

    // 5.–7. The start-up centre picture from the current directory if there
    //    is one (otherwise the built-in emblem) in every slot, slot 1 on; the
    //    outline line thickness and picture 1 shown.
    if (const QString problem
        = setStartCentrePictures(doc_, QDir::current().filePath(QString::fromLatin1(StartPictureFileName)));
        !problem.isEmpty())
        std::fprintf(stderr, "tesmo: %s\n", problem.toLocal8Bit().constData());
    centrePage_->pictures()->showOutlineLine();
    centrePage_->pictures()->showCurrentPicture();

    // 10. Every text line starts with the default settings and a copy of the
    //     sample underline picture.
    for (int i = 1; i <= TextLineCount; ++i) {
        doc_.line(i) = TextLineSettings{};
        doc_.UnderlinePictures[size_t(i - 1)] = doc_.UnderlineSamplePicture;
    }

    // 11. Line 1 is the current line; show its settings.
    doc_.CurrentLine = 1;
    doc_.line(1).TopIndentMm = 0.2;
    doc_.line(1).SeparatorKind = quint8(lineSettingsPage_->shownSeparatorKind());
    lineSettingsPage_->showSeparator();
    lineSettingsPage_->changel();

    // 12. The flags of the picture frame.
    doc_.FramePictureSettings.Even = true;
    doc_.FramePictureSettings.EachSide = false;

    // 13. The private temporary directory is made at its first need
    //     (makeTempDir), so that a designer killed before then leaves none.

    // 14. The picture frame; the preview starts switched off.
    FrameGroupWidget* frame = outlinePage_->frameGroup();
    doc_.FramePictureSettings.ThicknessMm = 1.5;
    doc_.FramePictureSettings.Count = 40;
    frame->setPictureCountPosition(40);
    doc_.PreviewShown = false;

    // 15. The face lists of both font rows: every installed family, sorted.
    FontRowWidget* linesFonts = linesPage_->fontRow();
    FontRowWidget* centreFonts = centrePage_->text()->fontRow();
    const QStringList faces = installedFontFaces();
    linesFonts->setFaces(faces);
    centreFonts->setFaces(faces);

    // 16. The millimetre scales, then the sizes; each write runs its handler.
    doc_.TextMmPerPoint = 0.2;
    linesFonts->setScale(doc_.TextMmPerPoint);
    centreFonts->setScale(doc_.CentreMmPerPoint);
    centreFonts->setSizePosition(15);
    linesFonts->setSizePosition(15);

    // 17. "Arial", 15 points for the text typed first into lowerEditor_ and
    //     centreEditor_, then into upperEditor_, each row filled from its editor.
    doc_.CurrentEditor = 2;
    linesFonts->applyStartFont();
    centreFonts->applyStartFont();
    linesFonts->fillFromSelection();
    doc_.CurrentEditor = 1;
    linesFonts->applyStartFont();
    linesFonts->fillFromSelection();

    // 18. Centre the window on the screen.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() / 2 - frameGeometry().width() / 2,
             area.height() / 2 - frameGeometry().height() / 2);
    }

    // 19. The spacing between characters, and the switches for all lines as
    //     their check boxes start.
    doc_.CharIntervalMm = 0.2;
    lineSettingsPage_->showCharInterval();
    lineSettingsPage_->readSwitches();

    ShapeGroupWidget& shape = *outlinePage_->shapeGroup();

    // 21. The frame colour: black, shown with a white caption; the seal size
    //     as the spin edit shows it.
    doc_.FrameColour = 0;
    frame->showFrameColour();
    doc_.SealSizeMm = shape.shownSealSize();

    // 22. The frame widths, the start values of the picture frame and the
    //     outline radius.
    doc_.FramePictureCountInit = 40;
    doc_.FrameLine1Mm = 0.4;
    doc_.FrameGapMm = 0.4;
    doc_.FrameLine2Mm = 0.2;
    doc_.FramePictureThicknessInit = 1.5;
    doc_.OutlineRadiusMm = 19.0;

    // 23. The size edits and the frame edits; their handlers set the half
    //     sizes, the editor's pixel sizes and the picture frame from the
    //     texts, and draw the frame sample.
    shape.showRadius();
    frame->showStartValues();

    // 24. The placed circle.
    doc_.OutlinePlaced = true;
    doc_.CornerCount = shape.shownCornerCount();
    doc_.OutlineKind = Circle;
    doc_.ShapePreviewRadiusPx = qint32(mmtop(150, doc_.OutlineRadiusMm, doc_.SealSizeMm));

    // 25. Draw the outline editor, request the first refresh and clear the
    //     status bar.
    shape.clearform();
    shape.showform();
    // The side options follow the outline kind from the start, as after
    // any later choice of kind (the round start-up outline hides them).
    shape.arrangeSideOptions();
    showr();
    setStatusText(QString());
    shape.unsetEditorCursor();

    // 26. The defaults, which "Создать новую печать" reads back: kept in
    //     memory, the same bytes as a saved parameter file.
    startUpDesign_ = parameterFileBytes(doc_);
}

} // namespace tesmo
