/*
 * Builds the print group, which holds four captioned number edits (the sheet's width and height,
 * and the seal's X and Y placement), a thumbnail of the sheet placed by hand with a two-bar cross
 * marking the placement, and a print button. The edits write straight into the shared document
 * through readValue and readSheetSide. A change to a sheet side resizes the thumbnail, then moves
 * any placement beyond the new edge back onto it, and only then moves the cross. A click on the
 * thumbnail, caught by the event filter, sets both placements at once. Printing first asks the
 * optional print check, then passes the document and the working raster to printSeal.
 */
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

// Half the length of each cross bar; with the centre pixel, each bar is 2 × 8 + 1 = 17 pixels
// long.
constexpr int CrossArm = 8; // pixels on each side of the crossing

// Makes one bar of the cross as a filled child of the thumbnail; the bar's colour comes from the
// Window role of its palette, which setCrossColour changes.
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

// The document is read once here for the edits' starting values, the sheet size and the ink
// colour.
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
    sheetWidthEdit_
        = addValueEdit("LabeledEdit18", "UpDown35", QStringLiteral("Ширина листа в см"), doc.SheetWidthCm,
                       &SheetGroupWidget::onSheetWidthEdited, sheetWidthUpDown_);
    sheetHeightEdit_
        = addValueEdit("LabeledEdit19", "UpDown36", QStringLiteral("Высота листа в см"), doc.SheetHeightCm,
                       &SheetGroupWidget::onSheetHeightEdited, sheetHeightUpDown_);
    sealXEdit_ = addValueEdit("LabeledEdit20", "UpDown37", QStringLiteral("Размещение по X"), doc.SealPosXCm,
                              &SheetGroupWidget::onSealXEdited, sealXUpDown_);
    sealYEdit_ = addValueEdit("LabeledEdit21", "UpDown38", QStringLiteral("Размещение по Y"), doc.SealPosYCm,
                              &SheetGroupWidget::onSealYEdited, sealYUpDown_);

    // The thumbnail is placed by hand in an area of the group's inner width.
    auto* sheetArea = new QWidget(this);
    sheetArea->setFixedSize(SheetGroupInnerWidth, ThumbnailLongSide);
    sheetThumbnail_ = new QLabel(QStringLiteral("Лист"), sheetArea);
    sheetThumbnail_->setObjectName(QStringLiteral("Panel7"));
    sheetThumbnail_->setToolTip(QStringLiteral("Размещение печати на листе"));
    sheetThumbnail_->setAlignment(Qt::AlignCenter);
    sheetThumbnail_->setFrameShape(QFrame::Box);
    sheetThumbnail_->setAutoFillBackground(true);
    sheetThumbnail_->setBackgroundRole(QPalette::Base);
    sheetThumbnail_->installEventFilter(this);
    crossUpright_ = crossBar(sheetThumbnail_, "Shape1", QSize(1, 2 * CrossArm + 1));
    crossBar_ = crossBar(sheetThumbnail_, "Shape2", QSize(2 * CrossArm + 1, 1));
    // Must come after both bars exist, as setCrossColour walks the two of them.
    setCrossColour(doc.InkColour);
    column->addWidget(sheetArea);

    printButton_ = new QToolButton(this);
    printButton_->setObjectName(QStringLiteral("SpeedButton18"));
    printButton_->setText(QStringLiteral("Распечатать"));
    printButton_->setFixedWidth(SheetGroupInnerWidth);
    column->addWidget(printButton_);
    column->addStretch();

    // showcr places the cross from the thumbnail's size, so the geometry has to be set before it
    // runs.
    sheetThumbnail_->setGeometry(thumbnailGeometry(doc));
    showcr();

    connect(printButton_, &QToolButton::clicked, this, &SheetGroupWidget::onPrintClicked);
}

// Adds a captioned edit showing value to the group's column, so it needs the layout set up in the
// constructor. It gives the edit a stepping up-down whose clicks change the text through incr3 by
// the pressed button's step, and ties the edit's changes to handler. The edit is returned; the
// up-down is passed back through upDown.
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
    // Text that cannot be read as a number leaves both the field and the edit unchanged.
    const std::optional<double> value = readNumber(edit);
    if (!value)
        return false;
    // E.g. with bounds 0 and 50, a typed 65 is stored as 50 and the edit then shows 50.
    field = std::clamp(*value, minimum, maximum);
    showStoredNumber(edit, field);
    return true;
}

// A sheet side; one beyond the largest sheet becomes the largest, and the
// status bar says why, as the edit may still show what is being typed.
bool SheetGroupWidget::readSheetSide(QLineEdit* edit, double& field)
{
    // Tested on the raw text before readValue clamps it, because after clamping the field can no
    // longer tell whether the bound was passed.
    const bool beyond = parseNumber(edit->text()) > MaxSheetSideCm;
    if (!readValue(edit, MinSheetSideCm, MaxSheetSideCm, field))
        return false;
    if (beyond)
        context_.setStatusText(
            QStringLiteral("Лист не больше %1 см с каждой стороны").arg(formatNumber(MaxSheetSideCm)));
    return true;
}

void SheetGroupWidget::onSheetWidthEdited()
{
    // Only a readable width resizes the thumbnail, which may in turn pull the X placement in.
    if (readSheetSide(sheetWidthEdit_, context_.document().SheetWidthCm))
        sizeThumbnail();
}

void SheetGroupWidget::onSheetHeightEdited()
{
    if (readSheetSide(sheetHeightEdit_, context_.document().SheetHeightCm))
        sizeThumbnail();
}

// The placement has no upper bound of its own: the sheet's edge is applied
// when the sheet changes.
void SheetGroupWidget::onSealXEdited()
{
    // Clamped only below zero; e.g. 30 typed for a 21 cm sheet is stored as typed.
    if (readValue(sealXEdit_, 0.0, std::numeric_limits<double>::infinity(), context_.document().SealPosXCm))
        showcr();
}

void SheetGroupWidget::onSealYEdited()
{
    if (readValue(sealYEdit_, 0.0, std::numeric_limits<double>::infinity(), context_.document().SealPosYCm))
        showcr();
}

// Resizes the thumbnail to the document's sheet, then runs the resize handling directly, so the
// placements are checked against the new sides and the cross follows.
void SheetGroupWidget::sizeThumbnail()
{
    sheetThumbnail_->setGeometry(thumbnailGeometry(context_.document()));
    onSheetThumbnailResized();
}

// Pulls each placement that lies beyond its sheet side back to the edge and rewrites its edit only
// when it changed; e.g. X of 25 on a sheet made 21 wide becomes 21. The cross is moved in every
// case.
void SheetGroupWidget::onSheetThumbnailResized()
{
    SealDocument& doc = context_.document();
    if (doc.SealPosXCm > doc.SheetWidthCm) {
        doc.SealPosXCm = doc.SheetWidthCm;
        showStoredNumber(sealXEdit_, doc.SealPosXCm);
    }
    if (doc.SealPosYCm > doc.SheetHeightCm) {
        doc.SealPosYCm = doc.SheetHeightCm;
        showStoredNumber(sealYEdit_, doc.SealPosYCm);
    }
    showcr();
}

// Each bar is moved by its top-left corner, offset by the arm so that the bars cross at the
// centre. The upright spans rows centre.y − 8 to centre.y + 8 in column centre.x, and the bar
// spans the same range along the row.
void SheetGroupWidget::showcr()
{
    const QPoint centre = crossCentre(sheetThumbnail_->size(), context_.document());
    crossUpright_->move(centre.x(), centre.y() - CrossArm);
    crossBar_->move(centre.x() - CrossArm, centre.y());
}

// Changes the Window role because crossBar made that role the bars' background.
void SheetGroupWidget::setCrossColour(Colour ink)
{
    for (QWidget* bar : {crossUpright_, crossBar_}) {
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, QColor(toQRgb(ink)));
        bar->setPalette(palette);
    }
}

void SheetGroupWidget::onSheetThumbnailReleased(QPoint position)
{
    SealDocument& doc = context_.document();
    // placementAtClick turns the release point, in the thumbnail's pixels, into a placement from
    // the thumbnail's size and the document.
    const QPointF placement = placementAtClick(position, sheetThumbnail_->size(), doc);
    // Stored before the edits show it, so that an edit already showing the
    // value (and so not running its handler) leaves the same value.
    doc.SealPosXCm = placement.x();
    doc.SealPosYCm = placement.y();
    writeNumber(sealXEdit_, placement.x());
    writeNumber(sealYEdit_, placement.y());
    // The cross is moved here directly, since an edit that already showed the value runs no
    // handler to move it.
    showcr();
}

void SheetGroupWidget::onPrintClicked()
{
    // With no check set, printing always goes ahead.
    if (printCheck_ && !printCheck_())
        return;
    // Without a raster source, an empty image is passed.
    printSeal(context_.mainWindow(), context_.document(), workingRaster_ ? workingRaster_() : QImage(),
              context_.designPath());
}

bool SheetGroupWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Events of any other watched object go to the base class untouched.
    if (watched != sheetThumbnail_)
        return QGroupBox::eventFilter(watched, event);
    // Taking the press makes the thumbnail receive the release, wherever it happens.
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        onSheetThumbnailReleased(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    // The thumbnail's other events, its resizes among them, go on as usual.
    return false;
}

} // namespace tesmo
