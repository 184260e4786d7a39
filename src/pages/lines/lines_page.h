#pragma once

#include "ui/designer_context.h"

#include <QWidget>

class QToolButton;

namespace tesmo {

class FontRowWidget;
class RichTextEditorWidget;

// The page "Строки": the upper and lower text editors and their font row.
class LinesPage : public QWidget {
    Q_OBJECT
public:
    LinesPage(DesignerContext& context, QWidget* parent = nullptr);

    FontRowWidget* fontRow() const { return fontRow_; }
    RichTextEditorWidget* upperEditor() const { return Editor1; }
    RichTextEditorWidget* lowerEditor() const { return Editor2; }

public slots:
    void Editor1Enter();
    void Editor2Enter();
    void SpeedButton9Click();
    void SpeedButton10Click();

private:
    // The editor the font row acts on: Editor1 or Editor2, by CurrentEditor.
    RichTextEditorWidget* currentEditor() const;

    DesignerContext& context_;
    FontRowWidget* fontRow_ = nullptr;
    RichTextEditorWidget* Editor1 = nullptr;
    RichTextEditorWidget* Editor2 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QToolButton* SpeedButton10 = nullptr;
};

} // namespace tesmo
