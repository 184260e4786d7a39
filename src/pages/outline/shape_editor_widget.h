#pragma once

#include <QImage>
#include <QWidget>

namespace tesmo {

// The outline editor's picture control: shows its 150 × 150 picture and
// reports the mouse in picture pixels. It tracks the mouse without a button
// pressed, so that the shape can follow it.
class ShapeEditor : public QWidget {
    Q_OBJECT
public:
    explicit ShapeEditor(QWidget* parent = nullptr);

    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }

signals:
    void mouseMoved(int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

} // namespace tesmo
