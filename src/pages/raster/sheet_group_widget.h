#pragma once

#include "document/colour.h"
#include "ui/designer_context.h"

#include <QGroupBox>
#include <QImage>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace tesmo {

class UpDown;

// The group "Распечатка" of the page "Создание и редактирование": the
// sheet's size, the seal's placement on it, a thumbnail of the sheet with
// the placement as a cross (a click moves it), and "Распечатать". The
// controls are public so that the start-up sequence and the parameter file
// can set them, which runs their handlers.
class SheetGroupWidget : public QGroupBox {
    Q_OBJECT
public:
    // workingRaster gives the raster that "Распечатать" prints.
    SheetGroupWidget(DesignerContext& context, std::function<QImage()> workingRaster,
                     QWidget* parent = nullptr);

    // Places the cross of the placement on the thumbnail.
    void showcr();

    // The cross is drawn in the ink colour; the ink-colour handler sets it.
    void setCrossColour(Colour ink);

    QLineEdit* LabeledEdit18;
    QLineEdit* LabeledEdit19;
    QLineEdit* LabeledEdit20;
    QLineEdit* LabeledEdit21;
    UpDown* UpDown35;
    UpDown* UpDown36;
    UpDown* UpDown37;
    UpDown* UpDown38;
    QLabel* Panel7;
    QWidget* Shape1;
    QWidget* Shape2;
    QToolButton* SpeedButton18;

public slots:
    void LabeledEdit18Change();
    void LabeledEdit19Change();
    void LabeledEdit20Change();
    void LabeledEdit21Change();
    void Panel7MouseUp(QPoint position);
    void Panel7Resize();
    void SpeedButton18Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addValueEdit(const char* editName, const char* upDownName, const QString& caption,
                            double value, void (SheetGroupWidget::*handler)(), UpDown*& upDown);
    bool readValue(QLineEdit* edit, double minimum, double maximum, double& field);
    bool readSheetSide(QLineEdit* edit, double& field);
    void sizeThumbnail();

    DesignerContext& context_;
    std::function<QImage()> workingRaster_;
};

} // namespace tesmo
