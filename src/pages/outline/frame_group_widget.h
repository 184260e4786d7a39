#pragma once

#include "ui/designer_context.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tesmo {

class UpDown;

// The group "Параметры рамки" of the "Форма" page: the ring lines of the
// frame (linePanel_) or, with "Рамка из рисунков", the band of pictures
// (picturePanel_), and the frame colour.
class FrameGroupWidget : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameGroupWidget(DesignerContext& context, QWidget* parent = nullptr);

    // Redraws the sample of the ring lines, then requests a refresh.
    void showramka();

    // Sets the position of the picture count's up-down alone.
    void setPictureCountPosition(int count);

    // Writes the start values of the picture band and the ring lines into
    // their edits, whose handlers store them again.
    void showStartValues();

    // Paints the colour panel with the frame colour.
    void showFrameColour();

    // Shows the frame picture in its sample box.
    void showFramePicture();

    // Even spacing and a count for each side make no sense on a round
    // outline: shows or hides those boxes for the kind.
    void arrangeSideOptions(int outlineKind);

private slots:
    void onFromPicturesClicked(); // CheckBox1's click handler
    void onEvenClicked();         // CheckBox2's click handler
    void onEachSideClicked();     // CheckBox7's click handler
    void onOuterLineEdited();     // Edit1's change handler
    void onInnerLineEdited();     // Edit2's change handler
    void onGapEdited();           // Edit3's change handler
    void onBandThicknessEdited(); // Edit4's change handler
    void onPictureCountEdited();  // Edit5's change handler
    void onFrameColourClicked();  // Panel3's click handler
    void onFramePictureClicked(); // SpeedButton2's click handler

private:
    void buildLinePanel();
    void buildPicturePanel();

    DesignerContext& context_;
    QCheckBox* fromPicturesBox_;
    QCheckBox* evenBox_;
    QWidget* linePanel_;
    QLineEdit* outerLineEdit_;
    QLineEdit* innerLineEdit_;
    QLineEdit* gapEdit_;
    UpDown* outerLineUpDown_;
    UpDown* innerLineUpDown_;
    UpDown* gapUpDown_;
    QLabel* lineSample_;
    QWidget* picturePanel_;
    QLineEdit* bandThicknessEdit_;
    UpDown* bandThicknessUpDown_;
    QLineEdit* pictureCountEdit_;
    UpDown* pictureCountUpDown_;
    QCheckBox* eachSideBox_;
    QToolButton* framePictureButton_;
    QLabel* pictureSample_;
    QPushButton* frameColourPanel_;
};

} // namespace tesmo
