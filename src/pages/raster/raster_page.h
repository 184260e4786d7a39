#pragma once

#include "canvas/progress.h"
#include "raster/rotation.h"
#include "raster/stroke_path.h"
#include "raster/wear_strokes.h"
#include "ui/designer_context.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QStatusBar;
class QToolButton;
class QVBoxLayout;

namespace tesmo {

class InkColourWidget;
class SheetGroupWidget;
class RasterViewWidget;
class UpDown;
class WearGroupWidget;

// The page "Создание и редактирование": "Создать" renders the seal into the
// working raster at the chosen resolution; the view shows it; the finishing
// commands (wear strokes, rotation, negative, fill) change it, each one
// undoable; the ink colour; and the sheet.
class RasterPage : public QWidget, private ProgressSink {
    Q_OBJECT
public:
    RasterPage(DesignerContext& context, QWidget* parent = nullptr);
    ~RasterPage() override;

    // Before the raster is saved as a picture or printed (what names the
    // answer that goes on with the raster as it is: "Сохранить", "Печатать"):
    // offers to create it when there is none, and asks when the design has
    // changed since it was created. False when the user cancels, or when a
    // creation fails.
    bool readyForOutput(const QString& what);
    // Shows on the page whether the raster was created before the design's
    // last changes; the main window calls it after each burst of changes.
    void showRasterSource();
    // True while the raster holds finishing work (wear, negative, turns,
    // fills) not yet saved as a picture; rasterSaved says it now is, or
    // that the user let it go.
    bool hasUnsavedFinishing() const;
    void rasterSaved() { finishingUnsaved_ = false; }

    RasterViewWidget* rasterView() const { return rasterView_; }
    InkColourWidget* inkGroup() const { return inkGroup_; }
    SheetGroupWidget* sheetGroup() const { return sheetGroup_; }

private slots:
    void onCreateClicked();                            // SpeedButton3's click handler
    void onResolutionEdited();                         // Edit13's change handler
    void onUndoClicked();                              // SpeedButton32's click handler
    void runAutoCorrection();                          // SpeedButton31's click handler
    void onAngleEdited();                              // Edit14's change handler
    void onRotateClicked();                            // SpeedButton30's click handler
    void onNegativeClicked();                          // SpeedButton34's click handler
    void onClickModeChanged();                         // ComboBox2's change handler
    void onRasterPressed(QPoint view, bool plainLeft); // Image5's mouse-down handler
    void onRasterMoved(QPoint view, bool plainLeft);   // Image5's mouse-move handler
    void onRasterReleased(QPoint view);                // Image5's mouse-up handler

private:
    QWidget* buildCreateRow();
    QHBoxLayout* buildClickRow();
    QWidget* buildToolColumn();

    // True, after "Создайте печать!", while no raster has been created.
    bool checkm();
    // Pushes the raster onto the undo stack; false, after the error box,
    // when no private directory can be made or its file cannot be written.
    bool pushUndo();
    // Renders the seal into a new raster and starts a new history of
    // finishing steps; false, after the message, when there is no outline.
    bool createRaster();
    // Creates the raster again from the design as it is now and repeats the
    // finishing steps that do not depend on chance.
    bool createAgain();
    // Every finishing command: refused before the first creation, the raster
    // pushed onto the undo stack, then changed and shown. A repeatable change
    // is kept to be repeated by createAgain. False when it was refused.
    using FinishingStep = std::function<void(QImage&)>;
    bool finish(const FinishingStep& change, bool repeatable = true);
    // A full run of wear strokes towards the focus; "Авто. кор." has pushed
    // the undo state for both of its runs.
    void correction(QPoint focus, bool blur);
    WearRun wearRun(bool blur) const;
    void addPathPoint(QPoint view);

    // ProgressSink: the status bar, repainted at once, since the commands
    // hold the event loop until they end.
    void showProgress(const QString& text) override;
    void showEvent(QShowEvent* event) override;

    DesignerContext& context_;
    QStatusBar* statusBar_ = nullptr;
    std::unique_ptr<StrokePath> path_;
    QImage rimage_; // the raster before the last turn
    QByteArray createdFrom_; // rasterSourceStamp of the design at the last creation
    // The finishing steps since the last creation, one for each undo state;
    // empty where the step depends on chance (wear strokes).
    std::vector<FinishingStep> finishing_;
    QLabel* outdatedLabel_;
    bool finishingUnsaved_ = false;
    RasterViewWidget* rasterView_;
    WearGroupWidget* wearGroup_;
    InkColourWidget* inkGroup_;
    SheetGroupWidget* sheetGroup_ = nullptr;
    QLineEdit* resolutionEdit_;
    UpDown* resolutionUpDown_;
    QToolButton* createButton_;
    QToolButton* undoButton_;
    QLineEdit* angleEdit_;
    UpDown* angleUpDown_;
    QToolButton* rotateButton_;
    QToolButton* negativeButton_;
    QComboBox* clickModeBox_;
};

} // namespace tesmo
