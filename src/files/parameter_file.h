#pragma once

#include "parameter_document.h"

#include <QByteArray>
#include <QString>

#include <variant>

namespace tesmo {

// No parameter file is nearly this large; a larger one is not read into memory.
constexpr qint64 MaxParameterFileSize = 64LL * 1024 * 1024;

// The dialogs' filter and the name a design is saved or opened under:
// ".t80" is appended unless the chosen name holds ".t80" anywhere
// ("a.t80.bak" stays as it is).
QString parameterFileFilter();
QString parameterFileName(const QString& chosen);

// The parameter file of a design.
QByteArray parameterFileBytes(const SealDocument& doc);

// Writes the design's parameter file. The old file stays whole until the
// new one is complete. On failure, false and the message for the user.
bool saveParameterFile(const QString& path, const SealDocument& doc, QString* error);

// Reads a whole parameter file and stages it (parameter_document.h), or
// says, for the user, which file and what is wrong with it.
std::variant<StagedParameters, QString> loadParameterFile(const QString& path);

// Replaces the design by a parameter file. A file that cannot be read, or
// does not stage, changes nothing: false and the message for the user.
bool openParameterFile(const QString& path, SealDocument& doc, QString* error);

} // namespace tesmo
