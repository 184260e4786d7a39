#include "rich_text_editor_widget.h"

#include "editing/angle_quotes.h"

#include <QSignalBlocker>

#include <algorithm>

namespace tesmo {

RichTextEditorWidget::RichTextEditorWidget(DesignerContext& context, const QString& name, QTextDocument* text,
                                           QWidget* parent)
    : QTextEdit(parent)
    , context_(context)
{
    setObjectName(name);
    // The editor hands its own font to the text as the font of unformatted
    // characters: it gets the text's start font, whatever the window uses.
    const QFont start = text->defaultFont();
    setDocument(text);
    setFont(start);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QTextEdit::textChanged, this, &RichTextEditorWidget::contentChanged);
}

void RichTextEditorWidget::selectCharacterAfterCaret()
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || cursor.atBlockEnd()
        || document()->characterAt(cursor.position()) == QChar::LineSeparator)
        return;
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void RichTextEditorWidget::placeCaretAfterLoading()
{
    constexpr int LoadedCaretPosition = 30000;
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(LoadedCaretPosition, document()->characterCount() - 1));
    const QSignalBlocker blocker(this);
    setTextCursor(cursor);
}

CharAttributes RichTextEditorWidget::selectionAttributes() const
{
    return readAttributes(currentCharFormat(), document()->defaultFont());
}

void RichTextEditorWidget::applyFormat(const QTextCharFormat& change)
{
    mergeCurrentCharFormat(change);
}

void RichTextEditorWidget::contentChanged()
{
    // A conversion changes the text again and so runs this handler once
    // more, which finds nothing left to convert.
    if (context_.document().AngleQuotes)
        convertAngleQuotes(*document());
    context_.showr();
}

void RichTextEditorWidget::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    emit entered();
}

} // namespace tesmo
