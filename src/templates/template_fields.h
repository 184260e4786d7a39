#pragma once

#include "document/seal_document.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace tesmo {

// The fields of a template are the placeholders in its three texts, written
// {NAME}: "ИНН {ИНН}" asks for the field «ИНН».

// The value typed for each field, by name.
using FieldValues = QMap<QString, QString>;

// The names of the placeholders of the upper, lower and centre texts, in
// that order and in the order they are written, each once.
QStringList placeholderNames(const SealDocument& doc);

// Replaces every placeholder of the three texts by its field's value, which
// takes the face, size, style and colour of the placeholder's first
// character; a line break in a value becomes a space (a value never adds a
// line), and with "Угловые кавычки" ticked its straight quotes become
// angle quotes, as typed ones do. Values of names that are not placeholders are passed over. A field
// without a value, or with an empty one, is refused: the document stays as
// it was and the answer names the field («не заполнено поле «ИНН»»);
// otherwise the answer is empty.
QString fillPlaceholders(SealDocument& doc, const FieldValues& values);

} // namespace tesmo
