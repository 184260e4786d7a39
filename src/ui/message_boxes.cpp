#include "message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace tesmo {

namespace {

MessageSink& currentSink()
{
    static MessageSink sink;
    return sink;
}

void deliver(MessageKind kind, const QString& text)
{
    if (currentSink()) {
        currentSink()(kind, text);
        return;
    }
    QWidget* parent = QApplication::activeWindow();
    if (kind == MessageKind::Error)
        QMessageBox::critical(parent, QApplication::applicationName(), text);
    else
        QMessageBox::information(parent, QApplication::applicationName(), text);
}

} // namespace

void showMessage(const QString& text)
{
    deliver(MessageKind::Information, text);
}

void showErrorBox(const QString& text)
{
    deliver(MessageKind::Error, text);
}

MessageSink setMessageSink(MessageSink sink)
{
    MessageSink previous = currentSink();
    currentSink() = std::move(sink);
    return previous;
}

} // namespace tesmo
