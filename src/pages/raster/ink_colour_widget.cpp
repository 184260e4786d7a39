/*
 * Keeps the document's ink colour and three vertical bars in step, each bar holding one 0..255
 * part. Moving any bar packs all three parts into InkColour, repaints the swatch, emits
 * inkColourChanged, shows the parts in the status bar and redraws the seal. The colour dialog only
 * sets the bars and lets their handler store the result.
 */
#include "ink_colour_widget.h"

#include "document/numbers.h"
#include "ui/dialogs.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace tesmo {

namespace {

QSlider* trackBar(const char* name, QWidget* parent)
{
    auto* bar = new QSlider(Qt::Vertical, parent);
    bar->setObjectName(QString::fromLatin1(name));
    // Each bar holds one byte, from 0 to 255.
    bar->setRange(0, 255);
    bar->setFixedHeight(80);
    return bar;
}

void paintSwatch(QFrame* swatch, Colour colour)
{
    QPalette palette = swatch->palette();
    // The swatch shows this colour only because autoFillBackground is set on it.
    palette.setColor(QPalette::Window, QColor::fromRgb(toQRgb(colour)));
    swatch->setPalette(palette);
}

} // namespace

InkColourWidget::InkColourWidget(DesignerContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral("Цвет"), parent)
    , context_(context)
    , redSlider_(trackBar("TrackBar2", this))
    , greenSlider_(trackBar("TrackBar3", this))
    , blueSlider_(trackBar("TrackBar4", this))
    , inkSwatch_(new QFrame(this))
    , inkChooseButton_(new QToolButton(this))
{
    setObjectName(QStringLiteral("InkColourGroup"));
    inkSwatch_->setObjectName(QStringLiteral("Shape3"));
    inkSwatch_->setFrameShape(QFrame::Box);
    inkSwatch_->setAutoFillBackground(true);
    inkSwatch_->setFixedHeight(16);
    paintSwatch(inkSwatch_, context_.document().InkColour);
    inkChooseButton_->setObjectName(QStringLiteral("SpeedButton33"));
    inkChooseButton_->setText(QStringLiteral("Выбрать"));
    inkChooseButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    const char* const captions[] = {"R:", "G:", "B:"};
    QSlider* const bars[] = {redSlider_, greenSlider_, blueSlider_};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), 0, i, Qt::AlignHCenter);
        grid->addWidget(bars[i], 1, i, Qt::AlignHCenter);
        // All three bars share one handler, which reads all three values, so moving any bar stores
        // the whole colour.
        connect(bars[i], &QSlider::valueChanged, this, &InkColourWidget::onInkSlidersMoved);
    }
    grid->addWidget(inkSwatch_, 2, 0, 1, 3);
    grid->addWidget(inkChooseButton_, 3, 0, 1, 3);

    connect(inkChooseButton_, &QToolButton::clicked, this, &InkColourWidget::onInkChooseClicked);
}

void InkColourWidget::onInkSlidersMoved()
{
    SealDocument& doc = context_.document();
    const int red = redSlider_->value(), green = greenSlider_->value(), blue = blueSlider_->value();
    // Red is the low byte and blue the high one. For example, red 10, green 20 and blue 30 give 30
    // * 65536 + 20 * 256 + 10 = 1971210.
    doc.InkColour = Colour(blue * 65536 + green * 256 + red);
    showInkColour();
    context_.setStatusText(QStringLiteral("R: %1, G: %2, B: %3").arg(red).arg(green).arg(blue));
    context_.showr();
}

void InkColourWidget::showInkColour()
{
    paintSwatch(inkSwatch_, context_.document().InkColour);
    emit inkColourChanged();
}

void InkColourWidget::onInkChooseClicked()
{
    SealDocument& doc = context_.document();
    const std::optional<Colour> chosen = askColour(context_.mainWindow(), doc.InkColour);
    if (!chosen)
        return;
    // The packed value is split back into the bars' parts: 1971210 gives red 10, green 20 and blue
    // 30. Each bar whose value changes runs the handler, so the ink may pass through mixed colours
    // before the last bar stores the chosen one.
    redSlider_->setValue(int(imod(*chosen, 256)));
    greenSlider_->setValue(int(imod(idiv(*chosen, 256), 256)));
    blueSlider_->setValue(int(imod(idiv(*chosen, 65536), 256)));
    // A bar already at its part does not report a change: a colour the bars
    // show already (while strokes have smeared another ink) still becomes the ink.
    if (doc.InkColour != *chosen)
        onInkSlidersMoved();
}

} // namespace tesmo
