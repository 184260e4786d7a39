#pragma once

#include "app/designer_context.h"

#include <QWidget>

namespace tesmo {

// The page "Центр": the centre text, its font, the centre pictures and the outline line.
class CentrePage : public QWidget {
    Q_OBJECT
public:
    CentrePage(DesignerContext& context, QWidget* parent = nullptr);

private:
    DesignerContext& context_;
};

} // namespace tesmo
