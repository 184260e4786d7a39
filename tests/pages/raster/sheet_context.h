#pragma once

// A stand-in for the main window, so that the sheet's widgets can be shown
// and driven on their own, with message boxes caught.

#include "qstring_printer.h"
#include "ui/designer_context.h"
#include "ui/message_boxes.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace tesmo::testing_sheet {

class SheetContext : public DesignerContext {
public:
    SealDocument& document() override { return doc; }
    void showr() override { ++refreshes; }
    void setStatusText(const QString& text) override { statusText = text; }
    QWidget* mainWindow() override { return &window; }
    void runEditorChangeHandlers() override { }
    bool makeTempDir() override { return false; }
    QString designPath() const override { return QString(); }

    SealDocument doc;
    QWidget window;
    int refreshes = 0;
    QString statusText;
};

class SheetWidgetTest : public ::testing::Test {
protected:
    SheetWidgetTest()
    {
        previousSink_ = setMessageSink([this](MessageKind, const QString& text) { messages << text; });
    }
    ~SheetWidgetTest() override { setMessageSink(previousSink_); }

    SheetContext context;
    QStringList messages;

private:
    MessageSink previousSink_;
};

} // namespace tesmo::testing_sheet
