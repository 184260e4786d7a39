#pragma once

#include "ui/designer_context.h"
#include "ui/up_down_widget.h"

#include <QWidget>

class QLineEdit;

namespace tesmo {

// The proportions and spacings of the centre text on the page "Центр".
class CentreTextSettingsWidget : public QWidget {
    Q_OBJECT
public:
    explicit CentreTextSettingsWidget(DesignerContext& context, QWidget* parent = nullptr);

public slots:
    void LabeledEdit9Change();
    void LabeledEdit10Change();
    void LabeledEdit16Change();
    void LabeledEdit17Change();
    void UpDown33Click(tesmo::UpDown::Button button);
    void UpDown34Click(tesmo::UpDown::Button button);

private:
    void readPercent(QLineEdit* edit, qint32& field);

    DesignerContext& context_;

public:
    // The controls, by the names the parameter file and the shell know them by.
    QLineEdit* LabeledEdit9 = nullptr;
    UpDown* UpDown25 = nullptr;
    QLineEdit* LabeledEdit10 = nullptr;
    UpDown* UpDown26 = nullptr;
    QLineEdit* LabeledEdit16 = nullptr;
    UpDown* UpDown33 = nullptr;
    QLineEdit* LabeledEdit17 = nullptr;
    UpDown* UpDown34 = nullptr;
};

} // namespace tesmo
