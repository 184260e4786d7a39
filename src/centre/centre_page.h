#pragma once

#include "ui/designer_context.h"

#include <QWidget>

namespace tesmo {

class CentrePicturesWidget;

// The page "Центр": the centre text, its font, the centre pictures and the outline line.
class CentrePage : public QWidget {
    Q_OBJECT
public:
    CentrePage(DesignerContext& context, QWidget* parent = nullptr);

    CentrePicturesWidget* pictures() const { return pictures_; }

private:
    DesignerContext& context_;
    CentrePicturesWidget* pictures_;
};

} // namespace tesmo
