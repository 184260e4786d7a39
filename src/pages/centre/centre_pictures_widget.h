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

    // Writes the outline line's thickness into its edit, whose handler
    // stores it again.
    void showOutlineLine();

private slots:
    void onPictureStepped();                                 // UpDown32's click handler
    void onPictureEnabledClicked();                          // CheckBox12's click handler
    void onPictureOpenClicked();                             // SpeedButton16's click handler
    void onPictureColourClicked();                           // Panel5's click handler
    void onHalftoneClicked();                                // "Полутон": its screen's edits on or off
    void onAutoSizeClicked();                                // CheckBox13's click handler
    void onPictureWidthEdited();                             // LabeledEdit11's change handler
    void onPictureHeightEdited();                            // LabeledEdit12's change handler
    void onOffsetXEdited();                                  // LabeledEdit15's change handler
    void onOffsetYEdited();                                  // LabeledEdit14's change handler
    void onOffsetXStepped(tesmo::UpDown::Button button);     // UpDown31's click handler
    void onOffsetYStepped(tesmo::UpDown::Button button);     // UpDown30's click handler
    void onOutlineLineEdited();                              // LabeledEdit13's change handler
    void onOutlineLineStepped(tesmo::UpDown::Button button); // UpDown29's click handler
    void onBrightnessMoved();                                // TrackBar1's change handler

private:
    CentrePicture& shownSlot();
    // Makes the picture file at `path` the shown slot's mask: one-colour at
    // the current brightness, or with "Полутон" a halftone. A file that
    // cannot be read, or a screen that cannot be made, is reported and
    // changes only the slot's load colour.
    void openPictureFile(const QString& path);
    // The picture as the shown slot's halftone, with the screen of the
    // halftone edits; a null image and why, for the user, when it cannot be.
    QImage halftonePicture(const QImage& picture, QString* problem);
    void showMask();
    void buildControls();
    void connectControls();

    DesignerContext& context_;
    QWidget* slotControls_ = nullptr; // hidden while the shown slot is off
    UpDown* pictureUpDown_ = nullptr;
    QCheckBox* pictureEnabledBox_ = nullptr;
    QLabel* pictureImage_ = nullptr;
    QPushButton* pictureOpenButton_ = nullptr;
    QPushButton* pictureColourPanel_ = nullptr;
    QLabel* brightnessLabel_ = nullptr;
    QSlider* brightnessSlider_ = nullptr;
    QCheckBox* halftoneBox_ = nullptr; // not kept in the design: the mask is what it made
    QLineEdit* halftoneLinesEdit_ = nullptr;
    QLineEdit* halftoneAngleEdit_ = nullptr;
    QCheckBox* autoSizeBox_ = nullptr;
    QLineEdit* pictureWidthEdit_ = nullptr;
    UpDown* pictureWidthUpDown_ = nullptr;
    QLineEdit* pictureHeightEdit_ = nullptr;
    UpDown* pictureHeightUpDown_ = nullptr;
    QLabel* offsetLabel_ = nullptr;
    QLineEdit* offsetXEdit_ = nullptr;
    UpDown* offsetXUpDown_ = nullptr;
    QLineEdit* offsetYEdit_ = nullptr;
    UpDown* offsetYUpDown_ = nullptr;
    QLineEdit* outlineLineEdit_ = nullptr;
    UpDown* outlineLineUpDown_ = nullptr;
};

} // namespace tesmo
