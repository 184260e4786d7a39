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

signals:
    // A direction button: the one of column c and row r (from the top left)
    // is place 3 r + c.
    void directionClicked(int place);
    void autoCorrectClicked();

private slots:
    void onBlurClicked();       // SpeedButton28's click handler
    void onInaccuracyClicked(); // SpeedButton29's click handler
    void onStrokeCountEdited(); // Edit17's change handler
    void onToleranceEdited();   // Edit18's change handler

private:
    DesignerContext& context_;
    QToolButton* blurButton_;
    QToolButton* inaccuracyButton_;
    QLineEdit* strokeCountEdit_;
    UpDown* strokeCountUpDown_;
    QLineEdit* toleranceEdit_;
    UpDown* toleranceUpDown_;
    // SpeedButton27 … SpeedButton19, row by row from the top left.
    std::array<QToolButton*, 9> directionButtons_;
    QToolButton* autoCorrectButton_;
};

} // namespace tesmo
