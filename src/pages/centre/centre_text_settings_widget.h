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

    // Writes the document's spacings into their edits, whose handlers
    // store them again.
    void showSpacings();

private slots:
    void onCentreCharWidthEdited();                          // LabeledEdit9's change handler
    void onCentreCharHeightEdited();                         // LabeledEdit10's change handler
    void onCharSpacingEdited();                              // LabeledEdit16's change handler
    void onLineSpacingEdited();                              // LabeledEdit17's change handler
    void onCharSpacingStepped(tesmo::UpDown::Button button); // UpDown33's click handler
    void onLineSpacingStepped(tesmo::UpDown::Button button); // UpDown34's click handler

private:
    void readPercent(QLineEdit* edit, qint32& field);

    DesignerContext& context_;

    QLineEdit* centreCharWidthEdit_ = nullptr;
    UpDown* centreCharWidthUpDown_ = nullptr;
    QLineEdit* centreCharHeightEdit_ = nullptr;
    UpDown* centreCharHeightUpDown_ = nullptr;
    QLineEdit* charSpacingEdit_ = nullptr;
    UpDown* charSpacingUpDown_ = nullptr;
    QLineEdit* lineSpacingEdit_ = nullptr;
    UpDown* lineSpacingUpDown_ = nullptr;
};

} // namespace tesmo
