#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tesmo {

// Every message box of the designer goes through here, so that tests can
// catch the messages instead of blocking on a modal dialog.
enum class MessageKind { Information, Error };
using MessageSink = std::function<void(MessageKind, const QString&)>;

// The application's title, the program's name with its version
// ("Tesmo 0.81"): the caption of the main window and of every message box.
QString applicationTitle();

void showMessage(const QString& text);  // a plain message ("Установите форму!")
void showErrorBox(const QString& text); // the default error box (conversion and file errors)

// Replaces the boxes by a sink (tests); an empty sink restores the boxes.
// Returns the previous sink.
MessageSink setMessageSink(MessageSink sink);

// The question before a design with changes is put aside: «Сохранить
// изменения в …?» with "Сохранить", "Не сохранять" and "Отмена". Closing the
// box answers Отмена.
enum class SaveChoice { Save, Discard, Cancel };
SaveChoice askSaveChanges(const QString& designName);

// Replaces the question by an answerer (tests); an empty one restores the
// box. Returns the previous answerer.
using SaveChangesAnswerer = std::function<SaveChoice(const QString& question)>;
SaveChangesAnswerer setSaveChangesAnswerer(SaveChangesAnswerer answerer);

// The offer to restore a design kept after a crash: «Восстановить»,
// «Позже» and «Удалить сохранённую копию». Only that last, named choice lets
// the kept copy go: closing the box, Esc, or a signal that ends the box's
// loop answers Later, and the copy is offered again at the next start.
enum class RecoveryChoice { Restore, Later, Delete };
RecoveryChoice askRestoreDesign(const QString& question);

// Replaces the question by an answerer (tests); an empty one restores the
// box. Returns the previous answerer.
using RecoveryAnswerer = std::function<RecoveryChoice(const QString& question)>;
RecoveryAnswerer setRecoveryAnswerer(RecoveryAnswerer answerer);

// A question with named answers: the first is the default, and closing the
// box answers the last (which should be "Отмена"). Returns the index of the
// answer.
int askChoice(const QString& question, const QStringList& answers);

// Replaces askChoice's box by an answerer (tests); an empty one restores the
// box. Returns the previous answerer.
using ChoiceAnswerer = std::function<int(const QString& question, const QStringList& answers)>;
ChoiceAnswerer setChoiceAnswerer(ChoiceAnswerer answerer);

} // namespace tesmo
