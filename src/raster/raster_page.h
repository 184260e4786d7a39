#pragma once

#include "ui/designer_context.h"

#include <QWidget>

namespace tesmo {

// The page "Создание и редактирование": the working raster, its tools and the sheet.
class RasterPage : public QWidget {
    Q_OBJECT
public:
    RasterPage(DesignerContext& context, QWidget* parent = nullptr);

private:
    DesignerContext& context_;
};

} // namespace tesmo
