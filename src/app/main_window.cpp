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

namespace tesmo {

namespace {

constexpr int ClientWidth = 504;
constexpr int ClientHeight = 408;

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    // The window's controls were laid out for a small 8-point face.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    setWindowTitle(applicationTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildMenu();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* panel6 = new QWidget(central);
    panel6->setObjectName(QStringLiteral("Panel6"));
    panel6->setFixedSize(ClientWidth, 32);
    buildToolBar(panel6);
    column->addWidget(panel6);

    TabbedNotebook1 = new QTabWidget(central);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    TabbedNotebook1->setFixedSize(505, 357);
    linesPage_ = new LinesPage(*this);
    lineSettingsPage_ = new LineSettingsPage(*this);
    centrePage_ = new CentrePage(*this);
    outlinePage_ = new OutlinePage(*this);
    rasterPage_ = new RasterPage(*this);
    TabbedNotebook1->addTab(linesPage_, QStringLiteral("Строки"));
    TabbedNotebook1->addTab(lineSettingsPage_, QStringLiteral("Параметры строк"));
    TabbedNotebook1->addTab(centrePage_, QStringLiteral("Центр"));
    TabbedNotebook1->addTab(outlinePage_, QStringLiteral("Форма"));
    TabbedNotebook1->addTab(rasterPage_, QStringLiteral("Создание и редактирование"));
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TForm1::TabbedNotebook1Change);
    const FrameGroupWidget* frame = outlinePage_->frameGroup();
    outlinePage_->shapeGroup()->setSideOptionBoxes(
        {frame->CheckBox2, frame->CheckBox7, lineSettingsPage_->CheckBox6, lineSettingsPage_->CheckBox8,
         lineSettingsPage_->CheckBox9});
    column->addWidget(TabbedNotebook1);
    column->addStretch();
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);

    vers_ = new QLabel(this);
    vers_->setObjectName(QStringLiteral("vers"));
    vers_->hide();

    connect(&refresh_, &RefreshCycle::renderDue, this, &TForm1::Timer2Render);
    demo_ = new DemoDriver(
        *this, {linesPage_->upperEditor(), linesPage_->lowerEditor(), centrePage_->text()->editor()}, this);

    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    keepFocusOutOfNextControl(this);
    FormCreate();
}

TForm1::~TForm1()
{
    // The pages' editors view the document's texts: they go before the document does.
    delete takeCentralWidget();
}

void TForm1::buildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    auto addItem = [](QMenu* menu, const char* name, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QAction* create = addItem(file, "N5", QStringLiteral("Создать новую печать"));
    connect(create, &QAction::triggered, this, &TForm1::SpeedButton41Click);
    QAction* save = addItem(file, "N1", QStringLiteral("Сохранить параметры"));
    connect(save, &QAction::triggered, this, &TForm1::N1Click);
    QAction* open = addItem(file, "N3", QStringLiteral("Открыть параметры"));
    connect(open, &QAction::triggered, this, &TForm1::N3Click);
    QAction* savePicture = addItem(file, "N2", QStringLiteral("Сохранить рисунок печати"));
    connect(savePicture, &QAction::triggered, this, [this] { saveSealPicture(this, doc_, workingRaster()); });
    QAction* check = addItem(file, "checkAction", QStringLiteral("Проверить для изготовления"));
    connect(check, &QAction::triggered, this, [this] { openCheckWindow(doc_, this); });
    QAction* exit = addItem(file, "N6", QStringLiteral("Выход"));
    connect(exit, &QAction::triggered, this, &TForm1::N6Click);
    QAction* about = menuBar()->addAction(QStringLiteral("О программе"));
    about->setObjectName(QStringLiteral("N4"));
    connect(about, &QAction::triggered, this, &TForm1::N4Click);
}

void TForm1::buildToolBar(QWidget* panel)
{
    struct ButtonSpec {
        const char* name;
        const char* hint;
        QStyle::StandardPixmap icon;
    };
    const ButtonSpec buttons[] = {
        {"SpeedButton41", "Создать новую печать", QStyle::SP_FileIcon},
        {"SpeedButton39", "Открыть параметры печати", QStyle::SP_DialogOpenButton},
        {"SpeedButton36", "Сохранить параметры печати", QStyle::SP_DialogSaveButton},
        {"SpeedButton37", "Сохранить рисунок печати", QStyle::SP_DriveFDIcon},
        {"SpeedButton38", "Распечатать", QStyle::SP_ComputerIcon},
        {"SpeedButton35", "Предварительный просмотр", QStyle::SP_FileDialogContentsView},
        {"checkButton", "Проверить для изготовления", QStyle::SP_DialogApplyButton},
    };
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(2);
    for (const ButtonSpec& spec : buttons) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setToolTip(QString::fromUtf8(spec.hint));
        button->setIcon(style()->standardIcon(spec.icon));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus); // a flat button leaves the focus where the user typed
        button->setFixedSize(25, 25);
        row->addWidget(button);
        if (button->objectName() == QLatin1String("SpeedButton35")) {
            SpeedButton35 = button;
            button->setCheckable(true);
            connect(button, &QToolButton::clicked, this, &TForm1::SpeedButton35Click);
        } else if (button->objectName() == QLatin1String("SpeedButton41")) {
            connect(button, &QToolButton::clicked, this, &TForm1::SpeedButton41Click);
        } else if (button->objectName() == QLatin1String("SpeedButton39")) {
            connect(button, &QToolButton::clicked, this, &TForm1::N3Click);
        } else if (button->objectName() == QLatin1String("SpeedButton36")) {
            connect(button, &QToolButton::clicked, this, &TForm1::N1Click);
        } else if (button->objectName() == QLatin1String("SpeedButton37")) {
            connect(button, &QToolButton::clicked, this,
                    [this] { saveSealPicture(this, doc_, workingRaster()); });
        } else if (button->objectName() == QLatin1String("SpeedButton38")) {
            connect(button, &QToolButton::clicked, this, [this] { printSeal(this, doc_, workingRaster()); });
        } else if (button->objectName() == QLatin1String("checkButton")) {
            connect(button, &QToolButton::clicked, this, [this] { openCheckWindow(doc_, this); });
        }
    }
    row->addStretch();
}

void TForm1::attachWindows(TForm2* preview, TForm3* about)
{
    preview_ = preview;
    about_ = about;
    preview_->setRenderer([this] { renderPreview(); });
    connect(preview_, &TForm2::closedByUser, this, [this] { SpeedButton35->setChecked(false); });
}

QImage TForm1::workingRaster() const
{
    return doc_.RasterCreated ? doc_.WorkingRaster : QImage();
}

void TForm1::setStatusText(const QString& text)
{
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
}

void TForm1::runEditorChangeHandlers()
{
    linesPage_->upperEditor()->contentChanged();
    linesPage_->lowerEditor()->contentChanged();
    centrePage_->text()->editor()->contentChanged();
}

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

void TForm1::Timer2Render()
{
    if (doc_.PreviewShown)
        renderPreview();
}

void TForm1::SpeedButton35Click()
{
    if (!outlineReady(doc_)) {
        SpeedButton35->setChecked(!SpeedButton35->isChecked());
        showMessage(QStringLiteral("Установите форму!"));
        return;
    }
    doc_.PreviewShown = SpeedButton35->isChecked();
    if (preview_ == nullptr)
        return;
    if (doc_.PreviewShown) {
        preview_->showBeside(*this);
        renderPreview();
    } else {
        preview_->hide();
    }
}

void TForm1::TabbedNotebook1Change()
{
    setStatusText(QString());
}

void TForm1::N4Click()
{
    if (about_ != nullptr)
        about_->showOver(*this);
}

void TForm1::N6Click()
{
    close();
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && about_ != nullptr)
        about_->hide();
    QMainWindow::changeEvent(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // FormShow: the demonstration reads the command line once, at the first show.
    if (!formShown_) {
        formShown_ = true;
        demo_->FormShow(QCoreApplication::arguments().value(1));
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
    QApplication::quit();
}

void TForm1::FormClose()
{
    removeTemporaryFiles(doc_);
    if (tempDir_)
        tempDir_->remove();
}

} // namespace tesmo
