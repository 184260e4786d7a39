/*
 * Builds a stepper from two auto-repeating arrow buttons that keeps an integer position inside a
 * range. Each press adopts the number shown in the associated edit, steps by the increment,
 * clamps, writes the result back to the edit and emits clicked. setRange and setPosition use the
 * same clamp, so position_ stays in range whichever of them is called first.
 */
#include "up_down_widget.h"

#include "document/numbers.h"
#include "number_edits.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tesmo {

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
    , up_(new QToolButton(this))
    , down_(new QToolButton(this))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        button->setFocusPolicy(Qt::NoFocus);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    setFixedSize(16, 22);
    connect(up_, &QToolButton::clicked, this, [this] { click(Next); });
    connect(down_, &QToolButton::clicked, this, [this] { click(Previous); });
}

void UpDown::setRange(int minimum, int maximum)
{
    min_ = minimum;
    max_ = maximum;
    // The range may be given reversed: taking the min and max of the two bounds makes the clamp
    // work either way, so setRange(10, 0) keeps the position within 0..10.
    position_ = std::clamp(position_, std::min(min_, max_), std::max(min_, max_));
}

void UpDown::setPosition(int position)
{
    position_ = std::clamp(position, std::min(min_, max_), std::max(min_, max_));
}

void UpDown::click(Button button)
{
    // Like the platform's up-down, step from the number the edit shows, which
    // may have been typed or written since the last click.
    if (associate_ != nullptr)
        if (const std::optional<qint32> shown = parseInteger(associate_->text()))
            setPosition(*shown);
    // The step is clamped as well. At position 100 of 0..100 with increment 1, Next gives 101,
    // which is clamped back to 100, and clicked is still emitted.
    setPosition(position_ + (button == Next ? increment_ : -increment_));
    if (associate_ != nullptr)
        associate_->setText(QString::number(position_));
    emit clicked(button);
}

bool UpDown::takeTypedPosition()
{
    const std::optional<qint32> typed = readInteger(associate_);
    if (typed) {
        setPosition(*typed);
        showCorrectedNumber(associate_, position_);
    }
    return typed.has_value();
}

} // namespace tesmo
