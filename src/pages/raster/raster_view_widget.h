#pragma once

#include "document/seal_document.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

class QLabel;
class QScrollBar;
class QToolButton;

namespace tesmo {

// The view of the working raster: rasterImage_, 201 x 201 pixels, shows the raster
// reduced to fit or, with "+" (zoomButton_) down, a part of it at full
// scale from the positions of horizontalBar_ and verticalBar_, which "C"
// (centreViewButton_) centres. All hidden until the first creation. The mouse on
// the view is reported in view pixels; rasterPoint maps them.
class RasterViewWidget : public QWidget {
    Q_OBJECT
public:
    explicit RasterViewWidget(const SealDocument& doc, QWidget* parent = nullptr);

    // After a creation of side n: the view and "+" shown, the scroll bars
    // running from 0 to n - 200 and standing halfway.
    void startView(int side);

    // Copies the shown part of the raster into the view (showim).
    void showim();

    // The raster point under a view point (getimx, getimy).
    QPoint rasterPoint(QPoint view) const;

    // Marks a view pixel pure red, until the next showim.
    void markRed(QPoint view);

    // Whether the view shows the raster (it does once one is created).
    bool pictureShown() const;

private slots:
    void onZoomClicked();       // SpeedButton17's click handler
    void onScrollBarsMoved();   // the change handler of ScrollBar1 and ScrollBar2
    void onCentreViewClicked(); // SpeedButton15's click handler

signals:
    // plainLeft: the left button alone, no modifier key, not a double click.
    void mousePressed(QPoint view, bool plainLeft);
    void mouseMoved(QPoint view, bool plainLeft);
    void mouseReleased(QPoint view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool zoomed() const;
    void showPicture();

    const SealDocument& doc_;
    QImage picture_;
    QLabel* rasterImage_;
    QScrollBar* horizontalBar_;
    QScrollBar* verticalBar_;
    QToolButton* zoomButton_;
    QToolButton* centreViewButton_;
};

} // namespace tesmo
