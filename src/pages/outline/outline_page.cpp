#include "outline_page.h"

#include "frame_group_widget.h"
#include "shape_group_widget.h"

#include <QHBoxLayout>

namespace tesmo {

OutlinePage::OutlinePage(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
    , row_(new QHBoxLayout(this))
    , shapeGroup_(new ShapeGroupWidget(context, this))
{
    setObjectName(QStringLiteral("TabOutline"));
    row_->setContentsMargins(4, 4, 4, 4);
    row_->addWidget(shapeGroup_, 0, Qt::AlignTop); // the outline on the left half, the frame on the right
    frameGroup_ = new FrameGroupWidget(context, this);
    row_->addWidget(frameGroup_, 0, Qt::AlignTop);
    row_->addStretch();
}

} // namespace tesmo
