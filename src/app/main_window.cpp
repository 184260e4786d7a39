/*
 * Builds the designer's main window and connects it to the rest of the program. The constructor
 * lays out the menu, a toolbar row, five tabbed pages and the status bar, then runs FormCreate and
 * startDesign, and finally starts the recovery timer. Each refresh cycle's renderDue first redraws
 * the preview and then lets the undo history take the settled state. The preview and about windows
 * are attached after construction and are null until then. Closing asks putAsideChanges first,
 * then removes the temporary files and folder and quits.
 */
#include "main_window.h"

#include "check_window.h"
#include "demo_driver.h"
#include "document/temp_files.h"
#include "pages/centre/centre_page.h"
#include "pages/centre/centre_text_widget.h"
#include "pages/line_settings/line_settings_page.h"
#include "pages/lines/lines_page.h"
#include "pages/outline/frame_group_widget.h"
#include "pages/outline/outline_page.h"
#include "pages/outline/shape_group_widget.h"
#include "pages/raster/print_dialog.h"
#include "pages/raster/raster_page.h"
#include "picture_save_dialog.h"
#include "preview_window.h"
#include "private_temp_dir.h"
#include "render/renderer.h"
#include "ui/focus_guard.h"
#include "ui/message_boxes.h"
#include "ui/rich_text_editor_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace tesmo {

namespace {

// The fixed client area in pixels. The window's height adds the menu bar's hint, so a 20-pixel
// menu bar gives a 504 by 428 window.
constexpr int ClientWidth = 504;
constexpr int ClientHeight = 408;
// How often a design with unsaved changes is kept for recovery after a crash.
constexpr std::chrono::seconds RecoveryInterval{30};

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    // The window's controls were laid out for a small 8-point face.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    // The flags give no maximize button, and setFixedSize below keeps the window from being
    // resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildMenu();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The 32-pixel-high row fits the 25-pixel buttons inside their 3-pixel margins, since 3 + 25 +
    // 3 = 31.
    auto* panel6 = new QWidget(central);
    panel6->setObjectName(QStringLiteral("Panel6"));
    panel6->setFixedSize(ClientWidth, 32);
    buildToolBar(panel6);
    column->addWidget(panel6);

    tabs_ = new QTabWidget(central);
    tabs_->setObjectName(QStringLiteral("TabbedNotebook1"));
    // The toolbar row and the tabs together take 32 + 357 = 389 of ClientHeight, which leaves 19
    // pixels below them for the stretch and the status bar.
    tabs_->setFixedSize(505, 357);
    // Each page is built with the window itself, before the tabs take it. The order of addTab sets
    // the tab indices 0 to 4.
    linesPage_ = new LinesPage(*this);
    lineSettingsPage_ = new LineSettingsPage(*this);
    centrePage_ = new CentrePage(*this);
    outlinePage_ = new OutlinePage(*this);
    rasterPage_ = new RasterPage(*this);
    tabs_->addTab(linesPage_, QStringLiteral("Строки"));
    tabs_->addTab(lineSettingsPage_, QStringLiteral("Параметры строк"));
    tabs_->addTab(centrePage_, QStringLiteral("Центр"));
    tabs_->addTab(outlinePage_, QStringLiteral("Форма"));
    tabs_->addTab(rasterPage_, QStringLiteral("Создание и редактирование"));
    connect(tabs_, &QTabWidget::currentChanged, this, &TForm1::onTabsChanged);
    // The side options of the frame and of the underlines follow the kind
    // of outline.
    const ShapeGroupWidget* shape = outlinePage_->shapeGroup();
    // These connections exist before FormCreate runs, so an outlineKindShown emitted during
    // start-up already reaches the frame group and the line settings page.
    connect(shape, &ShapeGroupWidget::outlineKindShown, outlinePage_->frameGroup(),
            &FrameGroupWidget::arrangeSideOptions);
    connect(shape, &ShapeGroupWidget::outlineKindShown, lineSettingsPage_,
            &LineSettingsPage::arrangeSideOptions);
    column->addWidget(tabs_);
    column->addStretch();
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);

    vers_ = new QLabel(this);
    vers_->setObjectName(QStringLiteral("vers"));
    vers_->hide();

    // The slots run in the order they were connected: the preview is drawn first, and only then
    // does onDesignSettled record the state as an undo step.
    connect(&refresh_, &RefreshCycle::renderDue, this, &TForm1::Timer2Render);
    connect(&refresh_, &RefreshCycle::renderDue, this, &TForm1::onDesignSettled);
    // The editors are listed in the order upper, lower, centre, which the demonstration file
    // numbers 1 to 3. The driver must exist before the first show, because showEvent calls its
    // FormShow.
    demo_ = new DemoDriver(
        *this, {linesPage_->upperEditor(), linesPage_->lowerEditor(), centrePage_->text()->editor()}, this);

    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    keepFocusOutOfNextControl(this);
    // This lets dragEnterEvent and dropEvent accept a single local *.t80 file.
    setAcceptDrops(true);
    // FormCreate needs the pages built above, and it stores startUpDesign_. Only after that does
    // startDesign run, with an empty path.
    FormCreate();
    startDesign(QString());
    // The timer starts last, once the design exists, and calls keepForRecovery every 30 seconds.
    recoveryTimer_.setObjectName(QStringLiteral("recoveryTimer"));
    recoveryTimer_.setInterval(RecoveryInterval);
    connect(&recoveryTimer_, &QTimer::timeout, this, &TForm1::keepForRecovery);
    recoveryTimer_.start();
}

// Without this, the pages would be deleted by QWidget's destructor, which runs only after doc_ and
// the other members are already gone.
TForm1::~TForm1()
{
    // The pages' editors view the document's texts: they go before the document does.
    delete takeCentralWidget();
}

void TForm1::buildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
    // Each action gets an object name, so it can be found with findChild.
    auto addItem = [](QMenu* menu, const char* name, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QAction* create = addItem(file, "N5", QStringLiteral("Создать новую печать"));
    create->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(create, &QAction::triggered, this, &TForm1::onNewDesignClicked);
    QAction* fromTemplate = addItem(file, "newFromTemplateAction", QStringLiteral("Создать по шаблону…"));
    connect(fromTemplate, &QAction::triggered, this, &TForm1::onNewFromTemplateClicked);
    // "Сохранить параметры" and "Сохранить как…" both run onSaveDesignClicked. Only "Сохранить"
    // runs onSaveClicked.
    QAction* save = addItem(file, "N1", QStringLiteral("Сохранить параметры"));
    connect(save, &QAction::triggered, this, &TForm1::onSaveDesignClicked);
    QAction* open = addItem(file, "N3", QStringLiteral("Открыть параметры"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, &TForm1::onOpenDesignClicked);
    QAction* saveToItsFile = addItem(file, "saveDesignAction", QStringLiteral("Сохранить"));
    saveToItsFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(saveToItsFile, &QAction::triggered, this, &TForm1::onSaveClicked);
    QAction* saveAs = addItem(file, "saveDesignAsAction", QStringLiteral("Сохранить как…"));
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAs, &QAction::triggered, this, &TForm1::onSaveDesignClicked);
    recentFilesMenu_ = file->addMenu(QStringLiteral("Последние файлы"));
    recentFilesMenu_->setObjectName(QStringLiteral("recentFilesMenu"));
    // The submenu is filled as soon as it exists. It is disabled while the list of recent files is
    // empty.
    showRecentFiles();
    QAction* savePicture = addItem(file, "N2", QStringLiteral("Сохранить рисунок печати"));
    connect(savePicture, &QAction::triggered, this,
            [this] { onSavePictureClicked(); });
    QAction* print = addItem(file, "printAction", QStringLiteral("Распечатать"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this, [this] { onPrintClicked(); });
    QAction* check = addItem(file, "checkAction", QStringLiteral("Проверить для изготовления"));
    connect(check, &QAction::triggered, this, [this] { openCheckWindow(doc_, this); });
    QAction* exit = addItem(file, "N6", QStringLiteral("Выход"));
    connect(exit, &QAction::triggered, this, &TForm1::onExitClicked);
    // Adding the edit menu here, after "Файл" and before "О программе", puts "Правка" between them
    // in the menu bar.
    buildEditMenu();
    QAction* about = menuBar()->addAction(QStringLiteral("О программе"));
    about->setObjectName(QStringLiteral("N4"));
    connect(about, &QAction::triggered, this, &TForm1::onAboutClicked);
}

void TForm1::buildToolBar(QWidget* panel)
{
    struct ToolBarItem {
        const char* name;
        const char* hint;
        QStyle::StandardPixmap icon;
        std::function<void()> command;
        // Only the preview's entry sets this, so previewButton_ is that button alone.
        bool staysDown = false; // the preview's button, down while the preview shows
    };
    const ToolBarItem buttons[] = {
        {"SpeedButton41", "Создать новую печать", QStyle::SP_FileIcon, [this] { onNewDesignClicked(); }},
        {"SpeedButton39", "Открыть параметры печати", QStyle::SP_DialogOpenButton,
         [this] { onOpenDesignClicked(); }},
        {"SpeedButton36", "Сохранить параметры печати", QStyle::SP_DialogSaveButton,
         [this] { onSaveDesignClicked(); }},
        {"SpeedButton37", "Сохранить рисунок печати", QStyle::SP_DriveFDIcon,
         [this] { onSavePictureClicked(); }},
        {"SpeedButton38", "Распечатать", QStyle::SP_ComputerIcon,
         [this] { onPrintClicked(); }},
        {"SpeedButton35", "Предварительный просмотр", QStyle::SP_FileDialogContentsView,
         [this] { onPreviewClicked(); }, true},
        {"checkButton", "Проверить для изготовления", QStyle::SP_DialogApplyButton,
         [this] { openCheckWindow(doc_, this); }},
        // Last, so that the buttons before it stay where recorded demonstrations click them.
        {"newFromTemplateButton", "Создать по шаблону…", QStyle::SP_FileDialogNewFolder,
         [this] { onNewFromTemplateClicked(); }},
    };
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(2);
    for (const ToolBarItem& item : buttons) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(item.name));
        button->setToolTip(QString::fromUtf8(item.hint));
        button->setIcon(style()->standardIcon(item.icon));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus); // a flat button leaves the focus where the user typed
        button->setFixedSize(25, 25);
        row->addWidget(button);
        // Each button holds its own copy of the entry's command.
        connect(button, &QToolButton::clicked, this, item.command);
        if (item.staysDown) {
            button->setCheckable(true);
            previewButton_ = button;
        }
    }
    // The stretch keeps the buttons packed to the left at their recorded positions.
    row->addStretch();
}

// The preview draws through renderPreview. When the user closes the preview, its button is
// unchecked again.
void TForm1::attachWindows(TForm2* preview, TForm3* about)
{
    preview_ = preview;
    about_ = about;
    preview_->setRenderer([this] { renderPreview(); });
    connect(preview_, &TForm2::closedByUser, this, [this] { previewButton_->setChecked(false); });
}

// This is a null image until the raster has been created, so the save and print paths get nothing
// from a blank page.
QImage TForm1::workingRaster() const
{
    return doc_.RasterCreated ? doc_.WorkingRaster : QImage();
}

// Returns false when the raster page is not ready or the save fails or is cancelled. rasterSaved
// is called only after a successful save.
bool TForm1::onSavePictureClicked()
{
    if (!rasterPage_->readyForOutput(QStringLiteral("Сохранить"))
        || !saveSealPicture(this, doc_, workingRaster(), this))
        return false;
    rasterPage_->rasterSaved();
    return true;
}

void TForm1::onPrintClicked()
{
    if (rasterPage_->readyForOutput(QStringLiteral("Печатать")))
        printSeal(this, doc_, workingRaster(), designPath_);
}

void TForm1::setStatusText(const QString& text)
{
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
}

// Runs the change handler of each editor in turn: upper, lower, then centre.
void TForm1::runEditorChangeHandlers()
{
    linesPage_->upperEditor()->contentChanged();
    linesPage_->lowerEditor()->contentChanged();
    centrePage_->text()->editor()->contentChanged();
}

// The folder is made once and kept after that. doc_.TempDir gets its absolute path with a trailing
// slash, for example "/tmp/x" becomes "/tmp/x/".
bool TForm1::makeTempDir()
{
    // Tried again at each need while it fails: the user may free the folder.
    if (!tempDir_) {
        tempDir_ = makePrivateTempDir();
        if (tempDir_)
            doc_.TempDir = QDir(tempDir_->path()).absolutePath() + QLatin1Char('/');
    }
    return tempDir_ != nullptr;
}

QString TForm1::versionText() const
{
    return vers_->text();
}

QString TForm1::statusText() const
{
    return statusBar()->currentMessage();
}

// Does nothing until attachWindows has run. The window is repainted only when the render reports
// Drawn.
void TForm1::renderPreview()
{
    if (preview_ == nullptr)
        return;
    RenderOptions options;
    options.targetVisible = preview_->isVisible();
    options.progress = this;
    if (preview(doc_, preview_->picture(), options).result == RenderResult::Drawn)
        preview_->update();
}

// The refresh cycle's render reaches the preview only while the preview is switched on.
void TForm1::Timer2Render()
{
    if (doc_.PreviewShown)
        renderPreview();
}

// By the time this runs, the click has already toggled the checkable button. Without an outline
// the toggle is undone: unchecked, clicked to checked, then back to unchecked.
void TForm1::onPreviewClicked()
{
    if (!outlineReady(doc_)) {
        previewButton_->setChecked(!previewButton_->isChecked());
        showMessage(QStringLiteral("Установите форму!"));
        return;
    }
    doc_.PreviewShown = previewButton_->isChecked();
    showDesignTitle(); // the design file keeps whether the preview shows
    if (preview_ == nullptr)
        return;
    if (doc_.PreviewShown) {
        preview_->showBeside(*this);
        renderPreview();
    } else {
        preview_->hide();
    }
}

void TForm1::onTabsChanged()
{
    setStatusText(QString());
}

void TForm1::onAboutClicked()
{
    if (about_ != nullptr)
        about_->showOver(*this);
}

void TForm1::onExitClicked()
{
    close();
}

// Whenever the main window becomes active again, the about window is hidden.
void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && about_ != nullptr)
        about_->hide();
    QMainWindow::changeEvent(event);
}

// The formShown_ guard limits this to the first show. value(1) gives an empty string when there is
// no argument.
void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // FormShow: the demonstration reads the command line once, at the first show.
    if (!formShown_) {
        formShown_ = true;
        demo_->FormShow(QCoreApplication::arguments().value(1));
    }
}

// If putAsideChanges refuses, the close is ignored and the window stays open. Otherwise the event
// loop is quit directly, even while the preview or about window is still shown.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (!putAsideChanges()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    QApplication::quit();
}

// Removes the document's temporary files and discards the recovery copy. The private folder is
// removed only if it was ever made.
void TForm1::FormClose()
{
    removeTemporaryFiles(doc_);
    recovery_.discard();
    letRestoredFileGo();
    if (tempDir_)
        tempDir_->remove();
}

} // namespace tesmo
