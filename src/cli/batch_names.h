#pragma once

#include "templates/template_fields.h"

#include <QString>
#include <QStringList>

namespace tesmo {

// The names of the {COLUMN} placeholders of an output name, each once.
QStringList outputNamePlaceholders(const QString& pattern);

// A value as it may stand in a file name: the characters that no file name
// takes on Windows or Linux (/ \ : * ? " < > | and control characters)
// become '_', the spaces at its ends go, and a value of dots alone (".."
// would climb out of the output folder) becomes as many '_'.
QString fileNameValue(const QString& value);

// The output name with every placeholder replaced by its value made fit for
// a file name, so that the file stays in the folder the pattern names.
// A placeholder whose value is missing or empty leaves `name` empty and is
// named in the answer; otherwise the answer is empty.
QString fillOutputName(const QString& pattern, const FieldValues& values, QString& name);

} // namespace tesmo
