/*
 * Shows the document's working raster in a fixed-size label. showim rebuilds picture_ with
 * viewPicture from the raster, the zoom button's state and both scroll positions, while markRed
 * only paints into picture_ until the next showim. rasterPoint maps back through getimx and getimy
 * with the same three values, so the picture and the mapping always agree. The controls stay
 * hidden, keeping their place, until startView. An event filter on the label turns its mouse
 * events into the three signals.
 */
#include "raster_view_widget.h"

#include "raster/raster_view.h"
#include "ui/named.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QToolButton>

namespace tesmo {

namespace {

// Scroll steps in raster pixels: one arrow click moves 5, a click on the track moves 20.
constexpr int SmallScrollStep = 5;
constexpr int LargeScrollStep = 20;

// Hidden controls keep their place, so that the page does not shift when
// they appear.
template <typename Control> Control* placeKeeping(Control* control, const char* name)
{
    named(control, name);
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
    // Hidden from the start; startView and onZoomClicked show them.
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
    // Square 22-pixel buttons, so "+" and "C" fit under the view.
    button->setFixedSize(22, 22);
    return button;
}

} // namespace

RasterViewWidget::RasterViewWidget(const SealDocument& doc, QWidget* parent)
    : QWidget(parent)
    , doc_(doc)
    , rasterImage_(placeKeeping(new QLabel(this), "Image5"))
    , horizontalBar_(scrollBar(Qt::Horizontal, "ScrollBar1", this))
    , verticalBar_(scrollBar(Qt::Vertical, "ScrollBar2", this))
    , zoomButton_(button(QStringLiteral("+"), "SpeedButton17", this))
    , centreViewButton_(button(QStringLiteral("C"), "SpeedButton15", this))
{
    // The label keeps one fixed side whatever the raster's size, and the picture is drawn from its
    // top-left corner.
    rasterImage_->setFixedSize(ViewControlSide, ViewControlSide);
    rasterImage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without the filter, the label's own mouse events would never reach eventFilter.
    rasterImage_->installEventFilter(this);
    // Checkable, so its checked state is the zoom state that zoomed reads.
    zoomButton_->setCheckable(true);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(zoomButton_);
    buttons->addWidget(centreViewButton_);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(rasterImage_, 0, 0);
    grid->addWidget(verticalBar_, 0, 1);
    grid->addWidget(horizontalBar_, 1, 0);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(zoomButton_, &QToolButton::clicked, this, &RasterViewWidget::onZoomClicked);
    connect(horizontalBar_, &QScrollBar::valueChanged, this, &RasterViewWidget::onScrollBarsMoved);
    connect(verticalBar_, &QScrollBar::valueChanged, this, &RasterViewWidget::onScrollBarsMoved);
    connect(centreViewButton_, &QToolButton::clicked, this, &RasterViewWidget::onCentreViewClicked);
}

bool RasterViewWidget::pictureShown() const
{
    return rasterImage_->isVisible();
}

void RasterViewWidget::startView(int side)
{
    rasterImage_->show();
    zoomButton_->show();
    for (QScrollBar* bar : {horizontalBar_, verticalBar_}) {
        // Both bars get the same range and start, since the raster is square.
        bar->setMaximum(scrollMaximum(side));
        bar->setValue(scrollStart(side));
    }
}

bool RasterViewWidget::zoomed() const
{
    return zoomButton_->isChecked();
}

void RasterViewWidget::showim()
{
    picture_
        = viewPicture(doc_.WorkingRaster, zoomed(), QPoint(horizontalBar_->value(), verticalBar_->value()));
    showPicture();
}

void RasterViewWidget::showPicture()
{
    rasterImage_->setPixmap(QPixmap::fromImage(picture_));
}

QPoint RasterViewWidget::rasterPoint(QPoint view) const
{
    const QImage& raster = doc_.WorkingRaster;
    return {getimx(view.x(), raster.width(), zoomed(), horizontalBar_->value()),
            getimy(view.y(), raster.height(), zoomed(), verticalBar_->value())};
}

void RasterViewWidget::markRed(QPoint view)
{
    // Points outside the picture, such as a drag beyond the label's edge, are ignored.
    if (!picture_.valid(view))
        return;
    picture_.setPixel(view, qRgb(255, 0, 0));
    showPicture();
}

void RasterViewWidget::onZoomClicked()
{
    // The scroll bars and "C" are shown only while zoomed; the reduced picture shows the whole
    // raster.
    for (QWidget* control : std::initializer_list<QWidget*>{horizontalBar_, verticalBar_, centreViewButton_})
        control->setVisible(zoomed());
    showim();
}

void RasterViewWidget::onScrollBarsMoved()
{
    showim();
}

void RasterViewWidget::onCentreViewClicked()
{
    for (QScrollBar* bar : {horizontalBar_, verticalBar_})
        bar->setValue(centredScroll(bar->maximum()));
    showim();
}

bool RasterViewWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Only the label's events are turned into signals; anything else passes on.
    if (watched != rasterImage_)
        return QWidget::eventFilter(watched, event);
    auto plainLeft = [](const QMouseEvent* mouse) {
        // buttons() must equal LeftButton exactly, so the left button together with another one is
        // not plain.
        return mouse->buttons() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier;
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        emit mousePressed(mouse->position().toPoint(), plainLeft(mouse));
        // Consumed, so the label does not handle the event itself.
        return true;
    }
    case QEvent::MouseButtonDblClick: // the second press of a double click adds no point
        // Reported as a press that is never plain, which clears the path without adding a point.
        emit mousePressed(static_cast<QMouseEvent*>(event)->position().toPoint(), false);
        return true;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        emit mouseMoved(mouse->position().toPoint(), plainLeft(mouse));
        return true;
    }
    case QEvent::MouseButtonRelease:
        // No plainLeft here: on release the page decides by its click mode alone.
        emit mouseReleased(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace tesmo
