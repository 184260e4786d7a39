#pragma once

#include "ui/designer_context.h"
#include "ui/up_down_widget.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace tesmo {

// The centre pictures on the page "Центр": the slot switch, the shown slot's
// picture, colour, size and offset, and the thickness of the outline line.
// Every value handler writes into the shown slot, CurrentPicture.
class CentrePicturesWidget : public QWidget {
    Q_OBJECT
public:
    explicit CentrePicturesWidget(DesignerContext& context, QWidget* parent = nullptr);

    // Shows the values of slot CurrentPicture in the controls; writing them
    // runs their handlers, which store the same values back.
    void showCurrentPicture();

public slots:
    void UpDown32Click();
    void CheckBox12Click();
    void SpeedButton16Click();
    void Panel5Click();
    void CheckBox13Click();
    void LabeledEdit11Change();
    void LabeledEdit12Change();
    void LabeledEdit15Change();
    void LabeledEdit14Change();
    void UpDown31Click(tesmo::UpDown::Button button);
    void UpDown30Click(tesmo::UpDown::Button button);
    void LabeledEdit13Change();
    void UpDown29Click(tesmo::UpDown::Button button);
    void TrackBar1Change();

private:
    CentrePicture& shownSlot();
    // Makes the picture file at `path` the shown slot's mask, at the current
    // brightness. A file that cannot be read is reported and changes only
    // the slot's load colour.
    void openPictureFile(const QString& path);
    void showMask();
    void buildControls();
    void connectControls();

    DesignerContext& context_;

public:
    // The controls, by the names the parameter file and the shell know them by.
    UpDown* UpDown32 = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QWidget* slotControls_ = nullptr; // hidden while the shown slot is off
    QLabel* Image4 = nullptr;
    QPushButton* SpeedButton16 = nullptr;
    QPushButton* Panel5 = nullptr;
    QLabel* Label27 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QCheckBox* CheckBox13 = nullptr;
    QLineEdit* LabeledEdit11 = nullptr;
    UpDown* UpDown27 = nullptr;
    QLineEdit* LabeledEdit12 = nullptr;
    UpDown* UpDown28 = nullptr;
    QLabel* Label33 = nullptr;
    QLineEdit* LabeledEdit15 = nullptr;
    UpDown* UpDown31 = nullptr;
    QLineEdit* LabeledEdit14 = nullptr;
    UpDown* UpDown30 = nullptr;
    QLineEdit* LabeledEdit13 = nullptr;
    UpDown* UpDown29 = nullptr;
};

} // namespace tesmo
