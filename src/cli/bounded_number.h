#pragma once

#include <QString>

#include <optional>

namespace tesmo {

// A number typed on the command line, held to the range of the designer's
// control for it: nothing when the text is no number or the number lies
// outside [minimum, maximum].
std::optional<double> numberWithin(const QString& text, double minimum, double maximum);
std::optional<qint32> wholeNumberWithin(const QString& text, qint32 minimum, qint32 maximum);

// "от MIN до MAX", the range in the locale's numbers, for messages.
QString rangeText(double minimum, double maximum);

} // namespace tesmo
