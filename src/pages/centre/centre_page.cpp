#include "centre_page.h"

#include "centre_pictures_widget.h"
#include "centre_text_settings_widget.h"
#include "centre_text_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tesmo {

CentrePage::CentrePage(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
    , pictures_(new CentrePicturesWidget(context, this))
    , text_(new CentreTextWidget(context, this))
    , textSettings_(new CentreTextSettingsWidget(context, this))
{
    setObjectName(QStringLiteral("TabCentre"));

    // Left: the centre text with its proportions and spacings below it.
    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(text_, 1);
    textColumn->addWidget(textSettings_);

    // Right: the centre pictures and the outline line.
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->setSpacing(10);
    columns->addLayout(textColumn, 1);
    columns->addWidget(pictures_);
    pictures_->setFixedWidth(220);
}

} // namespace tesmo
