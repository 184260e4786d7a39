#pragma once

#include "app/main_window.h"
#include "qstring_printer.h"
#include "ui/message_boxes.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tesmo {

// The main window, built offscreen as at start-up, with message boxes
// caught instead of shown.
class DesignerTest : public ::testing::Test {
protected:
    DesignerTest()
    {
        previousSink_ = setMessageSink([this](MessageKind, const QString& text) { errors << text; });
    }
    ~DesignerTest() override { setMessageSink(previousSink_); }

    template <typename T> T* find(const char* name)
    {
        T* widget = form.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    SealDocument& doc() { return form.document(); }

    TForm1 form;
    QStringList errors;

private:
    MessageSink previousSink_;
};

} // namespace tesmo
