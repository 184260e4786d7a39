#include "message_boxes.h"

#include "version.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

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

SaveChangesAnswerer& currentAnswerer()
{
    static SaveChangesAnswerer answerer;
    return answerer;
}

YesNoAnswerer& currentYesNoAnswerer()
{
    static YesNoAnswerer answerer;
    return answerer;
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
    return std::exchange(currentSink(), std::move(sink));
}

SaveChoice askSaveChanges(const QString& designName)
{
    const QString question = QStringLiteral("Сохранить изменения в «%1»?").arg(designName);
    if (currentAnswerer())
        return currentAnswerer()(question);
    QMessageBox box(QMessageBox::Question, applicationTitle(), question, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    if (box.clickedButton() == discard)
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

SaveChangesAnswerer setSaveChangesAnswerer(SaveChangesAnswerer answerer)
{
    return std::exchange(currentAnswerer(), std::move(answerer));
}

bool askYesNo(const QString& question)
{
    if (currentYesNoAnswerer())
        return currentYesNoAnswerer()(question);
    QMessageBox box(QMessageBox::Question, applicationTitle(), question, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

YesNoAnswerer setYesNoAnswerer(YesNoAnswerer answerer)
{
    return std::exchange(currentYesNoAnswerer(), std::move(answerer));
}

} // namespace tesmo
