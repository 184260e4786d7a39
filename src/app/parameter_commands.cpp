// "Создать новую печать", "Открыть параметры" and "Сохранить параметры": the
// designer's side of the parameter file. The file is read and applied by the
// core (files/), the same as headless; the controls then show the result.

#include "main_window.h"

#include "files/parameter_document.h"
#include "files/parameter_file.h"
#include "files/stored_controls.h"
#include "pages/centre/centre_page.h"
#include "pages/centre/centre_pictures_widget.h"
#include "pages/centre/centre_text_widget.h"
#include "pages/line_settings/line_settings_page.h"
#include "pages/lines/lines_page.h"
#include "pages/outline/frame_group_widget.h"
#include "pages/outline/outline_page.h"
#include "pages/outline/shape_group_widget.h"
#include "pages/raster/ink_colour_widget.h"
#include "pages/raster/raster_page.h"
#include "pages/raster/sheet_group_widget.h"
#include "preview_window.h"
#include "ui/colour_panel.h"
#include "ui/dialogs.h"
#include "ui/message_boxes.h"
#include "ui/rich_text_editor_widget.h"
#include "ui/up_down_widget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <utility>

namespace tesmo {

namespace {

// What the file dialogs add to a name typed without a suffix.
QString parameterSuffix()
{
    return QStringLiteral("t80");
}

// Shows a text in an edit or a combo box.
void showText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* box = qobject_cast<QComboBox*>(control); box && box->isEditable())
        box->setEditText(text);
    else if (box)
        box->setCurrentText(text);
}

// Shows what the record holds of one stored control, without running its
// handler. The designer has no CheckBox11; of the buttons only those that
// stay down show a state, and of the panels only those that show a colour.
void showStoredControl(StoredKind kind, size_t slot, QWidget* control, const ParameterRecord& r)
{
    if (control == nullptr)
        return;
    const QSignalBlocker blocker(control);
    switch (kind) {
    case StoredKind::Text:
        showText(control, r.ControlTexts[slot]);
        break;
    case StoredKind::CheckBox:
        qobject_cast<QAbstractButton*>(control)->setChecked(r.CheckBoxes[slot]);
        break;
    case StoredKind::Button:
        if (auto* button = qobject_cast<QAbstractButton*>(control); button->isCheckable())
            button->setChecked(r.Buttons[slot]);
        break;
    case StoredKind::SpinEdit:
        qobject_cast<QSpinBox*>(control)->setValue(r.SpinEdits[slot]);
        break;
    case StoredKind::Panel:
        if (auto* panel = qobject_cast<QPushButton*>(control))
            paintColourPanel(panel, Colour(r.Panels[slot].colour));
        break;
    case StoredKind::TrackBar:
        qobject_cast<QAbstractSlider*>(control)->setValue(r.TrackBars[slot]);
        break;
    case StoredKind::UpDown:
        qobject_cast<UpDown*>(control)->setPosition(r.UpDowns[slot]);
        break;
    }
}

} // namespace

void TForm1::onSaveDesignClicked()
{
    saveDesignAs();
}

bool TForm1::saveDesignAs()
{
    const QString chosen = askSaveFile(this, parameterFileFilter(), parameterSuffix());
    return !chosen.isEmpty() && saveDesign(parameterFileName(chosen));
}

void TForm1::onOpenDesignClicked()
{
    if (!putAsideChanges())
        return;
    const QString chosen = askOpenFile(this, parameterFileFilter(), parameterSuffix());
    if (!chosen.isEmpty())
        openParameters(parameterFileName(chosen));
}

void TForm1::onNewDesignClicked()
{
    if (putAsideChanges() && applyStaged(stageParameters(startUpDesign_)))
        startDesign(QString());
}

bool TForm1::openParameters(const QString& path)
{
    if (!applyStaged(loadParameterFile(path)))
        return false;
    startDesign(path);
    return true;
}

bool TForm1::applyStaged(std::variant<StagedParameters, QString> staged)
{
    if (const QString* problem = std::get_if<QString>(&staged)) {
        showErrorBox(*problem);
        return false;
    }
    readParameters(std::get<StagedParameters>(std::move(staged)), doc_);
    for (RichTextEditorWidget* editor :
         {linesPage_->upperEditor(), linesPage_->lowerEditor(), centrePage_->text()->editor()})
        editor->placeCaretAfterLoading();
    showDesignInControls(); // the flag still set: the outline's controls keep what the file holds
    doc_.LoadingParameters = false;
    return true;
}

void TForm1::showDesignInControls()
{
    const ParameterRecord r = parameterFields(doc_);
    for (size_t i = 0; i < StoredControls.size(); ++i)
        showStoredControl(StoredControls[i].kind, StoredSlots[i],
                          findChild<QWidget*>(QLatin1String(StoredControls[i].name)), r);

    // What the controls show of the current line, the current picture, the
    // ink, the frame, the outline and the sheet.
    lineSettingsPage_->changel();
    centrePage_->pictures()->showCurrentPicture();
    rasterPage_->inkGroup()->showInkColour();
    outlinePage_->frameGroup()->showramka();
    outlinePage_->shapeGroup()->showReadOutline();
    rasterPage_->sheetGroup()->showcr();
    // The preview window follows its button, which the file has set.
    if (preview_ != nullptr && doc_.PreviewShown != preview_->isVisible())
        onPreviewClicked();
    showr();
}

} // namespace tesmo
