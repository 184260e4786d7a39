/*
 * Builds a two-row grid: the caption spans both columns on top, the edit sits in the first column
 * below, and optional arrows go in the second column beside it. The edit's column takes all the
 * stretch. Both add functions go through addUpDown, which puts the arrows in that fixed cell.
 */
#include "captioned_edit.h"

#include "up_down_widget.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tesmo {

CaptionedEdit::CaptionedEdit(const QString& editName, const QString& caption, const QString& text,
                             QWidget* parent)
    : QWidget(parent)
    , caption_(new QLabel(caption, this))
    , edit_(new QLineEdit(text, this))
{
    edit_->setObjectName(editName);
    caption_->setBuddy(edit_);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(1);
    grid->addWidget(caption_, 0, 0, 1, 2);
    grid->addWidget(edit_, 1, 0);
    grid->setColumnStretch(0, 1);
}

UpDown* CaptionedEdit::addUpDown(const QString& name)
{
    auto* upDown = new UpDown(this);
    upDown->setObjectName(name);
    // The cast holds because the constructor installed a QGridLayout as this widget's layout.
    static_cast<QGridLayout*>(layout())->addWidget(upDown, 1, 1);
    return upDown;
}

UpDown* CaptionedEdit::addCountingUpDown(const QString& name, int minimum, int maximum)
{
    UpDown* upDown = addUpDown(name);
    upDown->setRange(minimum, maximum);
    // The arrows start at the edit's current number; text that is not a number reads as 0 through
    // toInt.
    upDown->setPosition(edit_->text().toInt());
    upDown->setAssociate(edit_);
    return upDown;
}

UpDown* CaptionedEdit::addSteppingUpDown(const QString& name)
{
    UpDown* upDown = addUpDown(name);
    upDown->setRange(-30000, 30000);
    return upDown;
}

} // namespace tesmo
