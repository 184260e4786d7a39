/*
 * Edits the seal's centre pictures. A stepper chooses the shown slot, and every slot control reads
 * from or writes to that slot through shownSlot; the brightness threshold and the outline-line
 * thickness are document-wide instead. buildControls creates the controls from the current
 * document values before connectControls wires their signals. Most edits write to the document and
 * then call context_.showr(); the brightness slider and the halftone settings take effect only
 * when a picture is next opened. Opening a file turns it into a mask, either by brightness
 * threshold or by a halftone screen read from the two raster edits.
 */
#include "centre_pictures_widget.h"

#include "canvas/picture_mask.h"
#include "centre/centre_picture_slots.h"
#include "document/numbers.h"
#include "render/centre_picture_halftone.h"
#include "ui/captioned_edit.h"
#include "ui/colour_panel.h"
#include "ui/dialogs.h"
#include "ui/message_boxes.h"
#include "ui/number_edits.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace tesmo {

namespace {

QString slotCaption(int slot)
{
    return QStringLiteral("Рисунок %1 в центре").arg(slot);
}

} // namespace

CentrePicturesWidget::CentrePicturesWidget(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
{
    setObjectName(QStringLiteral("CentrePictures"));
    // Controls get their initial values before any signal is connected, so building them runs no
    // handler.
    buildControls();
    connectControls();
}

void CentrePicturesWidget::buildControls()
{
    const SealDocument& doc = context_.document();
    const CentrePicture& slot = doc.picture(doc.CurrentPicture);

    pictureUpDown_ = new UpDown(this);
    pictureUpDown_->setObjectName(QStringLiteral("UpDown32"));
    pictureUpDown_->setToolTip(QStringLiteral("Переключение рисунков"));
    pictureUpDown_->setRange(1, CentrePictureCount);
    // The stepper position is inverted: position = CentrePictureCount + 1 - picture, and
    // onPictureStepped applies the same formula to map it back.
    pictureUpDown_->setPosition(CentrePictureCount + 1 - doc.CurrentPicture);
    pictureEnabledBox_ = new QCheckBox(slotCaption(doc.CurrentPicture), this);
    pictureEnabledBox_->setObjectName(QStringLiteral("CheckBox12"));
    pictureEnabledBox_->setChecked(slot.PictureEnabled);

    slotControls_ = new QWidget(this);
    pictureImage_ = new QLabel(slotControls_);
    pictureImage_->setObjectName(QStringLiteral("Image4"));
    pictureImage_->setFixedSize(84, 84);
    pictureImage_->setScaledContents(true);
    pictureImage_->setFrameShape(QFrame::Box);
    pictureOpenButton_ = new QPushButton(QStringLiteral("Открыть"), slotControls_);
    pictureOpenButton_->setObjectName(QStringLiteral("SpeedButton16"));
    pictureColourPanel_
        = makeColourPanel(slotControls_, QStringLiteral("Panel5"), QStringLiteral("Выбрать цвет"));
    paintColourPanel(pictureColourPanel_, slot.PictureColour);
    brightnessLabel_ = new QLabel(QStringLiteral("Яркость"), slotControls_);
    brightnessLabel_->setObjectName(QStringLiteral("Label27"));
    brightnessSlider_ = new QSlider(Qt::Horizontal, slotControls_);
    brightnessSlider_->setObjectName(QStringLiteral("TrackBar1"));
    brightnessSlider_->setToolTip(QStringLiteral("Яркость"));
    brightnessSlider_->setRange(0, 254);
    // The threshold belongs to the document, so one slider value serves every slot.
    brightnessSlider_->setValue(doc.BrightnessThreshold);
    halftoneBox_ = new QCheckBox(QStringLiteral("Полутон"), slotControls_);
    halftoneBox_->setObjectName(QStringLiteral("HalftoneBox"));
    halftoneBox_->setToolTip(QStringLiteral(
        "Открывать рисунок полутоном: серый становится точками растра, рассчитанного на нынешний размер "
        "рисунка в печати. Изменив размер печати или рисунка, откройте рисунок снова."));
    // A default HalftoneScreen supplies the initial raster texts.
    const HalftoneScreen screen;
    auto* lines = new CaptionedEdit(QStringLiteral("HalftoneLinesEdit"), QStringLiteral("Растр, лин/см"),
                                    formatNumber(screen.linesPerCm), slotControls_);
    halftoneLinesEdit_ = lines->edit();
    auto* angle = new CaptionedEdit(QStringLiteral("HalftoneAngleEdit"), QStringLiteral("Угол растра, °"),
                                    formatNumber(screen.angleDeg), slotControls_);
    halftoneAngleEdit_ = angle->edit();
    // Both raster edits stay disabled until the halftone box is checked; onHalftoneClicked enables
    // them.
    halftoneLinesEdit_->setEnabled(false);
    halftoneAngleEdit_->setEnabled(false);
    autoSizeBox_ = new QCheckBox(QStringLiteral("Авторазмер"), slotControls_);
    autoSizeBox_->setObjectName(QStringLiteral("CheckBox13"));
    autoSizeBox_->setChecked(slot.PictureAutoSize);
    auto* width = new CaptionedEdit(QStringLiteral("LabeledEdit11"), QStringLiteral("Ширина в %"),
                                    QString::number(slot.PictureWidthPct), slotControls_);
    pictureWidthEdit_ = width->edit();
    pictureWidthUpDown_ = width->addCountingUpDown(QStringLiteral("UpDown27"), 1, 999);
    auto* height = new CaptionedEdit(QStringLiteral("LabeledEdit12"), QStringLiteral("Высота в %"),
                                     QString::number(slot.PictureHeightPct), slotControls_);
    pictureHeightEdit_ = height->edit();
    pictureHeightUpDown_ = height->addCountingUpDown(QStringLiteral("UpDown28"), 1, 999);
    offsetLabel_ = new QLabel(QStringLiteral("Смещение рисунка"), slotControls_);
    offsetLabel_->setObjectName(QStringLiteral("Label33"));
    auto* offsetX = new CaptionedEdit(QStringLiteral("LabeledEdit15"), QStringLiteral("По X"),
                                      formatNumber(slot.PictureOffsetXMm), slotControls_);
    offsetXEdit_ = offsetX->edit();
    offsetXUpDown_ = offsetX->addSteppingUpDown(QStringLiteral("UpDown31"));
    auto* offsetY = new CaptionedEdit(QStringLiteral("LabeledEdit14"), QStringLiteral("По Y"),
                                      formatNumber(slot.PictureOffsetYMm), slotControls_);
    offsetYEdit_ = offsetY->edit();
    offsetYUpDown_ = offsetY->addSteppingUpDown(QStringLiteral("UpDown30"));
    // Parented to this widget rather than slotControls_, so the thickness stays visible when a
    // disabled slot hides the slot controls.
    auto* thickness = new CaptionedEdit(QStringLiteral("LabeledEdit13"), QStringLiteral("Толщина обвода"),
                                        formatNumber(doc.OutlineLineThicknessMm), this);
    outlineLineEdit_ = thickness->edit();
    outlineLineUpDown_ = thickness->addSteppingUpDown(QStringLiteral("UpDown29"));

    auto* grid = new QGridLayout(slotControls_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    // The preview spans rows 0 to 3 of column 0, beside the button, colour panel and brightness
    // controls.
    grid->addWidget(pictureImage_, 0, 0, 4, 1);
    grid->addWidget(pictureOpenButton_, 0, 1);
    grid->addWidget(pictureColourPanel_, 1, 1);
    grid->addWidget(brightnessLabel_, 2, 1);
    grid->addWidget(brightnessSlider_, 3, 1);
    grid->addWidget(halftoneBox_, 4, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(lines, 5, 0);
    grid->addWidget(angle, 5, 1);
    grid->addWidget(autoSizeBox_, 6, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(width, 7, 0);
    grid->addWidget(height, 7, 1);
    grid->addWidget(offsetLabel_, 8, 0, 1, 2);
    grid->addWidget(offsetX, 9, 0);
    grid->addWidget(offsetY, 9, 1);

    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(pictureEnabledBox_);
    switchRow->addStretch();
    switchRow->addWidget(pictureUpDown_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addLayout(switchRow);
    column->addWidget(slotControls_);
    column->addWidget(thickness, 0, Qt::AlignLeft);
    column->addStretch();

    // The slot controls show only while the shown slot is enabled.
    slotControls_->setVisible(slot.PictureEnabled);
    showMask();
}

void CentrePicturesWidget::connectControls()
{
    connect(pictureUpDown_, &UpDown::clicked, this, &CentrePicturesWidget::onPictureStepped);
    connect(pictureEnabledBox_, &QCheckBox::toggled, this, &CentrePicturesWidget::onPictureEnabledClicked);
    connect(pictureOpenButton_, &QPushButton::clicked, this, &CentrePicturesWidget::onPictureOpenClicked);
    connect(pictureColourPanel_, &QPushButton::clicked, this, &CentrePicturesWidget::onPictureColourClicked);
    connect(halftoneBox_, &QCheckBox::toggled, this, &CentrePicturesWidget::onHalftoneClicked);
    connect(autoSizeBox_, &QCheckBox::toggled, this, &CentrePicturesWidget::onAutoSizeClicked);
    connectNumberEdit(pictureWidthEdit_, this, &CentrePicturesWidget::onPictureWidthEdited);
    connectNumberEdit(pictureHeightEdit_, this, &CentrePicturesWidget::onPictureHeightEdited);
    connectNumberEdit(offsetXEdit_, this, &CentrePicturesWidget::onOffsetXEdited);
    connectNumberEdit(offsetYEdit_, this, &CentrePicturesWidget::onOffsetYEdited);
    connect(offsetXUpDown_, &UpDown::clicked, this, &CentrePicturesWidget::onOffsetXStepped);
    connect(offsetYUpDown_, &UpDown::clicked, this, &CentrePicturesWidget::onOffsetYStepped);
    connectNumberEdit(outlineLineEdit_, this, &CentrePicturesWidget::onOutlineLineEdited);
    connect(outlineLineUpDown_, &UpDown::clicked, this, &CentrePicturesWidget::onOutlineLineStepped);
    connect(brightnessSlider_, &QSlider::valueChanged, this, &CentrePicturesWidget::onBrightnessMoved);
}

// Returns a reference into the document for the picture current at the time of the call, so each
// handler writes to whichever slot is then shown.
CentrePicture& CentrePicturesWidget::shownSlot()
{
    SealDocument& doc = context_.document();
    return doc.picture(doc.CurrentPicture);
}

void CentrePicturesWidget::showMask()
{
    pictureImage_->setPixmap(QPixmap::fromImage(shownSlot().PictureMask));
}

void CentrePicturesWidget::showCurrentPicture()
{
    const int number = context_.document().CurrentPicture;
    const CentrePicture& slot = shownSlot();
    showMask();
    // setChecked emits toggled when the state changes, so onPictureEnabledClicked then runs: it
    // writes the same value back, shows or hides the slot controls and redraws.
    pictureEnabledBox_->setChecked(slot.PictureEnabled);
    pictureEnabledBox_->setText(slotCaption(number));
    paintColourPanel(pictureColourPanel_, slot.PictureColour);
    // Likewise a change here runs onAutoSizeClicked, which stores the value again and redraws.
    autoSizeBox_->setChecked(slot.PictureAutoSize);
    pictureWidthEdit_->setText(QString::number(slot.PictureWidthPct));
    pictureHeightEdit_->setText(QString::number(slot.PictureHeightPct));
    writeNumber(offsetXEdit_, slot.PictureOffsetXMm);
    writeNumber(offsetYEdit_, slot.PictureOffsetYMm);
}

void CentrePicturesWidget::onPictureStepped()
{
    // CurrentPicture must be set first, because showCurrentPicture reads the slot through it.
    context_.document().CurrentPicture = CentrePictureCount + 1 - pictureUpDown_->position();
    showCurrentPicture();
}

void CentrePicturesWidget::onPictureEnabledClicked()
{
    shownSlot().PictureEnabled = pictureEnabledBox_->isChecked();
    slotControls_->setVisible(pictureEnabledBox_->isChecked());
    context_.showr();
}

void CentrePicturesWidget::onPictureOpenClicked()
{
    const QString path = askOpenFile(context_.mainWindow(), pictureFileFilter());
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        openPictureFile(path);
}

void CentrePicturesWidget::openPictureFile(const QString& path)
{
    CentrePicture& slot = shownSlot();
    slot.PictureLoadColour = slot.PictureColour;
    QString error;
    const QImage picture = readPictureFile(path, &error);
    // On a read error the slot keeps its previous mask.
    if (picture.isNull()) {
        showErrorBox(error);
        return;
    }
    if (!halftoneBox_->isChecked()) {
        // The threshold is the one in the document when the file opens; moving the slider later
        // does not remask the picture.
        slot.PictureMask = centrePictureMask(picture, context_.document().BrightnessThreshold);
    } else {
        QString problem;
        const QImage mask = halftonePicture(picture, &problem);
        // A failed halftone leaves the old mask and shows the reason.
        if (mask.isNull()) {
            showErrorBox(problem);
            return;
        }
        slot.PictureMask = mask;
    }
    showMask();
    context_.showr();
}

void CentrePicturesWidget::onHalftoneClicked()
{
    halftoneLinesEdit_->setEnabled(halftoneBox_->isChecked());
    halftoneAngleEdit_->setEnabled(halftoneBox_->isChecked());
}

QImage CentrePicturesWidget::halftonePicture(const QImage& picture, QString* problem)
{
    const SealDocument& doc = context_.document();
    // A missing line count goes on as 0 for halftoneScreenProblem to judge; a missing angle is
    // reported here.
    const std::optional<double> lines = readNumber(halftoneLinesEdit_);
    const std::optional<double> angle = readNumber(halftoneAngleEdit_);
    const HalftoneScreen screen{lines.value_or(0.0), angle.value_or(0.0)};
    if (!angle)
        *problem = QStringLiteral("Угол растра: нужно число градусов");
    else
        *problem = halftoneScreenProblem(double(doc.RasterResolutionPx) / doc.SealSizeMm, screen);
    if (!problem->isEmpty())
        return QImage();
    // The mask is computed for the current slot; a null result means the picture does not fit in
    // the seal.
    const QImage mask = centrePictureHalftone(doc, doc.CurrentPicture, picture, screen);
    if (mask.isNull())
        *problem = QStringLiteral("Рисунок %1 не помещается в печать: растр не для чего рассчитать")
                       .arg(doc.CurrentPicture);
    // problem stays empty on success.
    return mask;
}

void CentrePicturesWidget::onPictureColourClicked()
{
    const std::optional<Colour> chosen = askColour(context_.mainWindow(), shownSlot().PictureColour);
    // A cancelled colour dialog changes nothing.
    if (!chosen)
        return;
    shownSlot().PictureColour = *chosen;
    paintColourPanel(pictureColourPanel_, *chosen);
    context_.showr();
}

void CentrePicturesWidget::onAutoSizeClicked()
{
    shownSlot().PictureAutoSize = autoSizeBox_->isChecked();
    context_.showr();
}

void CentrePicturesWidget::onPictureWidthEdited()
{
    // Text that is not a whole number is ignored: the slot keeps its value and the seal is not
    // redrawn.
    if (const std::optional<qint32> value = readInteger(pictureWidthEdit_)) {
        shownSlot().PictureWidthPct = *value;
        context_.showr();
    }
}

void CentrePicturesWidget::onPictureHeightEdited()
{
    if (const std::optional<qint32> value = readInteger(pictureHeightEdit_)) {
        shownSlot().PictureHeightPct = *value;
        context_.showr();
    }
}

void CentrePicturesWidget::onOffsetXEdited()
{
    // As with the sizes, an unreadable offset leaves the slot and the drawing as they were.
    if (const std::optional<double> value = readNumber(offsetXEdit_)) {
        shownSlot().PictureOffsetXMm = *value;
        context_.showr();
    }
}

void CentrePicturesWidget::onOffsetYEdited()
{
    if (const std::optional<double> value = readNumber(offsetYEdit_)) {
        shownSlot().PictureOffsetYMm = *value;
        context_.showr();
    }
}

void CentrePicturesWidget::onOffsetXStepped(UpDown::Button button)
{
    incr4(offsetXEdit_, UpDown::step(button));
}

void CentrePicturesWidget::onOffsetYStepped(UpDown::Button button)
{
    incr4(offsetYEdit_, UpDown::step(button));
}

void CentrePicturesWidget::onOutlineLineEdited()
{
    // readNonNegative is given the document field itself; the seal is redrawn only when it reports
    // success.
    if (readNonNegative(outlineLineEdit_, context_.document().OutlineLineThicknessMm))
        context_.showr();
}

void CentrePicturesWidget::onOutlineLineStepped(UpDown::Button button)
{
    incr3(outlineLineEdit_, UpDown::step(button));
}

void CentrePicturesWidget::onBrightnessMoved()
{
    // No redraw: the threshold is used only when the next picture is opened.
    context_.document().BrightnessThreshold = brightnessSlider_->value();
}

// The thickness is document-wide, so switching slots in showCurrentPicture leaves this edit alone.
void CentrePicturesWidget::showOutlineLine()
{
    writeNumber(outlineLineEdit_, context_.document().OutlineLineThicknessMm);
}

} // namespace tesmo
