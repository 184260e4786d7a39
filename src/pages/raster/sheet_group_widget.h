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
// the placement as a cross (a click moves it), and "Распечатать".
class SheetGroupWidget : public QGroupBox {
    Q_OBJECT
public:
    // workingRaster gives the raster that "Распечатать" prints.
    SheetGroupWidget(DesignerContext& context, std::function<QImage()> workingRaster,
                     QWidget* parent = nullptr);

    // Asked before "Распечатать" prints; false stops it (the raster page's
    // questions about a raster not created or not up to date).
    void setPrintCheck(std::function<bool()> check) { printCheck_ = std::move(check); }

    // Places the cross of the placement on the thumbnail.
    void showcr();

    // The cross is drawn in the ink colour; the ink-colour handler sets it.
    void setCrossColour(Colour ink);

private slots:
    void onSheetWidthEdited();                      // LabeledEdit18's change handler
    void onSheetHeightEdited();                     // LabeledEdit19's change handler
    void onSealXEdited();                           // LabeledEdit20's change handler
    void onSealYEdited();                           // LabeledEdit21's change handler
    void onSheetThumbnailReleased(QPoint position); // Panel7's mouse-up handler
    void onSheetThumbnailResized();                 // Panel7's resize handler
    void onPrintClicked();                          // SpeedButton18's click handler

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
    std::function<bool()> printCheck_;
    QLineEdit* sheetWidthEdit_;
    QLineEdit* sheetHeightEdit_;
    QLineEdit* sealXEdit_;
    QLineEdit* sealYEdit_;
    UpDown* sheetWidthUpDown_;
    UpDown* sheetHeightUpDown_;
    UpDown* sealXUpDown_;
    UpDown* sealYUpDown_;
    QLabel* sheetThumbnail_;
    QWidget* crossUpright_;
    QWidget* crossBar_;
    QToolButton* printButton_;
};

} // namespace tesmo
