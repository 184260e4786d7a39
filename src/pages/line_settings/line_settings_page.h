#pragma once

#include "ui/designer_context.h"
#include "ui/up_down_widget.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tesmo {

// The page "Параметры строк": the settings of one text line at a time (the
// current line, chosen with UpDown21) and the switches for all lines.
class LineSettingsPage : public QWidget {
    Q_OBJECT
public:
    LineSettingsPage(DesignerContext& context, QWidget* parent = nullptr);

    // Shows the settings of the current line. Writing a control runs its
    // handler, which stores the value again, kept within the control's range.
    void changel();

    // LabeledEdit8 shows the separator glyph chosen in UpDown20.
    void showSeparator();

    // The controls, named as the designer names them.
    QGroupBox* GroupBox3 = nullptr;
    QLineEdit* LabeledEdit1 = nullptr; // "Отступ сверху"
    QLineEdit* LabeledEdit2 = nullptr; // "Отступ снизу"
    QLineEdit* LabeledEdit3 = nullptr; // "Смещение в %"
    QLineEdit* LabeledEdit4 = nullptr; // "Ширина симв."
    QLineEdit* LabeledEdit5 = nullptr; // "Толщина" of the underline
    QLineEdit* LabeledEdit6 = nullptr; // "Высота сиволов в %"
    QLineEdit* LabeledEdit7 = nullptr; // "Кол-во рисунков" of a picture underline
    QLineEdit* LabeledEdit8 = nullptr; // the separator glyph, read only
    UpDown* UpDown11 = nullptr;
    UpDown* UpDown12 = nullptr;
    UpDown* UpDown13 = nullptr;
    UpDown* UpDown15 = nullptr;
    UpDown* UpDown17 = nullptr;
    UpDown* UpDown18 = nullptr;
    UpDown* UpDown19 = nullptr;
    UpDown* UpDown20 = nullptr;
    UpDown* UpDown21 = nullptr; // "Переключение строк"
    QComboBox* ComboBox1 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QPushButton* Panel4 = nullptr;
    QToolButton* SpeedButton14 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Image1 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* Edit10 = nullptr;
    UpDown* UpDown10 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QCheckBox* CheckBox14 = nullptr; // "Угловые кавычки"

public slots:
    void LabeledEdit1Change();
    void UpDown11Click(tesmo::UpDown::Button button);
    void LabeledEdit2Change();
    void UpDown12Click(tesmo::UpDown::Button button);
    void LabeledEdit3Change();
    void LabeledEdit4Change();
    void LabeledEdit6Change();
    void ComboBox1Change();
    void CheckBox5Click();
    void LabeledEdit5Change();
    void UpDown15Click(tesmo::UpDown::Button button);
    void CheckBox6Click();
    void LabeledEdit7Change();
    void CheckBox8Click();
    void CheckBox9Click();
    void Panel4Click();
    void SpeedButton14Click();
    void UpDown20Click();
    void UpDown21Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void Edit10Change();
    void UpDown10Click(tesmo::UpDown::Button button);
    void CheckBox10Click();
    void CheckBox14Click();

private:
    void buildLineGroup();
    void buildSwitches();
    void connectHandlers();
    TextLineSettings& currentLine();
    void showUnderlineColour(Colour colour);
    void showUnderlinePicture(const QImage& picture);

    DesignerContext& context_;
    QLabel* labeledEdit7Label_ = nullptr; // hidden and shown with its edit
};

} // namespace tesmo
