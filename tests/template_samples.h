#pragma once

#include "scoped_environment.h"
#include "templates/seal_templates.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tesmo {

// The templates that ship with the program, as the source tree holds them.
inline QString shippedTemplateFolder()
{
    return QDir(QStringLiteral(TESMO_TEST_DATA)).filePath(QStringLiteral("../../assets/templates"));
}

// A value for every field the template asks for, as a user types them: the
// optional ones (the emblem picture) and the diameter left at their defaults.
inline FieldValues sampleFieldValues(const SealDocument& doc)
{
    FieldValues values;
    int n = 0;
    for (const TemplateField& field : templateFields(doc))
        if (!field.optional && field.value.isEmpty())
            values[field.name] = QStringLiteral("%1 «ОБРАЗЕЦ» 77%2").arg(field.name).arg(++n);
    return values;
}

// The shipped templates as a user's own (~/.local/share/tesmo/templates), in
// a data folder of the test's own, for the life of the object: the program
// finds them there as it finds them installed.
class TemplatesInUserFolder {
public:
    TemplatesInUserFolder()
        : home_("XDG_DATA_HOME", data_.path())
    {
        QDir(data_.path()).mkpath(QStringLiteral("tesmo/templates"));
        for (const SealTemplate& t : findTemplates({shippedTemplateFolder()}))
            QFile::copy(t.path, QDir(userTemplateFolder()).filePath(t.name + QStringLiteral(".t80")));
    }

private:
    QTemporaryDir data_;
    ScopedEnvironment home_;
};

} // namespace tesmo
