// "Создать новую печать", "Открыть параметры" and "Сохранить параметры": the
// designer's side of the parameter file. The file is read and applied by the
// core (files/), the same as headless; the controls then show the result.

#include "main_window.h"

#include "files/parameter_document.h"
#include "files/parameter_file.h"
#include "pages/centre/centre_page.h"
#include "pages/centre/centre_pictures_widget.h"
#include "pages/centre/centre_text_settings_widget.h"
#include "pages/centre/centre_text_widget.h"
#include "pages/line_settings/line_settings_page.h"
#include "pages/lines/lines_page.h"
#include "pages/outline/frame_group_widget.h"
#include "pages/outline/outline_page.h"
#include "pages/outline/shape_group_widget.h"
#include "pages/raster/ink_colour_widget.h"
#include "pages/raster/raster_page.h"
#include "pages/raster/raster_view_widget.h"
#include "pages/raster/sheet_group_widget.h"
#include "pages/raster/wear_group_widget.h"
#include "preview_window.h"
#include "ui/colour_panel.h"
#include "ui/dialogs.h"
#include "ui/message_boxes.h"
#include "ui/rich_text_editor_widget.h"
#include "ui/up_down_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace tesmo {

namespace {

// What the file dialogs add to a name typed without a suffix.
QString parameterSuffix()
{
    return QStringLiteral("t80");
}

// Shows a text without running the control's handler: the document already
// holds what the text says.
void showText(QWidget* control, const QString& text)
{
    const QSignalBlocker blocker(control);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* box = qobject_cast<QComboBox*>(control); box && box->isEditable())
        box->setEditText(text);
    else if (box)
        box->setCurrentText(text);
}

template <typename Control, typename Value>
void showValue(Control* control, void (Control::*set)(Value), Value value)
{
    const QSignalBlocker blocker(control);
    (control->*set)(value);
}

} // namespace

void TForm1::N1Click()
{
    const QString chosen = askSaveFile(this, parameterFileFilter(), parameterSuffix());
    if (chosen.isEmpty())
        return;
    if (QString error; !saveParameterFile(parameterFileName(chosen), doc_, &error))
        showErrorBox(error);
}

void TForm1::N3Click()
{
    const QString chosen = askOpenFile(this, parameterFileFilter(), parameterSuffix());
    if (!chosen.isEmpty())
        openParameters(parameterFileName(chosen));
}

void TForm1::SpeedButton41Click()
{
    applyStaged(stageParameters(startUpDesign_));
}

bool TForm1::openParameters(const QString& path)
{
    return applyStaged(loadParameterFile(path));
}

void TForm1::openParametersLater(const QString& path)
{
    QTimer::singleShot(0, this, [this, path] { openParameters(path); });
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
    const ParameterRecord r = parameterRecord(doc_);
    LineSettingsPage& lines = *lineSettingsPage_;
    CentrePicturesWidget& pictures = *centrePage_->pictures();
    CentreTextSettingsWidget& centreText = *centrePage_->textSettings();
    FrameGroupWidget& frame = *outlinePage_->frameGroup();
    ShapeGroupWidget& shape = *outlinePage_->shapeGroup();
    WearGroupWidget& wear = *rasterPage_->wearGroup;
    SheetGroupWidget& sheet = *findChild<SheetGroupWidget*>();
    auto named = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };

    const std::pair<size_t, QWidget*> texts[] = {
        {CentreFontNameText, named("fontnamec")},
        {FontNameText, named("FontName")},
        {3, named("Fontsizec")},
        {4, named("FontSize")},
        {textOfLabeledEdit(1), lines.LabeledEdit1},
        {textOfLabeledEdit(2), lines.LabeledEdit2},
        {textOfLabeledEdit(3), lines.LabeledEdit3},
        {textOfLabeledEdit(4), lines.LabeledEdit4},
        {textOfLabeledEdit(5), lines.LabeledEdit5},
        {textOfLabeledEdit(6), lines.LabeledEdit6},
        {textOfLabeledEdit(7), lines.LabeledEdit7},
        {textOfLabeledEdit(8), lines.LabeledEdit8},
        {textOfLabeledEdit(9), centreText.LabeledEdit9},
        {textOfLabeledEdit(10), centreText.LabeledEdit10},
        {textOfLabeledEdit(11), pictures.LabeledEdit11},
        {textOfLabeledEdit(12), pictures.LabeledEdit12},
        {textOfLabeledEdit(13), pictures.LabeledEdit13},
        {textOfLabeledEdit(14), pictures.LabeledEdit14},
        {textOfLabeledEdit(15), pictures.LabeledEdit15},
        {textOfLabeledEdit(16), centreText.LabeledEdit16},
        {textOfLabeledEdit(17), centreText.LabeledEdit17},
        {textOfLabeledEdit(18), sheet.LabeledEdit18},
        {textOfLabeledEdit(19), sheet.LabeledEdit19},
        {textOfLabeledEdit(20), sheet.LabeledEdit20},
        {textOfLabeledEdit(21), sheet.LabeledEdit21},
        {textOfEdit(1), frame.Edit1},
        {textOfEdit(2), frame.Edit2},
        {textOfEdit(3), frame.Edit3},
        {textOfEdit(4), frame.Edit4},
        {textOfEdit(5), frame.Edit5},
        {textOfEdit(6), shape.Edit6},
        {textOfEdit(7), shape.Edit7},
        {textOfEdit(8), shape.Edit8},
        {textOfEdit(9), shape.Edit9},
        {textOfEdit(10), lines.Edit10},
        {textOfEdit(11), named("Edit11")},
        {textOfEdit(12), named("Edit12")},
        {textOfEdit(13), rasterPage_->Edit13},
        {textOfEdit(14), rasterPage_->Edit14},
        {textOfEdit(15), named("Edit15")},
        {textOfEdit(16), named("Edit16")},
        {textOfEdit(17), wear.Edit17},
        {textOfEdit(18), wear.Edit18},
    };
    for (const auto& [index, control] : texts)
        showText(control, r.ControlTexts[index]);

    const std::pair<int, QCheckBox*> boxes[] = {
        {1, frame.CheckBox1},   {2, frame.CheckBox2},   {3, lines.CheckBox3},      {4, lines.CheckBox4},
        {5, lines.CheckBox5},   {6, lines.CheckBox6},   {7, frame.CheckBox7},      {8, lines.CheckBox8},
        {9, lines.CheckBox9},   {10, lines.CheckBox10}, {12, pictures.CheckBox12}, {13, pictures.CheckBox13},
        {14, lines.CheckBox14},
    };
    for (const auto& [n, box] : boxes)
        showValue<QAbstractButton, bool>(box, &QAbstractButton::setChecked, r.CheckBoxes[stateOfCheckBox(n)]);

    auto* bold = findChild<QToolButton*>(QStringLiteral("BoldButton"));
    auto* italic = findChild<QToolButton*>(QStringLiteral("ItalicButton"));
    const std::pair<size_t, QToolButton*> buttons[] = {
        {0, bold},
        {1, italic},
        {stateOfSpeedButton(4), shape.SpeedButton4},
        {stateOfSpeedButton(5), shape.SpeedButton5},
        {stateOfSpeedButton(6), shape.SpeedButton6},
        {stateOfSpeedButton(7), shape.SpeedButton7},
        {stateOfSpeedButton(8), shape.SpeedButton8},
        {stateOfSpeedButton(11), findChild<QToolButton*>(QStringLiteral("SpeedButton11"))},
        {stateOfSpeedButton(12), findChild<QToolButton*>(QStringLiteral("SpeedButton12"))},
        {stateOfSpeedButton(17), rasterPage_->rasterView->SpeedButton17},
        {stateOfSpeedButton(28), wear.SpeedButton28},
        {stateOfSpeedButton(29), wear.SpeedButton29},
        {stateOfSpeedButton(35), SpeedButton35},
    };
    for (const auto& [index, button] : buttons)
        showValue<QAbstractButton, bool>(button, &QAbstractButton::setChecked, r.Buttons[index]);

    showValue<QSpinBox, int>(shape.SpinEdit1, &QSpinBox::setValue, r.SpinEdit1);
    const std::pair<int, QSlider*> trackBars[] = {
        {0, pictures.TrackBar1},
        {1, rasterPage_->inkGroup->TrackBar2},
        {2, rasterPage_->inkGroup->TrackBar3},
        {3, rasterPage_->inkGroup->TrackBar4},
    };
    for (const auto& [index, slider] : trackBars)
        showValue<QAbstractSlider, int>(slider, &QAbstractSlider::setValue, r.TrackBars[size_t(index)]);
    rasterPage_->inkGroup->showInkColour();
    paintColourPanel(frame.Panel3, Colour(r.Panels[2].colour));
    paintColourPanel(lines.Panel4, Colour(r.Panels[3].colour));
    paintColourPanel(pictures.Panel5, Colour(r.Panels[4].colour));

    const std::pair<int, UpDown*> upDowns[] = {
        {2, frame.UpDown2},
        {3, frame.UpDown3},
        {4, frame.UpDown4},
        {5, frame.UpDown5},
        {6, shape.UpDown6},
        {7, shape.UpDown7},
        {8, shape.UpDown8},
        {9, shape.UpDown9},
        {10, lines.UpDown10},
        {11, lines.UpDown11},
        {12, lines.UpDown12},
        {13, lines.UpDown13},
        {14, findChild<UpDown*>(QStringLiteral("UpDown14"))},
        {15, lines.UpDown15},
        {16, findChild<UpDown*>(QStringLiteral("UpDown16"))},
        {17, lines.UpDown17},
        {18, lines.UpDown18},
        {19, lines.UpDown19},
        {20, lines.UpDown20},
        {21, lines.UpDown21},
        {22, rasterPage_->UpDown22},
        {23, findChild<UpDown*>(QStringLiteral("UpDown23"))},
        {24, findChild<UpDown*>(QStringLiteral("UpDown24"))},
        {25, centreText.UpDown25},
        {26, centreText.UpDown26},
        {27, pictures.UpDown27},
        {28, pictures.UpDown28},
        {29, pictures.UpDown29},
        {30, pictures.UpDown30},
        {31, pictures.UpDown31},
        {32, pictures.UpDown32},
        {33, centreText.UpDown33},
        {34, centreText.UpDown34},
        {35, sheet.UpDown35},
        {36, sheet.UpDown36},
        {37, sheet.UpDown37},
        {38, sheet.UpDown38},
        {39, rasterPage_->UpDown39},
        {40, wear.UpDown40},
        {41, wear.UpDown41},
    };
    for (const auto& [n, upDown] : upDowns)
        upDown->setPosition(r.UpDowns[n == 9 ? SecondSlotOfUpDown9 : slotOfUpDown(n)]);

    // What the controls show of the current line, the current picture, the
    // frame and the outline.
    lines.changel();
    pictures.showCurrentPicture();
    frame.showramka();
    shape.showReadOutline();
    sheet.showcr();
    // The preview window follows its button, which the file has set.
    if (preview_ != nullptr && doc_.PreviewShown != preview_->isVisible())
        SpeedButton35Click();
    showr();
}

} // namespace tesmo
