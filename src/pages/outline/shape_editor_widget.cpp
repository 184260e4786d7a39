/*
 * Shows the editor's picture in a control of the same fixed size, so that the mouse position maps
 * one to one onto picture pixels. Moves, which are reported even with no button held, and releases
 * are passed on as whole pixel coordinates through its two signals.
 */
#include "shape_editor_widget.h"

#include "outline/outline_editor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace tesmo {

ShapeEditor::ShapeEditor(QWidget* parent)
    : QWidget(parent)
    , picture_(editorPicture())
{
    // The control's size is fixed, so drawImage at paintEvent does not stretch the picture and
    // pixelAt needs no scaling.
    setFixedSize(EditorSidePx, EditorSidePx);
    setMouseTracking(true);
}

void ShapeEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

namespace {

// The picture pixel under the mouse (the control is exactly the picture's size).
QPoint pixelAt(const QMouseEvent* event)
{
    // Floors rather than rounds, so a fractional position of 12.7, 3.2 falls in pixel 12, 3.
    return QPoint(qFloor(event->position().x()), qFloor(event->position().y()));
}

} // namespace

void ShapeEditor::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = pixelAt(event);
    emit mouseMoved(at.x(), at.y());
}

void ShapeEditor::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = pixelAt(event);
    emit mouseReleased(event->button(), at.x(), at.y());
}

} // namespace tesmo
