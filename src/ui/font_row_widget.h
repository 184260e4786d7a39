#pragma once

#include "designer_context.h"
#include "editing/char_attributes.h"
#include "up_down_widget.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace tesmo {

class RichTextEditorWidget;

// A row of font controls above the editors of a page. The page "Строки" and
// the page "Центр" each have one, built alike with their own control names,
// millimetre scale and editors:
//
//   role                      "Строки"                 "Центр"
//   face list "Шрифт"          FontName                 fontnamec
//   size in points "Размер"    FontSize, UpDown14       Fontsizec, UpDown23
//   "мм на пт"                 Edit11, UpDown16         Edit15, UpDown24
//   "Размер в мм" (read only)  Edit12                   Edit16
//   bold, italic               BoldButton, ItalicButton SpeedButton11, SpeedButton12
//   font dialog                SpeedButton1             SpeedButton13
//
// The handlers below are those of both rows (FontNameChange and
// fontnamecChange, ...). While the document's FontSyncGuard is on, the
// handlers that apply a control do nothing.
class FontRowWidget : public QWidget {
    Q_OBJECT
public:
    struct Names {
        const char* face;
        const char* size;
        const char* sizeUpDown;
        const char* scale;
        const char* scaleUpDown;
        const char* sizeMm;
        const char* bold;
        const char* italic;
        const char* dialog;
    };
    struct Setup {
        const char* name; // of the row itself
        Names names;
        double SealDocument::*scale;    // TextMmPerPoint or CentreMmPerPoint
        qint32 SealDocument::*fontSize; // the size box's value: TextFontSizePt or CentreFontSizePt
        bool emptyScaleIgnored;         // Edit11 ignores an empty text; Edit15 reports it
    };
    // The editor the row acts on and reads (Editor1 or Editor2 by
    // CurrentEditor, or editorc).
    using EditorSource = std::function<RichTextEditorWidget*()>;

    FontRowWidget(DesignerContext& context, const Setup& setup, EditorSource editor,
                  QWidget* parent = nullptr);

    // Start-up: the face list (getfonts), the scale written into its box, the
    // size up-down moved (writing the size box), the start font ("Arial", 15
    // points, as the document's texts start) applied to the selection.
    void setFaces(const QStringList& faces);
    void setScale(double mmPerPoint);
    void setSizePosition(int points);
    void applyStartFont();

public slots:
    void fillFromSelection();                   // Editor1SelectionChange, editorcSelectionChange
    void faceChosen(int index);                 // FontNameChange, fontnamecChange
    void sizeChanged();                         // FontSizeChange, FontsizecChange
    void boldClicked();                         // BoldButtonClick, SpeedButton11Click
    void italicClicked();                       // ItalicButtonClick, SpeedButton12Click
    void dialogClicked();                       // SpeedButton1Click, SpeedButton13Click
    void scaleChanged();                        // Edit11Change, Edit15Change
    void scaleStepped(tesmo::UpDown::Button b); // UpDown16Click, UpDown24Click

private:
    // curattr / cenattr: the editor, with the selection its changes act on.
    RichTextEditorWidget* selectionForChange();
    void apply(const QTextCharFormat& change);
    void showSizeMm();

    DesignerContext& context_;
    Setup setup_;
    EditorSource editor_;

    QComboBox* face_;
    QLineEdit* size_;
    UpDown* sizeUpDown_;
    QLineEdit* scale_;
    UpDown* scaleUpDown_;
    QLineEdit* sizeMm_;
    QToolButton* bold_;
    QToolButton* italic_;
    QToolButton* dialog_;
};

} // namespace tesmo
