#pragma once

#include "ui/designer_context.h"

#include <QGroupBox>

class QFrame;
class QSlider;
class QToolButton;

namespace tesmo {

// The group "Цвет": the ink colour, set with the vertical track bars "R:",
// "G:" and "B:" (TrackBar2, TrackBar3, TrackBar4) or the colour dialog of
// "Выбрать" (SpeedButton33), shown in the swatch Shape3. The ink colour is
// the colour of the seal's black items and of the fill.
class InkColourWidget : public QGroupBox {
    Q_OBJECT
public:
    explicit InkColourWidget(DesignerContext& context, QWidget* parent = nullptr);

    QSlider* TrackBar2;
    QSlider* TrackBar3;
    QSlider* TrackBar4;
    QFrame* Shape3;
    QToolButton* SpeedButton33;

    // Shows the document's ink colour in the swatch and, through
    // inkColourChanged, in the sheet's cross: after the bars were set
    // without their handler, as opening a design sets them.
    void showInkColour();

public slots:
    void TrackBar2Change();
    void SpeedButton33Click();

signals:
    // The ink colour was set from the controls (the sheet's marks show it too).
    void inkColourChanged();

private:
    DesignerContext& context_;
};

} // namespace tesmo
