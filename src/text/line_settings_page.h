#pragma once

#include "app/designer_context.h"

#include <QWidget>

namespace tesmo {

// The page "Параметры строк": the settings of the current text line and the switches for all lines.
class LineSettingsPage : public QWidget {
    Q_OBJECT
public:
    LineSettingsPage(DesignerContext& context, QWidget* parent = nullptr);

private:
    DesignerContext& context_;
};

} // namespace tesmo
