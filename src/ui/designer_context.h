#pragma once

#include "document/seal_document.h"

#include <QString>

class QWidget;

namespace tesmo {

// What a page of the main window may ask of the window: the one document,
// the refresh request, the status bar, and the window itself (as the parent
// of dialogs and to find a control of another page by its name).
class DesignerContext {
public:
    virtual ~DesignerContext() = default;
    virtual SealDocument& document() = 0;
    virtual void showr() = 0;
    virtual void setStatusText(const QString& text) = 0;
    virtual QWidget* mainWindow() = 0;
};

} // namespace tesmo
