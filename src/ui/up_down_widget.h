#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tesmo {

// A pair of small arrow buttons with a position in a range, as beside many
// edits of the designer. An arrow moves the position by the increment within
// the range, starting from the whole number the associated edit shows (if
// any), writes it into that edit (the write runs the edit's change handler),
// then reports the click.
class UpDown : public QWidget {
    Q_OBJECT
public:
    enum Button { Next, Previous }; // the upper and the lower arrow

    explicit UpDown(QWidget* parent = nullptr);

    // The step of the edit steppers for an arrow: +1 up, -1 down.
    static int step(Button button) { return button == Next ? 1 : -1; }

    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int position() const { return position_; }
    void setRange(int minimum, int maximum);
    void setPosition(int position); // clamped; does not report a click
    void setIncrement(int increment) { increment_ = increment; }
    void setAssociate(QLineEdit* edit) { associate_ = edit; }

    // Presses an arrow as the user would.
    void click(Button button);

    // Takes the whole number typed into the associated edit as the position
    // (kept within the range, shown once the user has finished), so that it is read
    // before any arrow is pressed. False when the text is not a whole number.
    bool takeTypedPosition();

signals:
    void clicked(tesmo::UpDown::Button button);

private:
    QToolButton* up_;
    QToolButton* down_;
    QLineEdit* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
};

} // namespace tesmo
