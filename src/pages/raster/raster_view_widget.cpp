#include "raster_view_widget.h"

#include "raster/raster_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QToolButton>

namespace tesmo {

namespace {

constexpr int SmallScrollStep = 5;
constexpr int LargeScrollStep = 20;

// Hidden controls keep their place, so that the page does not shift when
// they appear.
template <typename Control> Control* placeKeeping(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
    control->hide();
    return control;
}

QScrollBar* scrollBar(Qt::Orientation orientation, const char* name, QWidget* parent)
{
    auto* bar = placeKeeping(new QScrollBar(orientation, parent), name);
    bar->setSingleStep(SmallScrollStep);
    bar->setPageStep(LargeScrollStep);
    return bar;
}

QToolButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = placeKeeping(new QToolButton(parent), name);
    button->setText(text);
    button->setFixedSize(22, 22);
    return button;
}

} // namespace

RasterViewWidget::RasterViewWidget(const SealDocument& doc, QWidget* parent)
    : QWidget(parent)
    , Image5(placeKeeping(new QLabel(this), "Image5"))
    , ScrollBar1(scrollBar(Qt::Horizontal, "ScrollBar1", this))
    , ScrollBar2(scrollBar(Qt::Vertical, "ScrollBar2", this))
    , SpeedButton17(button(QStringLiteral("+"), "SpeedButton17", this))
    , SpeedButton15(button(QStringLiteral("C"), "SpeedButton15", this))
    , doc_(doc)
{
    Image5->setFixedSize(ViewControlSide, ViewControlSide);
    Image5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image5->installEventFilter(this);
    SpeedButton17->setCheckable(true);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(SpeedButton17);
    buttons->addWidget(SpeedButton15);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(Image5, 0, 0);
    grid->addWidget(ScrollBar2, 0, 1);
    grid->addWidget(ScrollBar1, 1, 0);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(SpeedButton17, &QToolButton::clicked, this, &RasterViewWidget::SpeedButton17Click);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &RasterViewWidget::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &RasterViewWidget::ScrollBar1Change);
    connect(SpeedButton15, &QToolButton::clicked, this, &RasterViewWidget::SpeedButton15Click);
}

void RasterViewWidget::startView(int side)
{
    Image5->show();
    SpeedButton17->show();
    for (QScrollBar* bar : {ScrollBar1, ScrollBar2}) {
        bar->setMaximum(scrollMaximum(side));
        bar->setValue(scrollStart(side));
    }
}

bool RasterViewWidget::zoomed() const
{
    return SpeedButton17->isChecked();
}

void RasterViewWidget::showim()
{
    picture_ = viewPicture(doc_.WorkingRaster, zoomed(), QPoint(ScrollBar1->value(), ScrollBar2->value()));
    showPicture();
}

void RasterViewWidget::showPicture()
{
    Image5->setPixmap(QPixmap::fromImage(picture_));
}

QPoint RasterViewWidget::rasterPoint(QPoint view) const
{
    const QImage& raster = doc_.WorkingRaster;
    return {getimx(view.x(), raster.width(), zoomed(), ScrollBar1->value()),
            getimy(view.y(), raster.height(), zoomed(), ScrollBar2->value())};
}

void RasterViewWidget::markRed(QPoint view)
{
    if (!picture_.valid(view))
        return;
    picture_.setPixel(view, qRgb(255, 0, 0));
    showPicture();
}

void RasterViewWidget::SpeedButton17Click()
{
    for (QWidget* control : std::initializer_list<QWidget*>{ScrollBar1, ScrollBar2, SpeedButton15})
        control->setVisible(zoomed());
    showim();
}

void RasterViewWidget::ScrollBar1Change()
{
    showim();
}

void RasterViewWidget::SpeedButton15Click()
{
    for (QScrollBar* bar : {ScrollBar1, ScrollBar2})
        bar->setValue(centredScroll(bar->maximum()));
    showim();
}

bool RasterViewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Image5)
        return QWidget::eventFilter(watched, event);
    auto plainLeft = [](const QMouseEvent* mouse) {
        return mouse->buttons() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier;
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        emit mousePressed(mouse->position().toPoint(), plainLeft(mouse));
        return true;
    }
    case QEvent::MouseButtonDblClick: // the second press of a double click adds no point
        emit mousePressed(static_cast<QMouseEvent*>(event)->position().toPoint(), false);
        return true;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        emit mouseMoved(mouse->position().toPoint(), plainLeft(mouse));
        return true;
    }
    case QEvent::MouseButtonRelease:
        emit mouseReleased(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace tesmo
