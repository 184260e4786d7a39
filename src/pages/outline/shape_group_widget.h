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
    // cornerCountBox_ shows the corner count or the selected segment within the
    // read kind's range, the editor is redrawn, the controls are arranged
    // for the kind, and the size edits are enabled.
    void showReadOutline();

    // Even spacing and a count for each side make no sense on a round
    // outline: tells the frame and the line settings, which show or hide
    // those boxes for the current kind.
    void arrangeSideOptions();
    // Blanks the editor, with the cross cursor while the outline is picked.
    void clearform();
    // Draws the outline into the editor.
    void showform();
    // The editor's ordinary cursor, once the outline is placed.
    void unsetEditorCursor();

    // Writes the outline radius into both size edits, whose handlers store
    // the half sizes and the editor's pixel sizes.
    void showRadius();

    // The seal size and the corner count as their spin boxes show them.
    int shownSealSize() const;
    int shownCornerCount() const;

signals:
    void outlineKindShown(int kind);

private slots:
    void onPolylineClicked();                                         // SpeedButton4's click handler
    void onPolygonClicked();                                          // SpeedButton5's click handler
    void onEllipseClicked();                                          // SpeedButton6's click handler
    void onCircleClicked();                                           // SpeedButton7's click handler
    void onRectangleClicked();                                        // SpeedButton8's click handler
    void onSealSizeChanged();                                         // SpinEdit1's change handler
    void onCornerCountChanged();                                      // spinedit2's change handler
    void onRadiusEdited();                                            // Edit6's change handler
    void onRadiusYEdited();                                           // Edit7's change handler
    void onEndXEdited();                                              // Edit8's change handler
    void onEndYEdited();                                              // Edit9's change handler
    void onRadiusStepped(tesmo::UpDown::Button button);               // UpDown6's click handler
    void onRadiusYStepped(tesmo::UpDown::Button button);              // UpDown7's click handler
    void onEndXStepped(tesmo::UpDown::Button button);                 // UpDown8's click handler
    void onEndYStepped(tesmo::UpDown::Button button);                 // UpDown9's click handler
    void onShapeEditorMoved(int x, int y);                            // sform's mouse-move handler
    void onShapeEditorReleased(Qt::MouseButton button, int x, int y); // sform's mouse-up handler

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
    SealDocument& doc_;
    QToolButton* polylineButton_;
    QToolButton* polygonButton_;
    QToolButton* ellipseButton_;
    QToolButton* circleButton_;
    QToolButton* rectangleButton_;
    ShapeEditor* shapeEditor_;
    QSpinBox* sealSizeBox_;
    QSpinBox* cornerCountBox_;
    QLabel* cornerCountLabel_;
    QLabel* radiusLabel_;
    QLabel* radiusYLabel_;
    QLabel* endXLabel_;
    QLabel* endYLabel_;
    QLineEdit* radiusEdit_;
    QLineEdit* radiusYEdit_;
    QLineEdit* endXEdit_;
    QLineEdit* endYEdit_;
    UpDown* radiusUpDown_;
    UpDown* radiusYUpDown_;
    UpDown* endXUpDown_;
    UpDown* endYUpDown_;
};

} // namespace tesmo
