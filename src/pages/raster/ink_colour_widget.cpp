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
    bar->setRange(0, 255);
    bar->setFixedHeight(80);
    return bar;
}

void paintSwatch(QFrame* swatch, Colour colour)
{
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(toQRgb(colour)));
    swatch->setPalette(palette);
}

} // namespace

InkColourWidget::InkColourWidget(DesignerContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral("Цвет"), parent)
    , TrackBar2(trackBar("TrackBar2", this))
    , TrackBar3(trackBar("TrackBar3", this))
    , TrackBar4(trackBar("TrackBar4", this))
    , Shape3(new QFrame(this))
    , SpeedButton33(new QToolButton(this))
    , context_(context)
{
    setObjectName(QStringLiteral("InkColourGroup"));
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->setFrameShape(QFrame::Box);
    Shape3->setAutoFillBackground(true);
    Shape3->setFixedHeight(16);
    paintSwatch(Shape3, context_.document().InkColour);
    SpeedButton33->setObjectName(QStringLiteral("SpeedButton33"));
    SpeedButton33->setText(QStringLiteral("Выбрать"));
    SpeedButton33->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    const char* const captions[] = {"R:", "G:", "B:"};
    QSlider* const bars[] = {TrackBar2, TrackBar3, TrackBar4};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), 0, i, Qt::AlignHCenter);
        grid->addWidget(bars[i], 1, i, Qt::AlignHCenter);
        connect(bars[i], &QSlider::valueChanged, this, &InkColourWidget::TrackBar2Change);
    }
    grid->addWidget(Shape3, 2, 0, 1, 3);
    grid->addWidget(SpeedButton33, 3, 0, 1, 3);

    connect(SpeedButton33, &QToolButton::clicked, this, &InkColourWidget::SpeedButton33Click);
}

void InkColourWidget::TrackBar2Change()
{
    SealDocument& doc = context_.document();
    const int red = TrackBar2->value(), green = TrackBar3->value(), blue = TrackBar4->value();
    doc.InkColour = Colour(blue * 65536 + green * 256 + red);
    showInkColour();
    context_.setStatusText(QStringLiteral("R: %1, G: %2, B: %3").arg(red).arg(green).arg(blue));
    context_.showr();
}

void InkColourWidget::showInkColour()
{
    paintSwatch(Shape3, context_.document().InkColour);
    emit inkColourChanged();
}

void InkColourWidget::SpeedButton33Click()
{
    SealDocument& doc = context_.document();
    const std::optional<Colour> chosen = askColour(context_.mainWindow(), doc.InkColour);
    if (!chosen)
        return;
    TrackBar2->setValue(int(imod(*chosen, 256)));
    TrackBar3->setValue(int(imod(idiv(*chosen, 256), 256)));
    TrackBar4->setValue(int(imod(idiv(*chosen, 65536), 256)));
    // A bar already at its part does not report a change: a colour the bars
    // show already (while strokes have smeared another ink) still becomes the ink.
    if (doc.InkColour != *chosen)
        TrackBar2Change();
}

} // namespace tesmo
