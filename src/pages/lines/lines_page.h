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
    RichTextEditorWidget* upperEditor() const { return upperEditor_; }
    RichTextEditorWidget* lowerEditor() const { return lowerEditor_; }

private slots:
    void onUpperEditorEntered(); // Editor1's enter handler
    void onLowerEditorEntered(); // Editor2's enter handler
    void onClearUpperClicked();  // SpeedButton9's click handler
    void onClearLowerClicked();  // SpeedButton10's click handler

private:
    // The editor the font row acts on: upperEditor_ or lowerEditor_, by CurrentEditor.
    RichTextEditorWidget* currentEditor() const;

    DesignerContext& context_;
    FontRowWidget* fontRow_ = nullptr;
    RichTextEditorWidget* upperEditor_ = nullptr;
    RichTextEditorWidget* lowerEditor_ = nullptr;
    QToolButton* clearUpperButton_ = nullptr;
    QToolButton* clearLowerButton_ = nullptr;
};

} // namespace tesmo
