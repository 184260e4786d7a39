#include "message_boxes.h"

#include "version.h"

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
        QMessageBox::critical(parent, applicationTitle(), text);
    else
        QMessageBox::information(parent, applicationTitle(), text);
}

} // namespace

QString applicationTitle()
{
    return QStringLiteral("Tesmo " TESMO_VERSION);
}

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
