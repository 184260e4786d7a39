#pragma once

#include "ui/designer_context.h"

#include <QWidget>

namespace tesmo {

class FontRowWidget;
class RichTextEditorWidget;

// The left part of the page "Центр": the centre lines "Строки в центре
// печати" in the editor centreEditor_, under their font row.
class CentreTextWidget : public QWidget {
    Q_OBJECT
public:
    CentreTextWidget(DesignerContext& context, QWidget* parent = nullptr);

    FontRowWidget* fontRow() const { return fontRow_; }
    RichTextEditorWidget* editor() const { return centreEditor_; }

private:
    FontRowWidget* fontRow_ = nullptr;
    RichTextEditorWidget* centreEditor_ = nullptr;
};

} // namespace tesmo
