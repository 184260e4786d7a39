#pragma once

#include "canvas/progress.h"
#include "design_history.h"
#include "document/seal_document.h"
#include "files/parameter_staging.h"
#include "private_temp_dir.h"
#include "recovery_folder.h"
#include "refresh_cycle.h"
#include "ui/designer_context.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>
#include <optional>
#include <variant>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;

namespace tesmo {

class DemoDriver;
class TForm2;
class TForm3;
class LinesPage;
class LineSettingsPage;
class CentrePage;
class OutlinePage;
class RasterPage;

// The main window: tool bar, menu, the five pages, the status bar and the
// refresh cycle. It owns the one SealDocument of the run.
class TForm1 : public QMainWindow, public DesignerContext, public ProgressSink {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The windows created after the main window, in the order of start-up.
    void attachWindows(TForm2* preview, TForm3* about);

    // DesignerContext
    SealDocument& document() override { return doc_; }
    void showr() override; // also offers "Отменить" at once, before the refresh
    void setStatusText(const QString& text) override;
    QWidget* mainWindow() override { return this; }
    void runEditorChangeHandlers() override;
    bool makeTempDir() override;
    QString designPath() const override { return designPath_; }

    // ProgressSink: render progress goes to the status bar.
    void showProgress(const QString& text) override { setStatusText(text); }

    QString statusText() const;
    QString versionText() const; // the hidden label "vers", which the about window shows
    RefreshCycle& refreshCycle() { return refresh_; }
    TForm2* previewWindow() const { return preview_; }
    DemoDriver& demoDriver() { return *demo_; }

    // Replaces the design by a parameter file; a file that cannot be read
    // changes nothing and shows the error box.
    bool openParameters(const QString& path);
    // Once the event loop runs, offers the designs that designers which are
    // gone left unsaved, then opens the design named on the command line
    // (empty: none), through the save question when one was restored. Their
    // boxes then run inside the loop, where a termination signal still ends
    // the program.
    void startUpLater(const QString& namedDesign);

    // Crash recovery (crash_recovery.cpp). Keeps the design in this
    // designer's recovery file while it has unsaved changes, and removes the
    // file once it has none; runs every 30 seconds, and when the designer is
    // ended by a signal.
    void keepForRecovery();
    // Offers the designs that designers which are gone left unsaved, newest
    // first, until one is restored; a damaged file is reported and set aside.
    void offerRecovery();

public slots:
    void onPreviewClicked();    // SpeedButton35's click handler
    void onSaveDesignClicked(); // "Сохранить параметры"
    void onOpenDesignClicked(); // "Открыть параметры"
    void onNewDesignClicked();  // "Создать новую печать"
    void onSaveClicked();       // "Сохранить": to the design's own file, without a dialog
    void onUndoClicked();       // "Отменить"
    void onRedoClicked();       // "Повторить"
    void onTabsChanged();       // TabbedNotebook1's change handler
    void onAboutClicked();      // N4's click handler
    void onExitClicked();       // N6's click handler
    void Timer2Render();
    // "Создать по шаблону…": an unsaved design made from a template.
    void onNewFromTemplateClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override; // a dropped design file opens
    void dropEvent(QDropEvent* event) override;

private:
    void buildToolBar(QWidget* panel);
    void buildMenu();
    void FormCreate();
    void FormClose();
    void renderPreview();
    // Applies a staged parameter file, or shows why it cannot be.
    bool applyStaged(std::variant<StagedParameters, QString> staged);
    // Every control shows the document's values, without running handlers.
    void showDesignInControls();
    QImage workingRaster() const;
    bool onSavePictureClicked(); // "Сохранить рисунок печати", after the raster page's questions
    void onPrintClicked();       // "Распечатать", the same

    // The design's file, its changes, its undo steps and the quick ways to a
    // design (unsaved_changes.cpp, design_undo.cpp, design_file_commands.cpp).
    DesignSnapshot designSnapshot() const;
    void onDesignSettled();                // the refresh cycle's render: a burst of changes has ended
    void startDesign(const QString& path); // opened or made new: unchanged, nothing to undo
    bool hasUnsavedChanges() const;
    bool putAsideChanges();                // asks about unsaved changes; false when the user cancels
    bool putAsideRasterWork();             // asks about finishing work not saved as a picture
    bool saveDesignToItsFile();            // a new design asks for a name
    bool saveDesignAs();                   // asks for a name; false when cancelled or not saved
    bool saveDesign(const QString& path);
    void showDesignTitle();
    // What the title and the question about unsaved changes call the design.
    QString designName() const;
    void buildEditMenu();
    void restoreDesign(const DesignSnapshot& state);
    void showUndoSteps();
    void showRecentFiles(); // fills "Последние файлы"
    void onRecentFileChosen(const QString& path);
    void letRestoredFileGo(); // removes the file a restored design came from

    SealDocument doc_;
    RefreshCycle refresh_;
    std::unique_ptr<PrivateTempDir> tempDir_; // null until first needed, or when none could be made
    QByteArray startUpDesign_; // the parameter file of the start-up design, for "Создать новую печать"
    QString designPath_;         // the design's file; empty for a new design
    QString templateName_;       // the template a new design was made from, if any
    QByteArray savedParameters_; // the parameter file as last opened or saved
    DesignHistory history_;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QMenu* recentFilesMenu_ = nullptr;
    RecoveryFile recovery_{recoveryFolder()};
    QTimer recoveryTimer_;
    DesignSnapshot keptForRecovery_; // what the recovery file holds
    // The file a restored design came from, until its state is on disk again
    // (this designer's copy written, or the design saved or put aside).
    std::optional<LeftRecovery> restoredFrom_;

    QLabel* vers_ = nullptr;
    LinesPage* linesPage_ = nullptr;
    LineSettingsPage* lineSettingsPage_ = nullptr;
    CentrePage* centrePage_ = nullptr;
    OutlinePage* outlinePage_ = nullptr;
    RasterPage* rasterPage_ = nullptr;
    TForm2* preview_ = nullptr;
    TForm3* about_ = nullptr;
    DemoDriver* demo_ = nullptr;
    bool formShown_ = false;
    QTabWidget* tabs_ = nullptr;
    QToolButton* previewButton_ = nullptr;
};

} // namespace tesmo
