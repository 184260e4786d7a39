#pragma once

#include "app/designer_context.h"

#include <QWidget>

namespace tesmo {

// The page "Строки": the upper and lower text editors and their font row.
class LinesPage : public QWidget {
    Q_OBJECT
public:
    LinesPage(DesignerContext& context, QWidget* parent = nullptr);

private:
    DesignerContext& context_;
};

} // namespace tesmo
