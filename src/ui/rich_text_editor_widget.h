#pragma once

#include "designer_context.h"
#include "editing/char_attributes.h"

#include <QTextEdit>

class QTextDocument;

namespace tesmo {

// One of the three text editors ("Editor1", "Editor2", "editorc"): a view on
// one of the document's rich texts, without word wrap, with both scroll
// bars. Every character keeps its own face, size, style, colour and charset.
class RichTextEditorWidget : public QTextEdit {
    Q_OBJECT
public:
    RichTextEditorWidget(DesignerContext& context, const QString& name, QTextDocument* text,
                         QWidget* parent = nullptr);

    // Makes the selection that a change of attributes acts on (curattr,
    // cenattr): with nothing selected, the character after the caret
    // becomes selected. At the end of a line or of the text nothing is
    // selected, and the change applies to what is typed next (selecting the
    // line break would let the next keystroke replace it).
    void selectCharacterAfterCaret();

    // Once a design's text is loaded, the caret goes to position 30000, as
    // the designer has always placed it: the end of any shorter text. The
    // font row is not refilled from there, since it shows what the design
    // file holds.
    void placeCaretAfterLoading();

    // The attributes of the selection as it is: those of its last character,
    // or with nothing selected those of the text typed next.
    CharAttributes selectionAttributes() const;

    // Applies the attributes that `change` sets to the selection, or to the
    // text typed next when nothing is selected.
    void applyFormat(const QTextCharFormat& change);

public slots:
    // Editor1Change, Editor2Change, editorcChange: the straight double quotes
    // become angle quotes when "Угловые кавычки" is ticked, then the preview
    // is refreshed. Runs on every change of the text or of its formatting.
    void contentChanged();

signals:
    // The editor received the focus (Editor1Enter, Editor2Enter).
    void entered();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    DesignerContext& context_;
};

} // namespace tesmo
