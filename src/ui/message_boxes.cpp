/*
 * Routes every message and question through a replaceable hook. Each function first checks a
 * function-local static hook and, when one is set, lets it answer; otherwise it shows a modal
 * QMessageBox over the active window, captioned with applicationTitle. Each setter swaps in a new
 * hook with std::exchange and returns the old one, so a test can install its own and put the
 * previous one back.
 */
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
    // Built on first use and kept for the program's lifetime; while the std::function is empty,
    // boxes are shown.
    static MessageSink sink;
    return sink;
}

void deliver(MessageKind kind, const QString& text)
{
    // A set sink takes the message instead of a box, so nothing blocks.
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

RecoveryAnswerer& currentRecoveryAnswerer()
{
    static RecoveryAnswerer answerer;
    return answerer;
}

ChoiceAnswerer& currentChoiceAnswerer()
{
    static ChoiceAnswerer answerer;
    return answerer;
}

} // namespace

QString applicationTitle()
{
    // TESMO_VERSION is joined to the literal at compile time, so it must expand to a string
    // literal.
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
    // Any button other than save and discard, or none at all, answers Cancel.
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

RecoveryChoice askRestoreDesign(const QString& question)
{
    if (currentRecoveryAnswerer())
        return currentRecoveryAnswerer()(question);
    QMessageBox box(QMessageBox::Question, applicationTitle(), question, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* restore = box.addButton(QStringLiteral("Восстановить"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Позже"), QMessageBox::RejectRole);
    QPushButton* remove
        = box.addButton(QStringLiteral("Удалить сохранённую копию"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.exec();
    if (box.clickedButton() == restore)
        return RecoveryChoice::Restore;
    if (box.clickedButton() == remove)
        return RecoveryChoice::Delete;
    return RecoveryChoice::Later;
}

RecoveryAnswerer setRecoveryAnswerer(RecoveryAnswerer answerer)
{
    return std::exchange(currentRecoveryAnswerer(), std::move(answerer));
}

int askChoice(const QString& question, const QStringList& answers)
{
    if (currentChoiceAnswerer())
        return currentChoiceAnswerer()(question, answers);
    QMessageBox box(QMessageBox::Question, applicationTitle(), question, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QList<QAbstractButton*> buttons;
    // Only the last answer takes RejectRole, so Esc picks it; the others accept.
    for (qsizetype i = 0; i < answers.size(); ++i)
        buttons << box.addButton(answers[i], i + 1 == answers.size() ? QMessageBox::RejectRole
                                                                     : QMessageBox::AcceptRole);
    // answers must not be empty, since the first button becomes the default.
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    box.exec();
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    // A button not in the list, or none, counts as the last answer: with three answers, closing
    // the box returns 2.
    return chosen < 0 ? int(answers.size() - 1) : int(chosen);
}

ChoiceAnswerer setChoiceAnswerer(ChoiceAnswerer answerer)
{
    return std::exchange(currentChoiceAnswerer(), std::move(answerer));
}

} // namespace tesmo
