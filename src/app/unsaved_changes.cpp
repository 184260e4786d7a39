// The design's own file and its unsaved changes: the title names the file
// and marks a change; replacing or closing a changed design asks first.
// "Changed" means that the parameter file would differ from the one last
// opened or saved: writing it takes microseconds.

#include "main_window.h"

#include "files/parameter_file.h"
#include "pages/raster/raster_page.h"
#include "recent_files.h"
#include "template_dialogs.h"
#include "ui/message_boxes.h"

#include <QFileInfo>

namespace tesmo {

DesignSnapshot TForm1::designSnapshot() const
{
    return {parameterFileBytes(doc_), doc_.FramePicture};
}

void TForm1::onDesignSettled()
{
    if (history_.record(designSnapshot()))
        showUndoSteps();
    showDesignTitle();
    rasterPage_->showRasterSource();
}

QString TForm1::designName() const
{
    if (!designPath_.isEmpty())
        return QFileInfo(designPath_).fileName();
    return templateName_.isEmpty() ? QStringLiteral("Новая печать")
                                   : QStringLiteral("%1 — новая печать").arg(templateName_);
}

void TForm1::startDesign(const QString& path)
{
    designPath_ = path;
    templateName_.clear();
    if (!path.isEmpty()) {
        rememberRecentFile(path);
        showRecentFiles();
    }
    history_.reset(designSnapshot());
    savedParameters_ = history_.current().parameters;
    showUndoSteps();
    showDesignTitle();
    rasterPage_->showRasterSource();
    keepForRecovery();
}

void TForm1::showDesignTitle()
{
    setWindowTitle(QStringLiteral("%1[*] — %2").arg(designName(), applicationTitle()));
    setWindowModified(hasUnsavedChanges());
}

bool TForm1::hasUnsavedChanges() const
{
    return parameterFileBytes(doc_) != savedParameters_;
}

bool TForm1::putAsideChanges()
{
    if (!putAsideRasterWork())
        return false;
    if (!hasUnsavedChanges())
        return true;
    switch (askSaveChanges(designName())) {
    case SaveChoice::Save:
        return saveDesignToItsFile();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

// Wear falls by chance: finishing work lost with the raster cannot always
// be made again, so it is asked about as the design is.
bool TForm1::putAsideRasterWork()
{
    if (!rasterPage_->hasUnsavedFinishing())
        return true;
    switch (askChoice(QStringLiteral("Рисунок печати доработан (износ, негатив, поворот или заливка), "
                                     "но не сохранён. Сохранить рисунок печати?"),
                      {QStringLiteral("Сохранить"), QStringLiteral("Не сохранять"), QStringLiteral("Отмена")})) {
    case 0:
        return onSavePictureClicked();
    case 1:
        rasterPage_->rasterSaved(); // let go: not asked about again
        return true;
    default:
        return false;
    }
}

bool TForm1::saveDesignToItsFile()
{
    return designPath_.isEmpty() ? saveDesignAs() : saveDesign(designPath_);
}

bool TForm1::saveDesign(const QString& path)
{
    if (QString error; !saveParameterFile(path, doc_, &error)) {
        showErrorBox(error);
        return false;
    }
    designPath_ = path;
    rememberRecentFile(path);
    showRecentFiles();
    savedParameters_ = parameterFileBytes(doc_);
    onDesignSettled(); // what was saved is a step of its own
    keepForRecovery();
    return true;
}

void TForm1::onNewFromTemplateClicked()
{
    if (!putAsideChanges())
        return;
    const std::optional<TemplateDesign> made = askTemplateDesign(this);
    if (!made || !applyStaged(stageParameters(made->parameters)))
        return;
    startDesign(QString());
    templateName_ = made->name;
    savedParameters_.clear(); // made, but not saved
    showDesignTitle();
    keepForRecovery();
}

void TForm1::onSaveClicked()
{
    saveDesignToItsFile();
}

} // namespace tesmo
