#pragma once

#include "document/seal_document.h"
#include "template_fields.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tesmo {

// A template: a saved design (.t80) whose texts hold placeholders. Its name
// is its file's name without ".t80".
struct SealTemplate {
    QString name;
    QString path;
};

// The folders templates are looked for in: those installed with the program
// (beside it in the build tree, in share/tesmo/templates where it is
// installed, and in the system's data folders), then the user's own.
QStringList templateFolders();

// The user's own folder (~/.local/share/tesmo/templates), which need not be there.
QString userTemplateFolder();

// The templates in the folders, by name in alphabetical order. A template of
// a later folder replaces one of the same name in an earlier one: the user's
// own "ООО.t80" is used instead of the shipped one.
std::vector<SealTemplate> findTemplates(const QStringList& folders);
std::optional<SealTemplate> findTemplate(const QString& name, const QStringList& folders);

// A field to fill: its name (the placeholder's, or one of the names below),
// its value until one is typed, and a hint for the form. An optional field
// may stay empty.
struct TemplateField {
    QString name;
    QString value;
    QString hint;
    bool optional = false;
};

// The fields of an official seal beside its placeholders.
inline const QString DiameterField = QStringLiteral("Диаметр");
inline const QString EmblemField = QStringLiteral("Рисунок герба");

// The fields a template asks for: its placeholders, and for an official
// seal its diameter and emblem picture.
std::vector<TemplateField> templateFields(const SealDocument& doc);

// Makes the design from a template read into `doc`: fills its placeholders
// (template_fields.h), sizes an official seal, closes its micro-text rings
// and draws an official seal's emblem in halftone. A field left empty, or a
// value that does not fit, is refused with an answer that names it, and the
// document stays as it was; otherwise the answer is empty, unless the emblem
// found no room in the centre, which is said once the rest is made.
QString makeFromTemplate(SealDocument& doc, const FieldValues& values);

// Reads a template into `doc`, or says why it cannot be read.
QString readTemplate(const SealTemplate& tpl, SealDocument& doc);

// The template's picture for the gallery, its placeholders as written.
QImage templatePicture(const SealDocument& doc, int sizePx);

} // namespace tesmo
