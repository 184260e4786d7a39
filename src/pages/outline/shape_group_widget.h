#pragma once

#include "geometry/outline_shapes.h"
#include "ui/designer_context.h"
#include "ui/up_down_widget.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace tesmo {

class ShapeEditor;

// The group "Макет формы" of the "Форма" page: the outline kind, its sizes,
// the polygon's corner count or the polyline's selected segment, and the
// editor in which the outline is picked with the mouse.
class ShapeGroupWidget : public QGroupBox {
    Q_OBJECT
public:
    explicit ShapeGroupWidget(DesignerContext& context, QWidget* parent = nullptr);

    // Arranges the controls (and the kind-dependent check boxes of the frame
    // and underline) for the outline kind.
    void checkinst();

    // The outline's part of the end of a read, while LoadingParameters is
    // still set, so that the edits and the count keep what the file holds:
    // spinedit2 shows the corner count or the selected segment within the
    // read kind's range, the editor is redrawn, the controls are arranged
    // for the kind, and the size edits are enabled.
    void showReadOutline();

    // The check boxes of other groups whose visibility follows the outline
    // kind: the frame's "Равномерность" and "На каждую сторону"
    // (CheckBox2, CheckBox7), and the underline's pictures switch and its two
    // side options (CheckBox6, CheckBox8, CheckBox9). The shell hands them over.
    struct SideOptionBoxes {
        QCheckBox* frameEven = nullptr;
        QCheckBox* frameEachSide = nullptr;
        QCheckBox* underlinePictures = nullptr;
        QCheckBox* underlineEven = nullptr;
        QCheckBox* underlineEachSide = nullptr;
    };
    void setSideOptionBoxes(const SideOptionBoxes& boxes) { sideOptions_ = boxes; }
    // Even spacing and a count for each side make no sense on a round
    // outline: shows or hides those boxes for the current kind.
    void arrangeSideOptions();
    // Blanks the editor, with the cross cursor while the outline is picked.
    void clearform();
    // Draws the outline into the editor.
    void showform();

    QToolButton* SpeedButton4; // Polyline
    QToolButton* SpeedButton5; // RegularPolygon
    QToolButton* SpeedButton6; // Ellipse
    QToolButton* SpeedButton7; // Circle
    QToolButton* SpeedButton8; // Rectangle
    ShapeEditor* sform;
    QSpinBox* SpinEdit1;
    QSpinBox* spinedit2;
    QLabel* label3;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLineEdit* Edit9;
    UpDown* UpDown6;
    UpDown* UpDown7;
    UpDown* UpDown8;
    UpDown* UpDown9;

public slots:
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpinEdit1Change();
    void spinedit2Change();
    void Edit6Change();
    void Edit7Change();
    void Edit8Change();
    void Edit9Change();
    void UpDown6Click(tesmo::UpDown::Button button);
    void UpDown7Click(tesmo::UpDown::Button button);
    void UpDown8Click(tesmo::UpDown::Button button);
    void UpDown9Click(tesmo::UpDown::Button button);
    void sformMouseMove(int x, int y);
    void sformMouseUp(Qt::MouseButton button, int x, int y);

private:
    void buildControls();
    void arrangeControls();
    void enableSizeEdits(bool enabled);
    void chooseKind(OutlineShape kind);
    void sizeChange(Axis axis, QLineEdit* edit, QLineEdit* twin);
    void endChange(Axis axis, QLineEdit* edit);
    void showSegment(int n);
    void polylineMouseUp(Qt::MouseButton button, int x, int y);
    void placeOutline();
    void redraw();

    DesignerContext& context_;
    SideOptionBoxes sideOptions_;
    SealDocument& doc_;
};

} // namespace tesmo
