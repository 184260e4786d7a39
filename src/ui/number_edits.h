#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

class QLineEdit;
class QObject;

namespace tesmo {

// Every number edit of the designer follows one rule.
// - While the user types, a text that is not (yet) a number ("", "-", "0.")
//   shows no box and changes nothing; a complete number applies at once, so
//   that the preview follows the typing, but the edit is not rewritten under
//   the user's fingers.
// - When the user finishes (Enter, or the focus leaves the edit), the handler
//   runs once more as if the program had written the text: a text that is
//   still not a number shows the conversion error and the field keeps its
//   value; a value that was corrected (clamped) is written back.
// - A text written by the program runs the handler with that same strictness,
//   as the designer's handler chains and the parameter file expect, but keeps
//   its text unless the handler always shows what it stored.
// The user is typing while the edit is modified (QLineEdit::isModified).

// Runs handler on every change of the edit's text, and once more when the
// user finishes typing into it.
void connectNumberEdit(QLineEdit* edit, QObject* receiver, std::function<void()> handler);

template <typename Receiver>
void connectNumberEdit(QLineEdit* edit, Receiver* receiver, void (Receiver::*handler)())
{
    connectNumberEdit(edit, receiver, std::function<void()>([receiver, handler] { (receiver->*handler)(); }));
}

// Reads an edit's number. A text that does not convert gives nothing: the
// handler then stops and the field keeps its value. The conversion error is
// shown unless the user is still typing.
std::optional<double> readNumber(const QLineEdit* edit);
std::optional<qint32> readInteger(const QLineEdit* edit);

// For handlers that always show what they stored: writes the stored value
// in the general number format, unless the user is still typing into the
// edit or it shows that text already.
void showStoredNumber(QLineEdit* edit, double stored);

// For handlers that leave the text alone: writes the stored value only when
// the user has just finished typing a number that it corrects.
void showCorrectedNumber(QLineEdit* edit, double stored);

// Reads a length that may not be negative into `field` (a negative number is
// stored as 0) and shows the stored value. False, with the field unchanged,
// when the text does not convert.
bool readNonNegative(QLineEdit* edit, double& field);

// Writes a number in the general format. Setting the text runs the edit's
// change handler, as the designer's handler chains expect.
void writeNumber(QLineEdit* edit, double value);

// Steps the number in an edit by step / 10 (step +1 or -1), with no bounds.
// A text that is not a number cannot be stepped: the conversion error shows.
void incr(QLineEdit* edit, int step);

// The steppers of the labelled edits. incr3 is for lengths: it steps the
// absolute value and never goes below 0. incr4 is for signed values.
void incr3(QLineEdit* edit, int step);
inline void incr4(QLineEdit* edit, int step)
{
    incr(edit, step);
}

// incr2 steps the plain width edits of the frame just as incr3 does.
inline void incr2(QLineEdit* edit, int step)
{
    incr3(edit, step);
}

} // namespace tesmo
