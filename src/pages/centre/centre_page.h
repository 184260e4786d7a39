#pragma once

#include "ui/designer_context.h"

#include <QWidget>

namespace tesmo {

class CentrePicturesWidget;
class CentreTextSettingsWidget;
class CentreTextWidget;

// The page "Центр": the centre text, its font, the centre pictures and the outline line.
class CentrePage : public QWidget {
    Q_OBJECT
public:
    CentrePage(DesignerContext& context, QWidget* parent = nullptr);

    CentrePicturesWidget* pictures() const { return pictures_; }
    CentreTextWidget* text() const { return text_; }
    CentreTextSettingsWidget* textSettings() const { return textSettings_; }

private:
    DesignerContext& context_;
    CentrePicturesWidget* pictures_;
    CentreTextWidget* text_;
    CentreTextSettingsWidget* textSettings_;
};

} // namespace tesmo
