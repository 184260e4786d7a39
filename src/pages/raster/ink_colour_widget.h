#pragma once

#include "ui/designer_context.h"

#include <QGroupBox>

class QFrame;
class QSlider;
class QToolButton;

namespace tesmo {

// The group "Цвет": the ink colour, set with the vertical track bars "R:",
// "G:" and "B:" (redSlider_, greenSlider_, blueSlider_) or the colour dialog of
// "Выбрать" (inkChooseButton_), shown in the swatch inkSwatch_. The ink colour is
// the colour of the seal's black items and of the fill.
class InkColourWidget : public QGroupBox {
    Q_OBJECT
public:
    explicit InkColourWidget(DesignerContext& context, QWidget* parent = nullptr);

    // Shows the document's ink colour in the swatch and, through
    // inkColourChanged, in the sheet's cross: after the bars were set
    // without their handler, as opening a design sets them.
    void showInkColour();

private slots:
    void onInkSlidersMoved();  // the change handler of TrackBar2, TrackBar3 and TrackBar4
    void onInkChooseClicked(); // SpeedButton33's click handler

signals:
    // The ink colour was set from the controls (the sheet's marks show it too).
    void inkColourChanged();

private:
    DesignerContext& context_;
    QSlider* redSlider_;
    QSlider* greenSlider_;
    QSlider* blueSlider_;
    QFrame* inkSwatch_;
    QToolButton* inkChooseButton_;
};

} // namespace tesmo
