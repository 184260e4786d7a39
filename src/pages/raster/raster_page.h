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

    QLineEdit* Edit13;
    UpDown* UpDown22;
    QToolButton* SpeedButton3;
    RasterViewWidget* rasterView;
    QToolButton* SpeedButton32;
    WearGroupWidget* wearGroup;
    QLineEdit* Edit14;
    UpDown* UpDown39;
    QToolButton* SpeedButton30;
    QToolButton* SpeedButton34;
    QComboBox* ComboBox2;
    InkColourWidget* inkGroup;

public slots:
    void SpeedButton3Click();
    void Edit13Change();
    void SpeedButton32Click();
    void SpeedButton31Click();
    void Edit14Change();
    void SpeedButton30Click();
    void SpeedButton34Click();
    void ComboBox2Change();
    void Image5MouseDown(QPoint view, bool plainLeft);
    void Image5MouseMove(QPoint view, bool plainLeft);
    void Image5MouseUp(QPoint view);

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
    SheetGroupWidget* sheetGroup = nullptr;
};

} // namespace tesmo
