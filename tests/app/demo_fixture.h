#pragma once

#include "app/demo_driver.h"
#include "app/main_window.h"
#include "app/preview_window.h"
#include "demo/demo_bytes.h"
#include "qstring_printer.h"
#include "ui/message_boxes.h"
#include "ui/rich_text_editor_widget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace tesmo {

// The designer's windows built offscreen in a fresh current directory,
// with message boxes caught. Ticks are injected: the tests never run the
// event loop, so the real timers never fire; posted clicks are delivered
// with deliverPostedEvents().
class DemoTest : public ::testing::Test {
protected:
    DemoTest()
    {
        QDir::setCurrent(dir.path());
        previousSink_ = setMessageSink([this](MessageKind, const QString& text) { messages << text; });
        form = std::make_unique<TForm1>();
        form->attachWindows(new TForm2(form.get()), new TForm3(QStringLiteral("0.81"), form.get()));
        form->show();
    }
    ~DemoTest() override
    {
        form.reset();
        setMessageSink(previousSink_);
        QDir::setCurrent(previousDir_);
    }

    DemoDriver& demo() { return form->demoDriver(); }
    const DemoState& state() { return demo().state(); }
    void tick() { demo().Timer3Timer(); }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            tick();
    }
    static void deliverPostedEvents() { QCoreApplication::sendPostedEvents(); }

    RichTextEditorWidget* editor(const char* name)
    {
        return form->findChild<RichTextEditorWidget*>(QLatin1String(name));
    }
    QString text(const char* editorName) { return editor(editorName)->toPlainText(); }

    QByteArray demoFileContent() const
    {
        QFile file(dir.filePath(QStringLiteral("demo")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void startPlayback(const QByteArray& content)
    {
        QFile file(dir.filePath(QStringLiteral("demo")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        demo().FormShow(QStringLiteral("demo"));
        ASSERT_TRUE(demo().timer3Active());
    }

    QTemporaryDir dir; // before the form: it outlives it
    QStringList messages;
    std::unique_ptr<TForm1> form;

private:
    QString previousDir_ = QDir::currentPath();
    MessageSink previousSink_;
};

} // namespace tesmo
