#pragma once

#include "app/designer_context.h"

#include <QWidget>

namespace tesmo {

// The page "Форма": the outline shape with its editor, and the frame.
class OutlinePage : public QWidget {
    Q_OBJECT
public:
    OutlinePage(DesignerContext& context, QWidget* parent = nullptr);

private:
    DesignerContext& context_;
};

} // namespace tesmo
