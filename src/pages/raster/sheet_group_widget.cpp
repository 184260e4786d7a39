#include "sheet_group_widget.h"

#include "document/numbers.h"
#include "print_dialog.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_thumbnail.h"
#include "ui/captioned_edit.h"
#include "ui/number_edits.h"
#include "ui/up_down_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace tesmo {

namespace {

constexpr int CrossArm = 8; // pixels on each side of the crossing

QWidget* crossBar(QWidget* parent, const char* name, QSize size)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setFixedSize(size);
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Window); // not the sheet's white, which it would inherit
    // A click on the cross is a click on the sheet.
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bar;
}

} // namespace

SheetGroupWidget::SheetGroupWidget(DesignerContext& context, std::function<QImage()> workingRaster,
                                   QWidget* parent)
    : QGroupBox(QStringLiteral("Распечатка"), parent)
    , context_(context)
    , workingRaster_(std::move(workingRaster))
{
    setObjectName(QStringLiteral("GroupBox5"));
    const SealDocument& doc = context_.document();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 4, 2, 4);
    column->setSpacing(3);
    LabeledEdit18 = addValueEdit("LabeledEdit18", "UpDown35", QStringLiteral("Ширина листа в см"),
                                 doc.SheetWidthCm, &SheetGroupWidget::LabeledEdit18Change, UpDown35);
    LabeledEdit19 = addValueEdit("LabeledEdit19", "UpDown36", QStringLiteral("Высота листа в см"),
                                 doc.SheetHeightCm, &SheetGroupWidget::LabeledEdit19Change, UpDown36);
    LabeledEdit20 = addValueEdit("LabeledEdit20", "UpDown37", QStringLiteral("Размещение по X"),
                                 doc.SealPosXCm, &SheetGroupWidget::LabeledEdit20Change, UpDown37);
    LabeledEdit21 = addValueEdit("LabeledEdit21", "UpDown38", QStringLiteral("Размещение по Y"),
                                 doc.SealPosYCm, &SheetGroupWidget::LabeledEdit21Change, UpDown38);

    // The thumbnail is placed by hand in an area of the group's inner width.
    auto* sheetArea = new QWidget(this);
    sheetArea->setFixedSize(SheetGroupInnerWidth, ThumbnailLongSide);
    Panel7 = new QLabel(QStringLiteral("Лист"), sheetArea);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setToolTip(QStringLiteral("Размещение печати на листе"));
    Panel7->setAlignment(Qt::AlignCenter);
    Panel7->setFrameShape(QFrame::Box);
    Panel7->setAutoFillBackground(true);
    Panel7->setBackgroundRole(QPalette::Base);
    Panel7->installEventFilter(this);
    Shape1 = crossBar(Panel7, "Shape1", QSize(1, 2 * CrossArm + 1));
    Shape2 = crossBar(Panel7, "Shape2", QSize(2 * CrossArm + 1, 1));
    setCrossColour(doc.InkColour);
    column->addWidget(sheetArea);

    SpeedButton18 = new QToolButton(this);
    SpeedButton18->setObjectName(QStringLiteral("SpeedButton18"));
    SpeedButton18->setText(QStringLiteral("Распечатать"));
    SpeedButton18->setFixedWidth(SheetGroupInnerWidth);
    column->addWidget(SpeedButton18);
    column->addStretch();

    Panel7->setGeometry(thumbnailGeometry(doc));
    showcr();

    connect(SpeedButton18, &QToolButton::clicked, this, &SheetGroupWidget::SpeedButton18Click);
}

QLineEdit* SheetGroupWidget::addValueEdit(const char* editName, const char* upDownName,
                                          const QString& caption, double value,
                                          void (SheetGroupWidget::*handler)(), UpDown*& upDown)
{
    auto* box = new CaptionedEdit(QString::fromLatin1(editName), caption, formatNumber(value), this);
    layout()->addWidget(box);
    QLineEdit* edit = box->edit();
    upDown = box->addSteppingUpDown(QString::fromLatin1(upDownName));
    connect(upDown, &UpDown::clicked, edit,
            [edit](UpDown::Button button) { incr3(edit, UpDown::step(button)); });
    connectNumberEdit(edit, this, handler);
    return edit;
}

// Reads an edit's number into its field, kept within the bounds, and shows
// the stored value.
bool SheetGroupWidget::readValue(QLineEdit* edit, double minimum, double maximum, double& field)
{
    const std::optional<double> value = readNumber(edit);
    if (!value)
        return false;
    field = std::clamp(*value, minimum, maximum);
    showStoredNumber(edit, field);
    return true;
}

// A sheet side; one beyond the largest sheet becomes the largest, and the
// status bar says why, as the edit may still show what is being typed.
bool SheetGroupWidget::readSheetSide(QLineEdit* edit, double& field)
{
    const bool beyond = parseNumber(edit->text()) > MaxSheetSideCm;
    if (!readValue(edit, MinSheetSideCm, MaxSheetSideCm, field))
        return false;
    if (beyond)
        context_.setStatusText(
            QStringLiteral("Лист не больше %1 см с каждой стороны").arg(formatNumber(MaxSheetSideCm)));
    return true;
}

void SheetGroupWidget::LabeledEdit18Change()
{
    if (readSheetSide(LabeledEdit18, context_.document().SheetWidthCm))
        sizeThumbnail();
}

void SheetGroupWidget::LabeledEdit19Change()
{
    if (readSheetSide(LabeledEdit19, context_.document().SheetHeightCm))
        sizeThumbnail();
}

// The placement has no upper bound of its own: the sheet's edge is applied
// when the sheet changes.
void SheetGroupWidget::LabeledEdit20Change()
{
    if (readValue(LabeledEdit20, 0.0, std::numeric_limits<double>::infinity(),
                  context_.document().SealPosXCm))
        showcr();
}

void SheetGroupWidget::LabeledEdit21Change()
{
    if (readValue(LabeledEdit21, 0.0, std::numeric_limits<double>::infinity(),
                  context_.document().SealPosYCm))
        showcr();
}

void SheetGroupWidget::sizeThumbnail()
{
    Panel7->setGeometry(thumbnailGeometry(context_.document()));
    Panel7Resize();
}

void SheetGroupWidget::Panel7Resize()
{
    SealDocument& doc = context_.document();
    if (doc.SealPosXCm > doc.SheetWidthCm) {
        doc.SealPosXCm = doc.SheetWidthCm;
        showStoredNumber(LabeledEdit20, doc.SealPosXCm);
    }
    if (doc.SealPosYCm > doc.SheetHeightCm) {
        doc.SealPosYCm = doc.SheetHeightCm;
        showStoredNumber(LabeledEdit21, doc.SealPosYCm);
    }
    showcr();
}

void SheetGroupWidget::showcr()
{
    const QPoint centre = crossCentre(Panel7->size(), context_.document());
    Shape1->move(centre.x(), centre.y() - CrossArm);
    Shape2->move(centre.x() - CrossArm, centre.y());
}

void SheetGroupWidget::setCrossColour(Colour ink)
{
    for (QWidget* bar : {Shape1, Shape2}) {
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, QColor(toQRgb(ink)));
        bar->setPalette(palette);
    }
}

void SheetGroupWidget::Panel7MouseUp(QPoint position)
{
    SealDocument& doc = context_.document();
    const QPointF placement = placementAtClick(position, Panel7->size(), doc);
    // Stored before the edits show it, so that an edit already showing the
    // value (and so not running its handler) leaves the same value.
    doc.SealPosXCm = placement.x();
    doc.SealPosYCm = placement.y();
    writeNumber(LabeledEdit20, placement.x());
    writeNumber(LabeledEdit21, placement.y());
    showcr();
}

void SheetGroupWidget::SpeedButton18Click()
{
    printSeal(context_.mainWindow(), context_.document(), workingRaster_ ? workingRaster_() : QImage());
}

bool SheetGroupWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Panel7)
        return QGroupBox::eventFilter(watched, event);
    // Taking the press makes the thumbnail receive the release, wherever it happens.
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        Panel7MouseUp(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    return false;
}

} // namespace tesmo
