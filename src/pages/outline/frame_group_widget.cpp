/*
 * Builds the frame settings group, which holds two alternative panels: lines (two widths, a gap
 * and a drawn sample) or pictures (band thickness, picture count, an each-side switch and a
 * picture sample). FrameFromPictures decides which panel is visible. Each handler writes its value
 * straight into the SealDocument held by the context, then calls context_.showr(). Line-width
 * edits go through showramka, which redraws the line sample first. The owner uses showStartValues,
 * showFrameColour, setPictureCountPosition and arrangeSideOptions to push document values or the
 * outline kind in from outside.
 */
#include "frame_group_widget.h"

#include "canvas/picture_mask.h"
#include "document/field_rules.h"
#include "outline/frame_sample.h"
#include "ui/colour_panel.h"
#include "ui/dialogs.h"
#include "ui/named.h"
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

// Both sample labels use this size, and so does the scaling in showFramePicture. Changing it
// resizes the boxes and the picture preview together.
constexpr int SampleWidth = 81;
constexpr int SampleHeight = 31;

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
    // This up-down has no associated edit, unlike pictureCountUpDown_. Each click steps the edit's
    // own text through incr2, not this position.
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
    // For example, "-2" stores 0.0 and returns true. "abc" leaves the field unchanged and returns
    // false, so the caller skips its redraw.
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
    // Appends after the rows the grid already holds, so rows appear in call order.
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

    fromPicturesBox_ = named(new QCheckBox(QStringLiteral("Рамка из рисунков"), this), "CheckBox1");
    // Initial states come from the document before any handler is connected. These setChecked
    // calls therefore write nothing back and request no refresh.
    fromPicturesBox_->setChecked(doc.FrameFromPictures);
    evenBox_ = named(new QCheckBox(QStringLiteral("Равномерность"), this), "CheckBox2");
    evenBox_->setChecked(doc.FramePictureSettings.Even);
    buildLinePanel();
    buildPicturePanel();
    // Exactly one of the two panels is visible, matching FrameFromPictures.
    picturePanel_->setVisible(doc.FrameFromPictures);
    linePanel_->setVisible(!doc.FrameFromPictures);

    frameColourPanel_ = makeColourPanel(this, QStringLiteral("Panel3"), QStringLiteral("Выбрать"));
    frameColourPanel_->setFixedSize(81, 22);
    paintColourPanel(frameColourPanel_, doc.FrameColour);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(QStringLiteral("Цвет рамки")));
    colourRow->addWidget(frameColourPanel_);
    colourRow->addStretch();

    auto* column = new QVBoxLayout(this);
    column->addWidget(fromPicturesBox_);
    column->addWidget(evenBox_);
    column->addWidget(linePanel_);
    column->addWidget(picturePanel_);
    column->addLayout(colourRow);
    column->addStretch();

    // Connecting happens only after both panels are built, because eachSideBox_ and
    // framePictureButton_ are created inside buildPicturePanel.
    connect(fromPicturesBox_, &QCheckBox::toggled, this, &FrameGroupWidget::onFromPicturesClicked);
    connect(evenBox_, &QCheckBox::toggled, this, &FrameGroupWidget::onEvenClicked);
    connect(eachSideBox_, &QCheckBox::toggled, this, &FrameGroupWidget::onEachSideClicked);
    connectNumberEdit(outerLineEdit_, this, &FrameGroupWidget::onOuterLineEdited);
    connectNumberEdit(innerLineEdit_, this, &FrameGroupWidget::onInnerLineEdited);
    connectNumberEdit(gapEdit_, this, &FrameGroupWidget::onGapEdited);
    connectNumberEdit(bandThicknessEdit_, this, &FrameGroupWidget::onBandThicknessEdited);
    connectNumberEdit(pictureCountEdit_, this, &FrameGroupWidget::onPictureCountEdited);
    connect(frameColourPanel_, &QPushButton::clicked, this, &FrameGroupWidget::onFrameColourClicked);
    connect(framePictureButton_, &QToolButton::clicked, this, &FrameGroupWidget::onFramePictureClicked);
}

void FrameGroupWidget::buildLinePanel()
{
    linePanel_ = named(new QWidget(this), "Panel2");
    outerLineEdit_ = numberEdit(linePanel_, "Edit1");
    innerLineEdit_ = numberEdit(linePanel_, "Edit2");
    gapEdit_ = numberEdit(linePanel_, "Edit3");
    outerLineUpDown_ = stepper(linePanel_, "UpDown1", outerLineEdit_);
    innerLineUpDown_ = stepper(linePanel_, "UpDown2", innerLineEdit_);
    gapUpDown_ = stepper(linePanel_, "UpDown3", gapEdit_);
    lineSample_ = sampleImage(linePanel_, "Image2");
    // The line sample starts from all-zero arguments. It shows the document's widths and colour
    // only once showramka runs.
    lineSample_->setPixmap(QPixmap::fromImage(frameSample(0, 0, 0, 0)));

    auto* grid = new QGridLayout(linePanel_);
    grid->setContentsMargins(0, 0, 0, 0);
    addRow(grid, QStringLiteral("Толщина линии 1"), outerLineEdit_, outerLineUpDown_);
    addRow(grid, QStringLiteral("Толщина линии 2"), innerLineEdit_, innerLineUpDown_);
    addRow(grid, QStringLiteral("Интервал"), gapEdit_, gapUpDown_);
    // Once the label opens a new row, rowCount() - 1 is that row, so the sample sits beside it
    // across columns 1 and 2.
    grid->addWidget(new QLabel(QStringLiteral("Вид рамки")), grid->rowCount(), 0);
    grid->addWidget(lineSample_, grid->rowCount() - 1, 1, 1, 2);
}

void FrameGroupWidget::buildPicturePanel()
{
    picturePanel_ = named(new QWidget(this), "Panel1");
    bandThicknessEdit_ = numberEdit(picturePanel_, "Edit4");
    bandThicknessUpDown_ = stepper(picturePanel_, "UpDown4", bandThicknessEdit_);
    pictureCountEdit_ = numberEdit(picturePanel_, "Edit5");
    pictureCountUpDown_ = named(new UpDown(picturePanel_), "UpDown5");
    // This up-down keeps its own position within 1..1000, linked to its edit.
    // onPictureCountEdited, showStartValues and setPictureCountPosition keep that position in
    // step.
    pictureCountUpDown_->setRange(1, 1000);
    pictureCountUpDown_->setPosition(context_.document().FramePictureSettings.Count);
    pictureCountUpDown_->setAssociate(pictureCountEdit_);
    eachSideBox_ = named(new QCheckBox(QStringLiteral("На каждую сторону"), picturePanel_), "CheckBox7");
    eachSideBox_->setChecked(context_.document().FramePictureSettings.EachSide);
    framePictureButton_ = named(new QToolButton(picturePanel_), "SpeedButton2");
    framePictureButton_->setText(QStringLiteral("Открыть"));
    pictureSample_ = sampleImage(picturePanel_, "Imageramka");
    // pictureSample_ must exist before this call, which fills it from the document's FramePicture.
    showFramePicture();

    auto* grid = new QGridLayout(picturePanel_);
    grid->setContentsMargins(0, 0, 0, 0);
    addRow(grid, QStringLiteral("Толщина"), bandThicknessEdit_, bandThicknessUpDown_);
    addRow(grid, QStringLiteral("Кол-во рисунков"), pictureCountEdit_, pictureCountUpDown_);
    // The check box spans all three columns. The open button below it sits under the sample, in
    // columns 1 and 2.
    grid->addWidget(eachSideBox_, grid->rowCount(), 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Вид рамки")), grid->rowCount(), 0);
    grid->addWidget(pictureSample_, grid->rowCount() - 1, 1, 1, 2);
    grid->addWidget(framePictureButton_, grid->rowCount(), 1, 1, 2);
}

void FrameGroupWidget::showramka()
{
    const SealDocument& doc = context_.document();
    // The sample is redrawn before showr, so both show the same widths and colour.
    lineSample_->setPixmap(
        QPixmap::fromImage(frameSample(doc.FrameLine1Mm, doc.FrameLine2Mm, doc.FrameGapMm, doc.FrameColour)));
    context_.showr();
}

void FrameGroupWidget::showFramePicture()
{
    // Stretched into the box, pixel for pixel, as the frame repeats it.
    const QImage& picture = context_.document().FramePicture;
    // scaled() ignores aspect ratio here: a 162×62 picture is halved both ways, and a 40×31 one is
    // stretched in width only. A null picture gives an empty pixmap.
    pictureSample_->setPixmap(QPixmap::fromImage(picture.scaled(SampleWidth, SampleHeight)));
}

void FrameGroupWidget::onFromPicturesClicked()
{
    // Reads the box's checked state rather than the toggled argument. The document flag and the
    // panel visibility are set from that one value.
    const bool pictures = fromPicturesBox_->isChecked();
    context_.document().FrameFromPictures = pictures;
    linePanel_->setVisible(!pictures);
    picturePanel_->setVisible(pictures);
    context_.showr();
}

void FrameGroupWidget::onEvenClicked()
{
    context_.document().FramePictureSettings.Even = evenBox_->isChecked();
    context_.showr();
}

void FrameGroupWidget::onEachSideClicked()
{
    context_.document().FramePictureSettings.EachSide = eachSideBox_->isChecked();
    context_.showr();
}

void FrameGroupWidget::onOuterLineEdited()
{
    // readWidth writes through the reference into the document field. The redraw happens only when
    // the text was a number.
    if (readWidth(outerLineEdit_, context_.document().FrameLine1Mm))
        showramka();
}

void FrameGroupWidget::onInnerLineEdited()
{
    if (readWidth(innerLineEdit_, context_.document().FrameLine2Mm))
        showramka();
}

void FrameGroupWidget::onGapEdited()
{
    if (readWidth(gapEdit_, context_.document().FrameGapMm))
        showramka();
}

void FrameGroupWidget::onBandThicknessEdited()
{
    // Band thickness has no sample of its own, so only the refresh is requested.
    if (readWidth(bandThicknessEdit_, context_.document().FramePictureSettings.ThicknessMm))
        context_.showr();
}

void FrameGroupWidget::onPictureCountEdited()
{
    if (const std::optional<qint32> value = readInteger(pictureCountEdit_)) {
        // The typed integer passes through fieldRules::framePictureCount before storing. The edit
        // is then rewritten with that result, so the document, the arrows and the edit all hold
        // one value.
        const qint32 count = fieldRules::framePictureCount(*value);
        context_.document().FramePictureSettings.Count = count;
        // The arrows go on from the number typed, as they would from their own.
        pictureCountUpDown_->setPosition(count);
        showCorrectedNumber(pictureCountEdit_, count);
        context_.showr();
    }
}

void FrameGroupWidget::onFrameColourClicked()
{
    SealDocument& doc = context_.document();
    // A cancelled dialog returns nothing, and the colour, panel and preview stay as they were.
    const std::optional<Colour> chosen = askColour(context_.mainWindow(), doc.FrameColour);
    if (!chosen)
        return;
    doc.FrameColour = *chosen;
    paintColourPanel(frameColourPanel_, doc.FrameColour);
    context_.showr();
}

void FrameGroupWidget::onFramePictureClicked()
{
    const QImage picture = askPicture(context_.mainWindow());
    // A null image means no picture was obtained, and the stored picture is kept.
    if (picture.isNull())
        return;
    // The picture is stored after passing through uncolor with FramePictureThreshold. Both the
    // sample and the frame use this processed image, not the file as loaded.
    context_.document().FramePicture = uncolor(picture, FramePictureThreshold, 0);
    showFramePicture();
    context_.showr();
}

void FrameGroupWidget::setPictureCountPosition(int count)
{
    // Moves only the arrows' position. The document and the edit text are left untouched.
    pictureCountUpDown_->setPosition(count);
}

void FrameGroupWidget::showStartValues()
{
    const SealDocument& doc = context_.document();
    // Band thickness and count come from the *Init fields, not from FramePictureSettings. The line
    // widths come from the current document values.
    writeNumber(bandThicknessEdit_, doc.FramePictureThicknessInit);
    writeNumber(pictureCountEdit_, doc.FramePictureCountInit);
    pictureCountUpDown_->setPosition(doc.FramePictureCountInit);
    writeNumber(outerLineEdit_, doc.FrameLine1Mm);
    writeNumber(innerLineEdit_, doc.FrameLine2Mm);
    writeNumber(gapEdit_, doc.FrameGapMm);
}

void FrameGroupWidget::showFrameColour()
{
    paintColourPanel(frameColourPanel_, context_.document().FrameColour);
}

void FrameGroupWidget::arrangeSideOptions(int outlineKind)
{
    // Only Ellipse and Circle hide both boxes. Every other kind shows them.
    const bool round = outlineKind == Ellipse || outlineKind == Circle;
    evenBox_->setVisible(!round);
    eachSideBox_->setVisible(!round);
}

} // namespace tesmo
