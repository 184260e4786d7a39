/*
 * Builds the lines page, holding the designer context it shares.
 */
#include "lines_page.h"

namespace tesmo {

LinesPage::LinesPage(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
{
    setObjectName(QStringLiteral("TabLines"));
}

} // namespace tesmo
