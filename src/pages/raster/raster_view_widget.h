#pragma once

#include "document/seal_document.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

class QLabel;
class QScrollBar;
class QToolButton;

namespace tesmo {

// The view of the working raster: Image5, 201 x 201 pixels, shows the raster
// reduced to fit or, with "+" (SpeedButton17) down, a part of it at full
// scale from the positions of ScrollBar1 and ScrollBar2, which "C"
// (SpeedButton15) centres. All hidden until the first creation. The mouse on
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

    QLabel* Image5;
    QScrollBar* ScrollBar1;
    QScrollBar* ScrollBar2;
    QToolButton* SpeedButton17;
    QToolButton* SpeedButton15;

public slots:
    void SpeedButton17Click();
    void ScrollBar1Change();
    void SpeedButton15Click();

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
};

} // namespace tesmo
