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
// frame (Panel2) or, with "Рамка из рисунков", the band of pictures (Panel1),
// and the frame colour. The controls are public so that the start-up
// sequence and the parameter file can set them, which runs their handlers.
class FrameGroupWidget : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameGroupWidget(DesignerContext& context, QWidget* parent = nullptr);

    // Redraws the sample of the ring lines, then requests a refresh.
    void showramka();

    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QWidget* Panel2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    UpDown* UpDown1;
    UpDown* UpDown2;
    UpDown* UpDown3;
    QLabel* Image2;
    QWidget* Panel1;
    QLineEdit* Edit4;
    UpDown* UpDown4;
    QLineEdit* Edit5;
    UpDown* UpDown5;
    QCheckBox* CheckBox7;
    QToolButton* SpeedButton2;
    QLabel* Imageramka;
    QPushButton* Panel3;

public slots:
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox7Click();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Panel3Click();
    void SpeedButton2Click();

private:
    void buildLinePanel();
    void buildPicturePanel();
    void showFramePicture();

    DesignerContext& context_;
};

} // namespace tesmo
