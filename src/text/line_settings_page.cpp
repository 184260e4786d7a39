/*
 * An empty page widget; it only keeps the designer context and sets its object name.
 */
#include "line_settings_page.h"

namespace tesmo {

LineSettingsPage::LineSettingsPage(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
{
    setObjectName(QStringLiteral("TabLineSettings"));
}

} // namespace tesmo
