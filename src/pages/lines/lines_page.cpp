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
    Editor1 = new RichTextEditorWidget(context, QStringLiteral("Editor1"), doc.UpperText.get(), this);
    Editor2 = new RichTextEditorWidget(context, QStringLiteral("Editor2"), doc.LowerText.get(), this);
    SpeedButton9 = clearButton(this, "SpeedButton9");
    SpeedButton10 = clearButton(this, "SpeedButton10");

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(3);
    column->addWidget(fontRow_);
    column->addLayout(captionRow(this, QStringLiteral("Верхние строки"), SpeedButton9));
    column->addWidget(Editor1, 1);
    column->addLayout(captionRow(this, QStringLiteral("Нижние строки"), SpeedButton10));
    column->addWidget(Editor2, 1);

    connect(Editor1, &RichTextEditorWidget::entered, this, &LinesPage::Editor1Enter);
    connect(Editor2, &RichTextEditorWidget::entered, this, &LinesPage::Editor2Enter);
    // Editor1SelectionChange: a selection change in either editor fills the
    // row from the current editor.
    for (RichTextEditorWidget* editor : {Editor1, Editor2}) {
        connect(editor, &QTextEdit::cursorPositionChanged, fontRow_, &FontRowWidget::fillFromSelection);
        connect(editor, &QTextEdit::currentCharFormatChanged, fontRow_, &FontRowWidget::fillFromSelection);
    }
    connect(SpeedButton9, &QToolButton::clicked, this, &LinesPage::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &LinesPage::SpeedButton10Click);
}

RichTextEditorWidget* LinesPage::currentEditor() const
{
    return context_.document().CurrentEditor == 1 ? Editor1 : Editor2;
}

void LinesPage::Editor1Enter()
{
    context_.document().CurrentEditor = 1;
    fontRow_->fillFromSelection();
}

void LinesPage::Editor2Enter()
{
    context_.document().CurrentEditor = 2;
    fontRow_->fillFromSelection();
}

void LinesPage::SpeedButton9Click()
{
    clearEditor(*Editor1);
}

void LinesPage::SpeedButton10Click()
{
    clearEditor(*Editor2);
}

} // namespace tesmo
