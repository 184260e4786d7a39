#include "raster_page.h"

#include "ink_colour_widget.h"
#include "raster/flood_fill.h"
#include "raster/negative.h"
#include "raster/random_source.h"
#include "raster/rotation.h"
#include "raster/undo_stack.h"
#include "raster/working_raster.h"
#include "raster_view_widget.h"
#include "render/renderer.h"
#include "sheet_group_widget.h"
#include "ui/captioned_edit.h"
#include "ui/message_boxes.h"
#include "ui/number_edits.h"
#include "ui/up_down_widget.h"
#include "wear_group_widget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tesmo {

namespace {

enum ClickMode { NoClick = 0, FillClick = 1, CorrectionClick = 2 }; // the items of ComboBox2

// The columns beside the view are narrow, to leave room for the sheet.
constexpr int WearColumnWidth = 78;
constexpr int ToolColumnWidth = 74;
constexpr int ResolutionEditWidth = 130;

QToolButton* commandButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

RasterPage::RasterPage(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
    , path_(std::make_unique<StrokePath>())
{
    setObjectName(QStringLiteral("TabRaster"));
    SealDocument& doc = context_.document();

    rasterView = new RasterViewWidget(doc, this);
    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    left->addWidget(buildCreateRow());
    left->addWidget(rasterView);
    left->addLayout(buildClickRow());
    left->addStretch();

    wearGroup = new WearGroupWidget(context_, this);
    wearGroup->setFixedWidth(WearColumnWidth);

    // The group "Распечатка" (GroupBox5): the sheet and the seal's place on it.
    sheetGroup = new SheetGroupWidget(
        context_, [&doc] { return doc.RasterCreated ? doc.WorkingRaster : QImage(); }, this);

    // The four columns take the page's whole width, one pixel apart: any
    // less, and the layout would take the shortfall from the widest column,
    // sliding the view's vertical scroll bar over its rightmost columns.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(1);
    row->addLayout(left);
    row->addWidget(wearGroup, 0, Qt::AlignTop);
    row->addWidget(buildToolColumn(), 0, Qt::AlignTop);
    row->addWidget(sheetGroup, 1, Qt::AlignTop);
    // The cross on the sheet is drawn in the ink colour.
    connect(inkGroup, &InkColourWidget::inkColourChanged, this,
            [this, &doc] { sheetGroup->setCrossColour(doc.InkColour); });

    connect(rasterView, &RasterViewWidget::mousePressed, this, &RasterPage::Image5MouseDown);
    connect(rasterView, &RasterViewWidget::mouseMoved, this, &RasterPage::Image5MouseMove);
    connect(rasterView, &RasterViewWidget::mouseReleased, this, &RasterPage::Image5MouseUp);
    for (int place = 0; place < 9; ++place)
        connect(wearGroup->directionButtons[size_t(place)], &QToolButton::clicked, this, [this, place] {
            const QSize size = context_.document().WorkingRaster.size();
            correction(directionFocus(place % 3, place / 3, size), context_.document().WearBlur);
        });
    connect(wearGroup->SpeedButton31, &QToolButton::clicked, this, &RasterPage::SpeedButton31Click);
}

RasterPage::~RasterPage() = default;

QWidget* RasterPage::buildCreateRow()
{
    auto* createRow = new QWidget(this);
    auto* resolution = new CaptionedEdit(QStringLiteral("Edit13"), QStringLiteral("Разрешение в пикселях"),
                                         QString::number(context_.document().RasterResolutionPx), createRow);
    Edit13 = resolution->edit();
    UpDown22 = resolution->addCountingUpDown(QStringLiteral("UpDown22"), MinRasterSide, MaxRasterSide);
    SpeedButton3 = commandButton(QStringLiteral("Создать"), "SpeedButton3", createRow);
    SpeedButton3->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QHBoxLayout(createRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(resolution);
    resolution->setFixedWidth(ResolutionEditWidth);
    layout->addWidget(SpeedButton3, 0, Qt::AlignBottom);
    layout->addStretch();

    connectNumberEdit(Edit13, this, &RasterPage::Edit13Change);
    connect(SpeedButton3, &QToolButton::clicked, this, &RasterPage::SpeedButton3Click);
    return createRow;
}

QHBoxLayout* RasterPage::buildClickRow()
{
    SpeedButton32 = commandButton(QStringLiteral("Undo"), "SpeedButton32", this);
    QSizePolicy keepPlace(QSizePolicy::Fixed, QSizePolicy::Fixed);
    keepPlace.setRetainSizeWhenHidden(true);
    SpeedButton32->setSizePolicy(keepPlace);
    SpeedButton32->hide();
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("Нет"), QStringLiteral("Заливка"), QStringLiteral("Коррекция")});
    ComboBox2->setPlaceholderText(QStringLiteral("Нет"));
    ComboBox2->setCurrentIndex(-1);

    auto* row = new QHBoxLayout;
    row->addWidget(SpeedButton32);
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("На клик"), this));
    row->addWidget(ComboBox2);

    connect(SpeedButton32, &QToolButton::clicked, this, &RasterPage::SpeedButton32Click);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &RasterPage::ComboBox2Change);
    return row;
}

QWidget* RasterPage::buildToolColumn()
{
    auto* tools = new QWidget(this);
    tools->setFixedWidth(ToolColumnWidth);
    auto* angle = new CaptionedEdit(QStringLiteral("Edit14"), QStringLiteral("Угол поворота"),
                                    QString::number(context_.document().RotationAngle), tools);
    Edit14 = angle->edit();
    UpDown39 = angle->addCountingUpDown(QStringLiteral("UpDown39"), -360, 360);
    SpeedButton30 = commandButton(QStringLiteral("Повернуть"), "SpeedButton30", tools);
    SpeedButton34 = commandButton(QStringLiteral("Негатив"), "SpeedButton34", tools);
    inkGroup = new InkColourWidget(context_, tools);

    auto* column = new QVBoxLayout(tools);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addWidget(angle);
    column->addWidget(SpeedButton30);
    column->addWidget(SpeedButton34);
    column->addSpacing(6);
    column->addWidget(inkGroup);

    connectNumberEdit(Edit14, this, &RasterPage::Edit14Change);
    connect(SpeedButton30, &QToolButton::clicked, this, &RasterPage::SpeedButton30Click);
    connect(SpeedButton34, &QToolButton::clicked, this, &RasterPage::SpeedButton34Click);
    return tools;
}

void RasterPage::showProgress(const QString& text)
{
    context_.setStatusText(text);
    if (statusBar_ == nullptr)
        statusBar_ = context_.mainWindow()->findChild<QStatusBar*>();
    if (statusBar_ != nullptr)
        statusBar_->repaint();
}

bool RasterPage::checkm()
{
    if (context_.document().RasterCreated)
        return false;
    showMessage(QStringLiteral("Создайте печать!"));
    return true;
}

bool RasterPage::pushUndo()
{
    if (!context_.makeTempDir())
        return false; // the user has been told why
    if (const QString error = saveundo(context_.document()); !error.isEmpty()) {
        showErrorBox(error);
        return false;
    }
    SpeedButton32->show();
    return true;
}

void RasterPage::finish(const std::function<void(QImage&)>& change)
{
    if (checkm() || !pushUndo())
        return;
    change(context_.document().WorkingRaster);
    rasterView->showim();
}

void RasterPage::SpeedButton3Click()
{
    SealDocument& doc = context_.document();
    // A new history: the old undo files go first, the newest first.
    if (const QString error = clearUndo(doc); !error.isEmpty()) {
        showErrorBox(error);
        return;
    }
    if (!outlineReady(doc)) {
        showMessage(QStringLiteral("Установите форму!"));
        return;
    }
    SpeedButton32->hide();
    const int side = UpDown22->position();
    Edit13->setText(QString::number(side));
    rasterView->startView(side);
    renderWorkingRaster(doc, side, this);
    rasterView->showim();
}

void RasterPage::Edit13Change()
{
    if (UpDown22->takeTypedPosition())
        context_.document().RasterResolutionPx = UpDown22->position();
}

void RasterPage::SpeedButton32Click()
{
    SealDocument& doc = context_.document();
    if (const QString error = undo(doc); !error.isEmpty()) {
        showErrorBox(error);
        return;
    }
    // Also when the stack was empty already: a creation that stopped at the
    // outline check has cleared it behind the button's back.
    if (doc.UndoCount == 0)
        SpeedButton32->hide();
    rasterView->showim();
}

WearRun RasterPage::wearRun(bool blur) const
{
    const SealDocument& doc = context_.document();
    return {blur, doc.StrokeCount, doc.Tolerance};
}

void RasterPage::correction(QPoint focus, bool blur)
{
    SealDocument& doc = context_.document();
    if (checkm())
        return;
    if (!doc.AutoCorrecting && !pushUndo())
        return;
    wearStrokes(doc.WorkingRaster, focus, wearRun(blur), doc.InkColour, programRandom(), this);
    rasterView->showim();
}

void RasterPage::SpeedButton31Click()
{
    SealDocument& doc = context_.document();
    if (checkm())
        return;
    const AutoFoci foci = autoCorrectionFoci(doc.WorkingRaster.size(), programRandom());
    if (!pushUndo())
        return;
    doc.AutoCorrecting = true;
    correction(foci.blur, true);
    correction(foci.inaccuracy, false);
    doc.AutoCorrecting = false;
}

void RasterPage::Edit14Change()
{
    if (UpDown39->takeTypedPosition())
        context_.document().RotationAngle = UpDown39->position();
}

void RasterPage::SpeedButton30Click()
{
    const int degrees = UpDown39->position();
    Edit14->setText(QString::number(degrees));
    finish([this, degrees](QImage& raster) { rotateRaster(raster, rimage_, degrees, this); });
}

void RasterPage::SpeedButton34Click()
{
    finish([this](QImage& raster) { negative(raster, this); });
}

void RasterPage::ComboBox2Change()
{
    context_.document().ClickMode = std::max(ComboBox2->currentIndex(), int(NoClick));
}

void RasterPage::Image5MouseDown(QPoint view, bool plainLeft)
{
    path_->clear();
    if (context_.document().ClickMode == CorrectionClick && plainLeft)
        addPathPoint(view);
}

void RasterPage::Image5MouseMove(QPoint view, bool plainLeft)
{
    if (context_.document().ClickMode == CorrectionClick && plainLeft)
        addPathPoint(view);
}

void RasterPage::addPathPoint(QPoint view)
{
    if (!rasterView->Image5->isVisible())
        return; // a path goes on only while the user can see it
    path_->add(rasterView->rasterPoint(view));
    rasterView->markRed(view);
}

void RasterPage::Image5MouseUp(QPoint view)
{
    SealDocument& doc = context_.document();
    switch (doc.ClickMode) {
    case FillClick: {
        const QPoint seed = rasterView->rasterPoint(view);
        finish([&doc, seed](QImage& raster) { floodFill(raster, seed, toQRgb(doc.InkColour)); });
        break;
    }
    case CorrectionClick:
        // A press that added no point (another button, a modifier) leaves
        // nothing to aim at: no strokes and no undo state.
        if (path_->count() > 0)
            finish([&](QImage& raster) {
                pathStrokes(raster, *path_, wearRun(doc.WearBlur), doc.InkColour, programRandom(), this);
            });
        path_->clear();
        break;
    default:
        break;
    }
}

} // namespace tesmo
