/*
 * Builds the page as a widget named TabOutline that holds the designer context it was given.
 */
#include "outline_page.h"

namespace tesmo {

OutlinePage::OutlinePage(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
{
    setObjectName(QStringLiteral("TabOutline"));
}

} // namespace tesmo
