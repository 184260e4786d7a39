#pragma once

#include "ui/designer_context.h"

#include <QGroupBox>

#include <array>

class QLineEdit;
class QToolButton;

namespace tesmo {

class UpDown;

// The wear strokes' group: "Размытие" or "Неточность" (one group), the stroke
// count "Кол-во линий" and the tolerance "Допуск", the nine buttons under
// "Направление" laid out as the 3 x 3 grid of foci they stand for, and
// "Авто. кор.". The page runs the strokes; this group keeps WearBlur,
// StrokeCount and Tolerance in the document.
class WearGroupWidget : public QGroupBox {
    Q_OBJECT
public:
    explicit WearGroupWidget(DesignerContext& context, QWidget* parent = nullptr);

    QToolButton* SpeedButton28;
    QToolButton* SpeedButton29;
    QLineEdit* Edit17;
    UpDown* UpDown40;
    QLineEdit* Edit18;
    UpDown* UpDown41;
    // SpeedButton27 … SpeedButton19, row by row from the top left: the
    // button of column c and row r is directionButtons[3 r + c].
    std::array<QToolButton*, 9> directionButtons;
    QToolButton* SpeedButton31;

public slots:
    void SpeedButton28Click();
    void SpeedButton29Click();
    void Edit17Change();
    void Edit18Change();

private:
    DesignerContext& context_;
};

} // namespace tesmo
