#include "centre_pictures_widget.h"

#include "canvas/picture_mask.h"
#include "centre/centre_picture_slots.h"
#include "document/numbers.h"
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
    buildControls();
    connectControls();
}

void CentrePicturesWidget::buildControls()
{
    const SealDocument& doc = context_.document();
    const CentrePicture& slot = doc.picture(doc.CurrentPicture);

    UpDown32 = new UpDown(this);
    UpDown32->setObjectName(QStringLiteral("UpDown32"));
    UpDown32->setToolTip(QStringLiteral("Переключение рисунков"));
    UpDown32->setRange(1, CentrePictureCount);
    UpDown32->setPosition(CentrePictureCount + 1 - doc.CurrentPicture);
    CheckBox12 = new QCheckBox(slotCaption(doc.CurrentPicture), this);
    CheckBox12->setObjectName(QStringLiteral("CheckBox12"));
    CheckBox12->setChecked(slot.PictureEnabled);

    slotControls_ = new QWidget(this);
    Image4 = new QLabel(slotControls_);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setFixedSize(84, 84);
    Image4->setScaledContents(true);
    Image4->setFrameShape(QFrame::Box);
    SpeedButton16 = new QPushButton(QStringLiteral("Открыть"), slotControls_);
    SpeedButton16->setObjectName(QStringLiteral("SpeedButton16"));
    Panel5 = makeColourPanel(slotControls_, QStringLiteral("Panel5"), QStringLiteral("Выбрать цвет"));
    paintColourPanel(Panel5, slot.PictureColour);
    Label27 = new QLabel(QStringLiteral("Яркость"), slotControls_);
    Label27->setObjectName(QStringLiteral("Label27"));
    TrackBar1 = new QSlider(Qt::Horizontal, slotControls_);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setToolTip(QStringLiteral("Яркость"));
    TrackBar1->setRange(0, 254);
    TrackBar1->setValue(doc.BrightnessThreshold);
    CheckBox13 = new QCheckBox(QStringLiteral("Авторазмер"), slotControls_);
    CheckBox13->setObjectName(QStringLiteral("CheckBox13"));
    CheckBox13->setChecked(slot.PictureAutoSize);
    auto* width = new CaptionedEdit(QStringLiteral("LabeledEdit11"), QStringLiteral("Ширина в %"),
                                    QString::number(slot.PictureWidthPct), slotControls_);
    LabeledEdit11 = width->edit();
    UpDown27 = width->addCountingUpDown(QStringLiteral("UpDown27"), 1, 999);
    auto* height = new CaptionedEdit(QStringLiteral("LabeledEdit12"), QStringLiteral("Высота в %"),
                                     QString::number(slot.PictureHeightPct), slotControls_);
    LabeledEdit12 = height->edit();
    UpDown28 = height->addCountingUpDown(QStringLiteral("UpDown28"), 1, 999);
    Label33 = new QLabel(QStringLiteral("Смещение рисунка"), slotControls_);
    Label33->setObjectName(QStringLiteral("Label33"));
    auto* offsetX = new CaptionedEdit(QStringLiteral("LabeledEdit15"), QStringLiteral("По X"),
                                      formatNumber(slot.PictureOffsetXMm), slotControls_);
    LabeledEdit15 = offsetX->edit();
    UpDown31 = offsetX->addSteppingUpDown(QStringLiteral("UpDown31"));
    auto* offsetY = new CaptionedEdit(QStringLiteral("LabeledEdit14"), QStringLiteral("По Y"),
                                      formatNumber(slot.PictureOffsetYMm), slotControls_);
    LabeledEdit14 = offsetY->edit();
    UpDown30 = offsetY->addSteppingUpDown(QStringLiteral("UpDown30"));
    auto* thickness = new CaptionedEdit(QStringLiteral("LabeledEdit13"), QStringLiteral("Толщина обвода"),
                                        formatNumber(doc.OutlineLineThicknessMm), this);
    LabeledEdit13 = thickness->edit();
    UpDown29 = thickness->addSteppingUpDown(QStringLiteral("UpDown29"));

    auto* grid = new QGridLayout(slotControls_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    grid->addWidget(Image4, 0, 0, 4, 1);
    grid->addWidget(SpeedButton16, 0, 1);
    grid->addWidget(Panel5, 1, 1);
    grid->addWidget(Label27, 2, 1);
    grid->addWidget(TrackBar1, 3, 1);
    grid->addWidget(CheckBox13, 4, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(width, 5, 0);
    grid->addWidget(height, 5, 1);
    grid->addWidget(Label33, 6, 0, 1, 2);
    grid->addWidget(offsetX, 7, 0);
    grid->addWidget(offsetY, 7, 1);

    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(CheckBox12);
    switchRow->addStretch();
    switchRow->addWidget(UpDown32);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addLayout(switchRow);
    column->addWidget(slotControls_);
    column->addWidget(thickness, 0, Qt::AlignLeft);
    column->addStretch();

    slotControls_->setVisible(slot.PictureEnabled);
    showMask();
}

void CentrePicturesWidget::connectControls()
{
    connect(UpDown32, &UpDown::clicked, this, &CentrePicturesWidget::UpDown32Click);
    connect(CheckBox12, &QCheckBox::toggled, this, &CentrePicturesWidget::CheckBox12Click);
    connect(SpeedButton16, &QPushButton::clicked, this, &CentrePicturesWidget::SpeedButton16Click);
    connect(Panel5, &QPushButton::clicked, this, &CentrePicturesWidget::Panel5Click);
    connect(CheckBox13, &QCheckBox::toggled, this, &CentrePicturesWidget::CheckBox13Click);
    connectNumberEdit(LabeledEdit11, this, &CentrePicturesWidget::LabeledEdit11Change);
    connectNumberEdit(LabeledEdit12, this, &CentrePicturesWidget::LabeledEdit12Change);
    connectNumberEdit(LabeledEdit15, this, &CentrePicturesWidget::LabeledEdit15Change);
    connectNumberEdit(LabeledEdit14, this, &CentrePicturesWidget::LabeledEdit14Change);
    connect(UpDown31, &UpDown::clicked, this, &CentrePicturesWidget::UpDown31Click);
    connect(UpDown30, &UpDown::clicked, this, &CentrePicturesWidget::UpDown30Click);
    connectNumberEdit(LabeledEdit13, this, &CentrePicturesWidget::LabeledEdit13Change);
    connect(UpDown29, &UpDown::clicked, this, &CentrePicturesWidget::UpDown29Click);
    connect(TrackBar1, &QSlider::valueChanged, this, &CentrePicturesWidget::TrackBar1Change);
}

CentrePicture& CentrePicturesWidget::shownSlot()
{
    SealDocument& doc = context_.document();
    return doc.picture(doc.CurrentPicture);
}

void CentrePicturesWidget::showMask()
{
    Image4->setPixmap(QPixmap::fromImage(shownSlot().PictureMask));
}

void CentrePicturesWidget::showCurrentPicture()
{
    const int number = context_.document().CurrentPicture;
    const CentrePicture& slot = shownSlot();
    showMask();
    CheckBox12->setChecked(slot.PictureEnabled);
    CheckBox12->setText(slotCaption(number));
    paintColourPanel(Panel5, slot.PictureColour);
    CheckBox13->setChecked(slot.PictureAutoSize);
    LabeledEdit11->setText(QString::number(slot.PictureWidthPct));
    LabeledEdit12->setText(QString::number(slot.PictureHeightPct));
    writeNumber(LabeledEdit15, slot.PictureOffsetXMm);
    writeNumber(LabeledEdit14, slot.PictureOffsetYMm);
}

void CentrePicturesWidget::UpDown32Click()
{
    context_.document().CurrentPicture = CentrePictureCount + 1 - UpDown32->position();
    showCurrentPicture();
}

void CentrePicturesWidget::CheckBox12Click()
{
    shownSlot().PictureEnabled = CheckBox12->isChecked();
    slotControls_->setVisible(CheckBox12->isChecked());
    context_.showr();
}

void CentrePicturesWidget::SpeedButton16Click()
{
    const QString path = askOpenFile(context_.mainWindow(), pictureFileFilter());
    if (!path.isEmpty())
        openPictureFile(path);
}

void CentrePicturesWidget::openPictureFile(const QString& path)
{
    CentrePicture& slot = shownSlot();
    slot.PictureLoadColour = slot.PictureColour;
    QString error;
    const QImage picture = readPictureFile(path, &error);
    if (picture.isNull()) {
        showErrorBox(error);
        return;
    }
    slot.PictureMask = centrePictureMask(picture, context_.document().BrightnessThreshold);
    showMask();
    context_.showr();
}

void CentrePicturesWidget::Panel5Click()
{
    const std::optional<Colour> chosen = askColour(context_.mainWindow(), shownSlot().PictureColour);
    if (!chosen)
        return;
    shownSlot().PictureColour = *chosen;
    paintColourPanel(Panel5, *chosen);
    context_.showr();
}

void CentrePicturesWidget::CheckBox13Click()
{
    shownSlot().PictureAutoSize = CheckBox13->isChecked();
    context_.showr();
}

void CentrePicturesWidget::LabeledEdit11Change()
{
    if (const std::optional<qint32> value = readInteger(LabeledEdit11)) {
        shownSlot().PictureWidthPct = *value;
        context_.showr();
    }
}

void CentrePicturesWidget::LabeledEdit12Change()
{
    if (const std::optional<qint32> value = readInteger(LabeledEdit12)) {
        shownSlot().PictureHeightPct = *value;
        context_.showr();
    }
}

void CentrePicturesWidget::LabeledEdit15Change()
{
    if (const std::optional<double> value = readNumber(LabeledEdit15)) {
        shownSlot().PictureOffsetXMm = *value;
        context_.showr();
    }
}

void CentrePicturesWidget::LabeledEdit14Change()
{
    if (const std::optional<double> value = readNumber(LabeledEdit14)) {
        shownSlot().PictureOffsetYMm = *value;
        context_.showr();
    }
}

void CentrePicturesWidget::UpDown31Click(UpDown::Button button)
{
    incr4(LabeledEdit15, UpDown::step(button));
}

void CentrePicturesWidget::UpDown30Click(UpDown::Button button)
{
    incr4(LabeledEdit14, UpDown::step(button));
}

void CentrePicturesWidget::LabeledEdit13Change()
{
    if (readNonNegative(LabeledEdit13, context_.document().OutlineLineThicknessMm))
        context_.showr();
}

void CentrePicturesWidget::UpDown29Click(UpDown::Button button)
{
    incr3(LabeledEdit13, UpDown::step(button));
}

void CentrePicturesWidget::TrackBar1Change()
{
    context_.document().BrightnessThreshold = TrackBar1->value();
}

} // namespace tesmo
