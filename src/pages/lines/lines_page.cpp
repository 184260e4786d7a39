/*
 * Builds the lines page: a font row above two rich text editors, each under a caption row with its
 * own clear button. The document's CurrentEditor field chooses which editor the font row acts on.
 * Entering an editor sets that field and refills the row. Cursor moves and format changes in
 * either editor also refill the row from the current editor. The clear buttons empty their editor
 * through a text cursor, so the editor's usual change path runs.
 */
#include "lines_page.h"

#include "ui/font_row_widget.h"
#include "ui/rich_text_editor_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace tesmo {

namespace {

QToolButton* clearButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("Очистить"));
    return button;
}

// Empties an editor as the "Очистить" buttons do; its change handler then
// requests the refresh, and the change can be undone.
void clearEditor(RichTextEditorWidget& editor)
{
    QTextCursor cursor(editor.document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

// The stretch pushes the button to the right edge, with the caption on the left. The row is
// parented later, when the caller adds it to its column.
QHBoxLayout* captionRow(QWidget* parent, const QString& caption, QToolButton* button)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption, parent));
    row->addStretch();
    row->addWidget(button);
    return row;
}

} // namespace

LinesPage::LinesPage(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
{
    setObjectName(QStringLiteral("TabLines"));
    SealDocument& doc = context.document();

    const FontRowWidget::Setup row{
        "LinesFontRow",
        {"FontName", "FontSize", "UpDown14", "Edit11", "UpDown16", "Edit12", "BoldButton", "ItalicButton",
         "SpeedButton1"},
        &SealDocument::TextMmPerPoint,
        &SealDocument::TextFontSizePt,
        true,
    };
    fontRow_ = new FontRowWidget(
        context, row, [this] { return currentEditor(); }, this);
    upperEditor_ = new RichTextEditorWidget(context, QStringLiteral("Editor1"), doc.UpperText.get(), this);
    lowerEditor_ = new RichTextEditorWidget(context, QStringLiteral("Editor2"), doc.LowerText.get(), this);
    clearUpperButton_ = clearButton(this, "SpeedButton9");
    clearLowerButton_ = clearButton(this, "SpeedButton10");

    // Outer margins of 6 and spacing of 3 between the font row, the caption rows and the editors.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(3);
    column->addWidget(fontRow_);
    column->addLayout(captionRow(this, QStringLiteral("Верхние строки"), clearUpperButton_));
    // Both editors get stretch 1, so they split spare height evenly. The font row and caption rows
    // keep their natural height.
    column->addWidget(upperEditor_, 1);
    column->addLayout(captionRow(this, QStringLiteral("Нижние строки"), clearLowerButton_));
    column->addWidget(lowerEditor_, 1);

    connect(upperEditor_, &RichTextEditorWidget::entered, this, &LinesPage::onUpperEditorEntered);
    connect(lowerEditor_, &RichTextEditorWidget::entered, this, &LinesPage::onLowerEditorEntered);
    // Editor1SelectionChange: a selection change in either editor fills the
    // row from the current editor.
    for (RichTextEditorWidget* editor : {upperEditor_, lowerEditor_}) {
        // Both signals are needed: a format change at an unchanged cursor position does not move
        // the cursor.
        connect(editor, &QTextEdit::cursorPositionChanged, fontRow_, &FontRowWidget::fillFromSelection);
        connect(editor, &QTextEdit::currentCharFormatChanged, fontRow_, &FontRowWidget::fillFromSelection);
    }
    connect(clearUpperButton_, &QToolButton::clicked, this, &LinesPage::onClearUpperClicked);
    connect(clearLowerButton_, &QToolButton::clicked, this, &LinesPage::onClearLowerClicked);
}

RichTextEditorWidget* LinesPage::currentEditor() const
{
    // Only the value 1 picks the upper editor. Any other value, including 0, picks the lower one.
    return context_.document().CurrentEditor == 1 ? upperEditor_ : lowerEditor_;
}

void LinesPage::onUpperEditorEntered()
{
    // CurrentEditor is set before the refill, so currentEditor() already returns the upper editor
    // when the row reads from it.
    context_.document().CurrentEditor = 1;
    fontRow_->fillFromSelection();
}

void LinesPage::onLowerEditorEntered()
{
    context_.document().CurrentEditor = 2;
    fontRow_->fillFromSelection();
}

void LinesPage::onClearUpperClicked()
{
    // Clearing leaves CurrentEditor as it was, so the font row may still point at the other
    // editor.
    clearEditor(*upperEditor_);
}

void LinesPage::onClearLowerClicked()
{
    clearEditor(*lowerEditor_);
}

} // namespace tesmo
