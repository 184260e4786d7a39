#include "raster_page.h"

namespace tesmo {

// Only keeps the context; no child widgets are built here.
RasterPage::RasterPage(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
{
    setObjectName(QStringLiteral("TabRaster"));
}

} // namespace tesmo
