/*
 * Builds the raster page's controls and connects them to the document's working raster. "Создать"
 * renders the seal into the raster and stamps the design in createdFrom_. Every later change goes
 * through finish, which refuses while there is no raster, pushes an undo state, records the step
 * in finishing_ and then changes the raster. finishing_ runs one to one with the undo states, so
 * undo drops the last step and createAgain replays the repeatable ones. Comparing createdFrom_
 * with the design's current stamp drives the outdated label and the question in readyForOutput.
 * Mouse events from the view fill or collect a correction path, depending on the document's
 * ClickMode.
 */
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

// The values are the combo box's item indices, stored into the document as they are by
// onClickModeChanged, so their order must match the items added in buildClickRow.
enum ClickMode { NoClick = 0, FillClick = 1, CorrectionClick = 2 }; // the items of clickModeBox_

// The columns beside the view are narrow, to leave room for the sheet.
constexpr int WearColumnWidth = 78;
constexpr int ToolColumnWidth = 74;
constexpr int ResolutionEditWidth = 130;

// Expanding horizontally so that a button fills its narrow column; callers that want a compact
// button, such as "Создать", set a fixed policy afterwards.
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

    rasterView_ = new RasterViewWidget(doc, this);
    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    left->addWidget(buildCreateRow());
    left->addWidget(rasterView_);
    left->addLayout(buildClickRow());
    outdatedLabel_ = new QLabel(QStringLiteral("Рисунок создан до последних изменений"), this);
    outdatedLabel_->setObjectName(QStringLiteral("outdatedRasterLabel"));
    outdatedLabel_->setStyleSheet(QStringLiteral("color: #b00000"));
    // Wrapped within the column's width, so that showing it moves no control.
    outdatedLabel_->setWordWrap(true);
    outdatedLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Hidden until showRasterSource finds the raster older than the design.
    outdatedLabel_->hide();
    left->addWidget(outdatedLabel_);
    left->addStretch();

    wearGroup_ = new WearGroupWidget(context_, this);
    wearGroup_->setFixedWidth(WearColumnWidth);

    // The group "Распечатка" (GroupBox5): the sheet and the seal's place on it.
    sheetGroup_ = new SheetGroupWidget(
        context_, [&doc] { return doc.RasterCreated ? doc.WorkingRaster : QImage(); }, this);
    // Printing from the sheet group asks readyForOutput first, so the user can create the raster
    // or create it again; the raster given to the group is empty while none has been created.
    sheetGroup_->setPrintCheck([this] { return readyForOutput(QStringLiteral("Печатать")); });

    // The four columns take the page's whole width, one pixel apart: any
    // less, and the layout would take the shortfall from the widest column,
    // sliding the view's vertical scroll bar over its rightmost columns.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(1);
    row->addLayout(left);
    row->addWidget(wearGroup_, 0, Qt::AlignTop);
    // buildToolColumn creates inkGroup_, so it must run before the ink colour connection below.
    row->addWidget(buildToolColumn(), 0, Qt::AlignTop);
    row->addWidget(sheetGroup_, 1, Qt::AlignTop);
    // The cross on the sheet is drawn in the ink colour.
    connect(inkGroup_, &InkColourWidget::inkColourChanged, this,
            [this, &doc] { sheetGroup_->setCrossColour(doc.InkColour); });

    connect(rasterView_, &RasterViewWidget::mousePressed, this, &RasterPage::onRasterPressed);
    connect(rasterView_, &RasterViewWidget::mouseMoved, this, &RasterPage::onRasterMoved);
    connect(rasterView_, &RasterViewWidget::mouseReleased, this, &RasterPage::onRasterReleased);
    // place numbers the direction buttons row by row, three to a row: place 5 gives column 5 % 3 =
    // 2 and row 5 / 3 = 1.
    connect(wearGroup_, &WearGroupWidget::directionClicked, this, [this](int place) {
        const QSize size = context_.document().WorkingRaster.size();
        correction(directionFocus(place % 3, place / 3, size), context_.document().WearBlur);
    });
    connect(wearGroup_, &WearGroupWidget::autoCorrectClicked, this, &RasterPage::runAutoCorrection);
}

RasterPage::~RasterPage() = default;

QWidget* RasterPage::buildCreateRow()
{
    auto* createRow = new QWidget(this);
    auto* resolution = new CaptionedEdit(QStringLiteral("Edit13"), QStringLiteral("Разрешение в пикселях"),
                                         QString::number(context_.document().RasterResolutionPx), createRow);
    resolutionEdit_ = resolution->edit();
    // The up-down keeps the side between MinRasterSide and MaxRasterSide; createRaster reads the
    // side from it, not from the edit.
    resolutionUpDown_
        = resolution->addCountingUpDown(QStringLiteral("UpDown22"), MinRasterSide, MaxRasterSide);
    createButton_ = commandButton(QStringLiteral("Создать"), "SpeedButton3", createRow);
    createButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QHBoxLayout(createRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(resolution);
    resolution->setFixedWidth(ResolutionEditWidth);
    layout->addWidget(createButton_, 0, Qt::AlignBottom);
    layout->addStretch();

    connectNumberEdit(resolutionEdit_, this, &RasterPage::onResolutionEdited);
    connect(createButton_, &QToolButton::clicked, this, &RasterPage::onCreateClicked);
    return createRow;
}

QHBoxLayout* RasterPage::buildClickRow()
{
    undoButton_ = commandButton(QStringLiteral("Отменить"), "SpeedButton32", this);
    QSizePolicy keepPlace(QSizePolicy::Fixed, QSizePolicy::Fixed);
    keepPlace.setRetainSizeWhenHidden(true);
    // Keeps its place while hidden, so showing it after the first undo state does not shift the
    // row.
    undoButton_->setSizePolicy(keepPlace);
    undoButton_->hide();
    clickModeBox_ = new QComboBox(this);
    clickModeBox_->setObjectName(QStringLiteral("ComboBox2"));
    clickModeBox_->addItems({QStringLiteral("Нет"), QStringLiteral("Заливка"), QStringLiteral("Коррекция")});
    // With index -1 the box shows the placeholder and no item; the change handler is connected
    // only later, so this does not write to the document.
    clickModeBox_->setPlaceholderText(QStringLiteral("Нет"));
    clickModeBox_->setCurrentIndex(-1);

    auto* row = new QHBoxLayout;
    row->addWidget(undoButton_);
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("На клик"), this));
    row->addWidget(clickModeBox_);

    connect(undoButton_, &QToolButton::clicked, this, &RasterPage::onUndoClicked);
    connect(clickModeBox_, &QComboBox::currentIndexChanged, this, &RasterPage::onClickModeChanged);
    return row;
}

QWidget* RasterPage::buildToolColumn()
{
    auto* tools = new QWidget(this);
    tools->setFixedWidth(ToolColumnWidth);
    auto* angle = new CaptionedEdit(QStringLiteral("Edit14"), QStringLiteral("Угол поворота"),
                                    QString::number(context_.document().RotationAngle), tools);
    angleEdit_ = angle->edit();
    // Turns from -360 to 360 degrees.
    angleUpDown_ = angle->addCountingUpDown(QStringLiteral("UpDown39"), -360, 360);
    rotateButton_ = commandButton(QStringLiteral("Повернуть"), "SpeedButton30", tools);
    negativeButton_ = commandButton(QStringLiteral("Негатив"), "SpeedButton34", tools);
    inkGroup_ = new InkColourWidget(context_, tools);

    auto* column = new QVBoxLayout(tools);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addWidget(angle);
    column->addWidget(rotateButton_);
    column->addWidget(negativeButton_);
    column->addSpacing(6);
    column->addWidget(inkGroup_);

    connectNumberEdit(angleEdit_, this, &RasterPage::onAngleEdited);
    connect(rotateButton_, &QToolButton::clicked, this, &RasterPage::onRotateClicked);
    connect(negativeButton_, &QToolButton::clicked, this, &RasterPage::onNegativeClicked);
    return tools;
}

void RasterPage::showProgress(const QString& text)
{
    context_.setStatusText(text);
    // The status bar is looked up among the main window's children once and then cached; repaint,
    // unlike update, paints at once while a long command holds the event loop.
    if (statusBar_ == nullptr)
        statusBar_ = context_.mainWindow()->findChild<QStatusBar*>();
    if (statusBar_ != nullptr)
        statusBar_->repaint();
}

void RasterPage::showEvent(QShowEvent* event)
{
    // Refreshed on each showing, since the design can change on other pages while this one is
    // hidden.
    showRasterSource();
    QWidget::showEvent(event);
}

void RasterPage::showRasterSource()
{
    const SealDocument& doc = context_.document();
    // Visible only when a raster exists and the design's stamp has changed since its creation.
    outdatedLabel_->setVisible(doc.RasterCreated && rasterSourceStamp(doc) != createdFrom_);
}

bool RasterPage::readyForOutput(const QString& what)
{
    const SealDocument& doc = context_.document();
    if (!doc.RasterCreated) {
        const int answer = askChoice(QStringLiteral("Создайте печать! Рисунок печати создаёт кнопка «Создать» "
                                                    "на вкладке «Создание и редактирование»."),
                                     {QStringLiteral("Создать сейчас"), QStringLiteral("Отмена")});
        // Only "Создать сейчас" (answer 0) goes on, and then only if the creation succeeds; any
        // other answer returns false.
        return answer == 0 && createRaster();
    }
    // The design is unchanged since the creation, so there is nothing to ask.
    if (rasterSourceStamp(doc) == createdFrom_)
        return true;
    const int answer = askChoice(
        QStringLiteral("Рисунок печати создан до последних изменений: на нём не та печать, что в "
                       "предварительном просмотре.\n\n«Создать заново» создаст его из печати, как она "
                       "есть, и повторит поворот, негатив и заливку; следы износа случайны, их "
                       "придётся нанести снова."),
        {QStringLiteral("Создать заново"), what + QStringLiteral(" как есть"), QStringLiteral("Отмена")});
    // 0 creates again and replays the finishing steps, 1 goes on with the raster as it is, and
    // anything else, closing the box included, cancels.
    switch (answer) {
    case 0:
        return createAgain();
    case 1:
        return true;
    default:
        return false;
    }
}

bool RasterPage::hasUnsavedFinishing() const
{
    // Both are needed: once every step has been undone, UndoCount is 0 and the raster is back as
    // created, so nothing is left unsaved even while the flag is set.
    return finishingUnsaved_ && context_.document().UndoCount > 0;
}

bool RasterPage::checkm()
{
    // True means refuse: the caller stops when there is no raster.
    if (context_.document().RasterCreated)
        return false;
    showMessage(QStringLiteral("Создайте печать!"));
    return true;
}

bool RasterPage::pushUndo()
{
    // makeTempDir tells the user itself when it fails.
    if (!context_.makeTempDir())
        return false; // the user has been told why
    if (const QString error = saveundo(context_.document()); !error.isEmpty()) {
        showErrorBox(error);
        return false;
    }
    // Shown from the first undo state onwards.
    undoButton_->show();
    return true;
}

bool RasterPage::finish(const FinishingStep& change, bool repeatable)
{
    // checkm comes first, so that no undo state is written while there is no raster.
    if (checkm() || !pushUndo())
        return false;
    // A non-repeatable change is recorded as an empty step, so that finishing_ keeps one entry for
    // each undo state.
    finishing_.push_back(repeatable ? change : FinishingStep());
    finishingUnsaved_ = true;
    // Applied only after the push, so that the undo state holds the raster as it was before the
    // change.
    change(context_.document().WorkingRaster);
    rasterView_->showim();
    return true;
}

void RasterPage::onCreateClicked()
{
    // The result is not needed here; every failure has already shown its message.
    createRaster();
}

bool RasterPage::createRaster()
{
    SealDocument& doc = context_.document();
    // A new history: the old undo files go first, the newest first.
    if (const QString error = clearUndo(doc); !error.isEmpty()) {
        showErrorBox(error);
        return false;
    }
    finishing_.clear();
    finishingUnsaved_ = false;
    if (!outlineReady(doc)) {
        showMessage(QStringLiteral("Установите форму!"));
        return false;
    }
    undoButton_->hide();
    // The side comes from the up-down and is written back into the edit, so the edit shows the
    // side actually used.
    const int side = resolutionUpDown_->position();
    resolutionEdit_->setText(QString::number(side));
    // The scroll bars are set for the new side before the render, and the picture is drawn after
    // it.
    rasterView_->startView(side);
    renderWorkingRaster(doc, side, this);
    // Stamped after the render, so the label and readyForOutput compare against the design this
    // raster came from.
    createdFrom_ = rasterSourceStamp(doc);
    rasterView_->showim();
    showRasterSource();
    return true;
}

bool RasterPage::createAgain()
{
    // The steps are moved out first, because createRaster clears finishing_. Each replay through
    // finish pushes its own undo state and records the step again, so finishing_ is rebuilt; empty
    // chance steps are skipped, and the first refused step ends the replay.
    const std::vector<FinishingStep> steps = std::move(finishing_);
    if (!createRaster())
        return false;
    for (const FinishingStep& step : steps)
        if (step && !finish(step))
            return false;
    return true;
}

void RasterPage::onResolutionEdited()
{
    // The document takes the value only when takeTypedPosition returns true.
    if (resolutionUpDown_->takeTypedPosition())
        context_.document().RasterResolutionPx = resolutionUpDown_->position();
}

void RasterPage::onUndoClicked()
{
    SealDocument& doc = context_.document();
    if (const QString error = undo(doc); !error.isEmpty()) {
        showErrorBox(error);
        return;
    }
    // Also when the stack was empty already: a creation that stopped at the
    // outline check has cleared it behind the button's back.
    if (doc.UndoCount == 0)
        undoButton_->hide();
    // Drops the step that matches the undone state; the guard keeps an undo with no recorded step
    // from popping an empty vector.
    if (!finishing_.empty())
        finishing_.pop_back();
    rasterView_->showim();
}

WearRun RasterPage::wearRun(bool blur) const
{
    const SealDocument& doc = context_.document();
    // Each run takes the document's current stroke count and tolerance.
    return {blur, doc.StrokeCount, doc.Tolerance};
}

void RasterPage::correction(QPoint focus, bool blur)
{
    SealDocument& doc = context_.document();
    if (checkm())
        return;
    // While auto correction runs, runAutoCorrection has already pushed one undo state and recorded
    // one step for both runs, so neither run pushes its own.
    if (!doc.AutoCorrecting) {
        if (!pushUndo())
            return;
        finishing_.emplace_back(); // strokes fall by chance: not repeated
        finishingUnsaved_ = true;
    }
    wearStrokes(doc.WorkingRaster, focus, wearRun(blur), doc.InkColour, programRandom(), this);
    rasterView_->showim();
}

void RasterPage::runAutoCorrection()
{
    SealDocument& doc = context_.document();
    if (checkm())
        return;
    // The foci are drawn before the push, so a failed push leaves the raster and the history as
    // they were.
    const AutoFoci foci = autoCorrectionFoci(doc.WorkingRaster.size(), programRandom());
    if (!pushUndo())
        return;
    finishing_.emplace_back();
    finishingUnsaved_ = true;
    // The flag brackets the blur run and the inaccuracy run, so that together they make one
    // undoable step.
    doc.AutoCorrecting = true;
    correction(foci.blur, true);
    correction(foci.inaccuracy, false);
    doc.AutoCorrecting = false;
}

void RasterPage::onAngleEdited()
{
    if (angleUpDown_->takeTypedPosition())
        context_.document().RotationAngle = angleUpDown_->position();
}

void RasterPage::onRotateClicked()
{
    const int degrees = angleUpDown_->position();
    // The position is written back so the edit shows the angle actually used.
    angleEdit_->setText(QString::number(degrees));
    // Repeatable, with the angle captured now, so createAgain turns by the same number of degrees.
    finish([this, degrees](QImage& raster) { rotateRaster(raster, rimage_, degrees, this); });
}

void RasterPage::onNegativeClicked()
{
    finish([this](QImage& raster) { negative(raster, this); });
}

void RasterPage::onClickModeChanged()
{
    // The placeholder's index -1 is stored as NoClick.
    context_.document().ClickMode = std::max(clickModeBox_->currentIndex(), int(NoClick));
}

void RasterPage::onRasterPressed(QPoint view, bool plainLeft)
{
    // Each press starts a new path; only a plain left press in correction mode adds its point.
    path_->clear();
    if (context_.document().ClickMode == CorrectionClick && plainLeft)
        addPathPoint(view);
}

void RasterPage::onRasterMoved(QPoint view, bool plainLeft)
{
    if (context_.document().ClickMode == CorrectionClick && plainLeft)
        addPathPoint(view);
}

void RasterPage::addPathPoint(QPoint view)
{
    // Without a shown picture there is no mapping from the view to the raster.
    if (!rasterView_->pictureShown())
        return; // a path goes on only while the user can see it
    path_->add(rasterView_->rasterPoint(view));
    // The red mark lasts until the next showim, which the strokes trigger on release.
    rasterView_->markRed(view);
}

void RasterPage::onRasterReleased(QPoint view)
{
    SealDocument& doc = context_.document();
    switch (doc.ClickMode) {
    case FillClick: {
        // The seed is mapped with the zoom and scroll positions as they stand at release.
        const QPoint seed = rasterView_->rasterPoint(view);
        // The ink colour is read when the step runs, so a replay by createAgain fills with the
        // colour current at that time.
        finish([&doc, seed](QImage& raster) { floodFill(raster, seed, toQRgb(doc.InkColour)); });
        break;
    }
    case CorrectionClick:
        // A press that added no point (another button, a modifier) leaves
        // nothing to aim at: no strokes and no undo state.
        if (path_->count() > 0)
            finish(
                [&](QImage& raster) {
                    pathStrokes(raster, *path_, wearRun(doc.WearBlur), doc.InkColour, programRandom(), this);
                },
                false);
        // Cleared in every case, so the next path starts empty even when no strokes were made.
        path_->clear();
        break;
    default:
        break;
    }
}

} // namespace tesmo
