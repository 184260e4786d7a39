/*
 * A widget page named TabCentre that keeps the designer context.
 */
#include "centre_page.h"

namespace tesmo {

CentrePage::CentrePage(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
{
    setObjectName(QStringLiteral("TabCentre"));
}

} // namespace tesmo
