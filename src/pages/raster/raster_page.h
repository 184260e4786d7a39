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

class QComboBox;
class QHBoxLayout;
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
    // Every finishing command: refused before the first creation, the raster
    // pushed onto the undo stack, then changed and shown.
    void finish(const std::function<void(QImage&)>& change);
    // A full run of wear strokes towards the focus; "Авто. кор." has pushed
    // the undo state for both of its runs.
    void correction(QPoint focus, bool blur);
    WearRun wearRun(bool blur) const;
    void addPathPoint(QPoint view);

    // ProgressSink: the status bar, repainted at once, since the commands
    // hold the event loop until they end.
    void showProgress(const QString& text) override;

    DesignerContext& context_;
    QStatusBar* statusBar_ = nullptr;
    std::unique_ptr<StrokePath> path_;
    QImage rimage_; // the raster before the last turn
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
