#pragma once

#include <QtGlobal>

#include <optional>

class QLineEdit;

namespace tesmo {

// Reads an edit's number. A text that does not convert shows the conversion
// error in the error box and gives nothing: the handler then stops and the
// field keeps its value.
std::optional<double> readNumber(const QLineEdit* edit);
std::optional<qint32> readInteger(const QLineEdit* edit);

// Reads a length that may not be negative into `field`. A negative number is
// stored as 0 and the edit rewritten to show it; other texts stay as typed,
// so that a number can be typed digit by digit. False, with the error box and
// the field unchanged, when the text does not convert.
bool readNonNegative(QLineEdit* edit, double& field);

// Writes a number in the general format. Setting the text runs the edit's
// change handler, as the designer's handler chains expect.
void writeNumber(QLineEdit* edit, double value);

// Steps the number in an edit by step / 10 (step +1 or -1), with no bounds.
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
