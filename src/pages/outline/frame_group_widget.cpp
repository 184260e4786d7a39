#include "frame_group_widget.h"

#include "canvas/picture_mask.h"
#include "document/field_rules.h"
#include "outline/frame_sample.h"
#include "ui/colour_panel.h"
#include "ui/dialogs.h"
#include "ui/number_edits.h"
#include "ui/up_down_widget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tesmo {

namespace {

constexpr int SampleWidth = 81;
constexpr int SampleHeight = 31;

template <typename Control> Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QLineEdit* numberEdit(QWidget* parent, const char* name)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setFixedWidth(60);
    return edit;
}

QLabel* sampleImage(QWidget* parent, const char* name)
{
    auto* image = named(new QLabel(parent), name);
    image->setFixedSize(SampleWidth, SampleHeight);
    return image;
}

// An up-down beside an edit that it does not write into: its arrows step the
// edit by incr2.
UpDown* stepper(QWidget* parent, const char* name, QLineEdit* edit)
{
    auto* upDown = named(new UpDown(parent), name);
    upDown->setRange(-30000, 30000);
    QObject::connect(upDown, &UpDown::clicked, edit,
                     [edit](UpDown::Button button) { incr2(edit, UpDown::step(button)); });
    return upDown;
}

// Reads a width in mm into its field, a negative width as 0. The text stays
// as written (the arrows then step from its absolute value) until the user
// finishes typing one. False when the text is not a number: the field is kept.
bool readWidth(QLineEdit* edit, double& field)
{
    const std::optional<double> value = readNumber(edit);
    if (value) {
        field = std::max(*value, 0.0);
        showCorrectedNumber(edit, field);
    }
    return value.has_value();
}

// One row of a panel: caption, edit, up-down.
void addRow(QGridLayout* grid, const QString& caption, QLineEdit* edit, UpDown* upDown)
{
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(upDown, row, 2);
}

} // namespace

FrameGroupWidget::FrameGroupWidget(DesignerContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral("Параметры рамки"), parent)
    , context_(context)
{
    setObjectName(QStringLiteral("GroupBox2"));
    const SealDocument& doc = context_.document();

    CheckBox1 = named(new QCheckBox(QStringLiteral("Рамка из рисунков"), this), "CheckBox1");
    CheckBox1->setChecked(doc.FrameFromPictures);
    CheckBox2 = named(new QCheckBox(QStringLiteral("Равномерность"), this), "CheckBox2");
    CheckBox2->setChecked(doc.FramePictureSettings.Even);
    buildLinePanel();
    buildPicturePanel();
    Panel1->setVisible(doc.FrameFromPictures);
    Panel2->setVisible(!doc.FrameFromPictures);

    Panel3 = makeColourPanel(this, QStringLiteral("Panel3"), QStringLiteral("Выбрать"));
    Panel3->setFixedSize(81, 22);
    paintColourPanel(Panel3, doc.FrameColour);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(QStringLiteral("Цвет рамки")));
    colourRow->addWidget(Panel3);
    colourRow->addStretch();

    auto* column = new QVBoxLayout(this);
    column->addWidget(CheckBox1);
    column->addWidget(CheckBox2);
    column->addWidget(Panel2);
    column->addWidget(Panel1);
    column->addLayout(colourRow);
    column->addStretch();

    connect(CheckBox1, &QCheckBox::toggled, this, &FrameGroupWidget::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &FrameGroupWidget::CheckBox2Click);
    connect(CheckBox7, &QCheckBox::toggled, this, &FrameGroupWidget::CheckBox7Click);
    connectNumberEdit(Edit1, this, &FrameGroupWidget::Edit1Change);
    connectNumberEdit(Edit2, this, &FrameGroupWidget::Edit2Change);
    connectNumberEdit(Edit3, this, &FrameGroupWidget::Edit3Change);
    connectNumberEdit(Edit4, this, &FrameGroupWidget::Edit4Change);
    connectNumberEdit(Edit5, this, &FrameGroupWidget::Edit5Change);
    connect(Panel3, &QPushButton::clicked, this, &FrameGroupWidget::Panel3Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &FrameGroupWidget::SpeedButton2Click);
}

void FrameGroupWidget::buildLinePanel()
{
    Panel2 = named(new QWidget(this), "Panel2");
    Edit1 = numberEdit(Panel2, "Edit1");
    Edit2 = numberEdit(Panel2, "Edit2");
    Edit3 = numberEdit(Panel2, "Edit3");
    UpDown1 = stepper(Panel2, "UpDown1", Edit1);
    UpDown2 = stepper(Panel2, "UpDown2", Edit2);
    UpDown3 = stepper(Panel2, "UpDown3", Edit3);
    Image2 = sampleImage(Panel2, "Image2");
    Image2->setPixmap(QPixmap::fromImage(frameSample(0, 0, 0, 0)));

    auto* grid = new QGridLayout(Panel2);
    grid->setContentsMargins(0, 0, 0, 0);
    addRow(grid, QStringLiteral("Толщина линии 1"), Edit1, UpDown1);
    addRow(grid, QStringLiteral("Толщина линии 2"), Edit2, UpDown2);
    addRow(grid, QStringLiteral("Интервал"), Edit3, UpDown3);
    grid->addWidget(new QLabel(QStringLiteral("Вид рамки")), grid->rowCount(), 0);
    grid->addWidget(Image2, grid->rowCount() - 1, 1, 1, 2);
}

void FrameGroupWidget::buildPicturePanel()
{
    Panel1 = named(new QWidget(this), "Panel1");
    Edit4 = numberEdit(Panel1, "Edit4");
    UpDown4 = stepper(Panel1, "UpDown4", Edit4);
    Edit5 = numberEdit(Panel1, "Edit5");
    UpDown5 = named(new UpDown(Panel1), "UpDown5");
    UpDown5->setRange(1, 1000);
    UpDown5->setPosition(context_.document().FramePictureSettings.Count);
    UpDown5->setAssociate(Edit5);
    CheckBox7 = named(new QCheckBox(QStringLiteral("На каждую сторону"), Panel1), "CheckBox7");
    CheckBox7->setChecked(context_.document().FramePictureSettings.EachSide);
    SpeedButton2 = named(new QToolButton(Panel1), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("Открыть"));
    Imageramka = sampleImage(Panel1, "Imageramka");
    showFramePicture();

    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(0, 0, 0, 0);
    addRow(grid, QStringLiteral("Толщина"), Edit4, UpDown4);
    addRow(grid, QStringLiteral("Кол-во рисунков"), Edit5, UpDown5);
    grid->addWidget(CheckBox7, grid->rowCount(), 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Вид рамки")), grid->rowCount(), 0);
    grid->addWidget(Imageramka, grid->rowCount() - 1, 1, 1, 2);
    grid->addWidget(SpeedButton2, grid->rowCount(), 1, 1, 2);
}

void FrameGroupWidget::showramka()
{
    const SealDocument& doc = context_.document();
    Image2->setPixmap(
        QPixmap::fromImage(frameSample(doc.FrameLine1Mm, doc.FrameLine2Mm, doc.FrameGapMm, doc.FrameColour)));
    context_.showr();
}

void FrameGroupWidget::showFramePicture()
{
    // Stretched into the box, pixel for pixel, as the frame repeats it.
    const QImage& picture = context_.document().FramePicture;
    Imageramka->setPixmap(QPixmap::fromImage(picture.scaled(SampleWidth, SampleHeight)));
}

void FrameGroupWidget::CheckBox1Click()
{
    const bool pictures = CheckBox1->isChecked();
    context_.document().FrameFromPictures = pictures;
    Panel2->setVisible(!pictures);
    Panel1->setVisible(pictures);
    context_.showr();
}

void FrameGroupWidget::CheckBox2Click()
{
    context_.document().FramePictureSettings.Even = CheckBox2->isChecked();
    context_.showr();
}

void FrameGroupWidget::CheckBox7Click()
{
    context_.document().FramePictureSettings.EachSide = CheckBox7->isChecked();
    context_.showr();
}

void FrameGroupWidget::Edit1Change()
{
    if (readWidth(Edit1, context_.document().FrameLine1Mm))
        showramka();
}

void FrameGroupWidget::Edit2Change()
{
    if (readWidth(Edit2, context_.document().FrameLine2Mm))
        showramka();
}

void FrameGroupWidget::Edit3Change()
{
    if (readWidth(Edit3, context_.document().FrameGapMm))
        showramka();
}

void FrameGroupWidget::Edit4Change()
{
    if (readWidth(Edit4, context_.document().FramePictureSettings.ThicknessMm))
        context_.showr();
}

void FrameGroupWidget::Edit5Change()
{
    if (const std::optional<qint32> value = readInteger(Edit5)) {
        const qint32 count = fieldRules::framePictureCount(*value);
        context_.document().FramePictureSettings.Count = count;
        // The arrows go on from the number typed, as they would from their own.
        UpDown5->setPosition(count);
        showCorrectedNumber(Edit5, count);
        context_.showr();
    }
}

void FrameGroupWidget::Panel3Click()
{
    SealDocument& doc = context_.document();
    const std::optional<Colour> chosen = askColour(context_.mainWindow(), doc.FrameColour);
    if (!chosen)
        return;
    doc.FrameColour = *chosen;
    paintColourPanel(Panel3, doc.FrameColour);
    context_.showr();
}

void FrameGroupWidget::SpeedButton2Click()
{
    const QImage picture = askPicture(context_.mainWindow());
    if (picture.isNull())
        return;
    context_.document().FramePicture = uncolor(picture, FramePictureThreshold, 0);
    showFramePicture();
    context_.showr();
}

} // namespace tesmo
