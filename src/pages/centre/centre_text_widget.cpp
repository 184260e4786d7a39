/*
 * Stacks the centre text's font row above a rich text editor that is given the document's
 * CentreText. The editor is built first, and the font row reaches it through a callback. Moving
 * the cursor or changing the character format makes the row refill itself from the selection.
 */
#include "centre_text_widget.h"

#include "ui/font_row_widget.h"
#include "ui/rich_text_editor_widget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tesmo {

CentreTextWidget::CentreTextWidget(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CentreText"));
    centreEditor_ = new RichTextEditorWidget(context, QStringLiteral("editorc"),
                                             context.document().CentreText.get(), this);
    const FontRowWidget::Setup row{
        "CentreFontRow",
        {"fontnamec", "Fontsizec", "UpDown23", "Edit15", "UpDown24", "Edit16", "SpeedButton11",
         "SpeedButton12", "SpeedButton13"},
        &SealDocument::CentreMmPerPoint,
        &SealDocument::CentreFontSizePt,
        false,
    };
    // The lambda reads centreEditor_ each time it is called, so the row acts on the editor built
    // above.
    fontRow_ = new FontRowWidget(
        context, row, [this] { return centreEditor_; }, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addWidget(fontRow_);
    column->addWidget(new QLabel(QStringLiteral("Строки в центре печати"), this));
    column->addWidget(centreEditor_, 1);

    // editorcSelectionChange
    connect(centreEditor_, &QTextEdit::cursorPositionChanged, fontRow_, &FontRowWidget::fillFromSelection);
    connect(centreEditor_, &QTextEdit::currentCharFormatChanged, fontRow_, &FontRowWidget::fillFromSelection);
}

} // namespace tesmo
