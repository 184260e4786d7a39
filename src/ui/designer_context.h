#pragma once

#include "document/seal_document.h"

#include <QString>

class QWidget;

namespace tesmo {

// What a page of the main window may ask of the window: the one document,
// the refresh request, the status bar, the change handlers of the three
// editors, the private temporary directory, the design's file, and the
// window itself (as the parent of dialogs).
class DesignerContext {
public:
    virtual ~DesignerContext() = default;
    virtual SealDocument& document() = 0;
    virtual void showr() = 0;
    virtual void setStatusText(const QString& text) = 0;
    virtual QWidget* mainWindow() = 0;
    // Runs the change handlers of Editor1, Editor2 and editorc, as a change
    // of their texts would.
    virtual void runEditorChangeHandlers() = 0;
    // Makes the private temporary directory at the first call, so that a run
    // that writes no temporary file leaves none behind; document().TempDir
    // then names it. False, the user told why, when none can be made.
    virtual bool makeTempDir() = 0;
    // The file the design was opened from or saved to; empty for a new design.
    virtual QString designPath() const = 0;
};

} // namespace tesmo
