#pragma once

#include "ui/designer_context.h"

#include <QWidget>

class QHBoxLayout;

namespace tesmo {

class FrameGroupWidget;
class ShapeGroupWidget;

// The page "Форма": the outline shape with its editor, and the frame.
class OutlinePage : public QWidget {
    Q_OBJECT
public:
    OutlinePage(DesignerContext& context, QWidget* parent = nullptr);

    ShapeGroupWidget* shapeGroup() const { return shapeGroup_; }
    FrameGroupWidget* frameGroup() const { return frameGroup_; }

private:
    DesignerContext& context_;
    QHBoxLayout* row_;
    ShapeGroupWidget* shapeGroup_;
    FrameGroupWidget* frameGroup_;
};

} // namespace tesmo
