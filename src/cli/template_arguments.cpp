/*
 * Builds a design from a named template for the command line, and lists the templates for the
 * templates verb. Loading finds the template in the template folders and reads it into the
 * document. It then checks every --field key against the fields that design declares, and lets
 * makeFromTemplate fill them in. The options read by templateGiven and loadTemplateDesign exist on
 * the parser only after addTemplateOptions has added them.
 */
#include "template_arguments.h"

#include "messages.h"
#include "templates/seal_templates.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace tesmo {

namespace {

QString templateNames(const std::vector<SealTemplate>& templates)
{
    QStringList names;
    for (const SealTemplate& t : templates)
        names << QStringLiteral("«%1»").arg(t.name);
    // With no templates at all, the list reads as one phrase instead of an empty string.
    return names.isEmpty() ? QStringLiteral("нет ни одного") : names.join(QStringLiteral(", "));
}

} // namespace

void addTemplateOptions(QCommandLineParser& parser)
{
    parser.addOption({QStringLiteral("template"),
                      QStringLiteral("Начать с шаблона (tesmo templates перечисляет шаблоны и их поля)."),
                      QStringLiteral("имя")});
    parser.addOption({QStringLiteral("field"),
                      QStringLiteral("С --template: значение поля шаблона, ПОЛЕ=ЗНАЧЕНИЕ (повторите для "
                                     "каждого поля; пустое поле не принимается)."),
                      QStringLiteral("ПОЛЕ=ЗНАЧЕНИЕ")});
}

bool templateGiven(const QCommandLineParser& parser)
{
    return parser.isSet(QStringLiteral("template"));
}

QString loadTemplateDesign(const QCommandLineParser& parser, SealDocument& doc)
{
    const QString name = parser.value(QStringLiteral("template"));
    const QStringList folders = templateFolders();
    const std::optional<SealTemplate> tpl = findTemplate(name, folders);
    if (!tpl)
        return QStringLiteral("--template: нет шаблона «%1»; шаблоны: %2")
            .arg(name, templateNames(findTemplates(folders)));
    // The template is read into doc before the fields are checked, so a later error here returns
    // with doc already holding the template's design.
    if (const QString error = readTemplate(*tpl, doc); !error.isEmpty())
        return QStringLiteral("--template: ") + error;

    QStringList known;
    for (const TemplateField& field : templateFields(doc))
        known << field.name;
    FieldValues values;
    for (const QString& argument : parser.values(QStringLiteral("field"))) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // -1 (no '=') and 0 (an empty key) are both refused. Only the first '=' splits, so
        // "city=A=B" sets city to "A=B".
        if (equals <= 0)
            return QStringLiteral("--field: нужно ПОЛЕ=ЗНАЧЕНИЕ, а не «%1»").arg(argument);
        const QString key = argument.left(equals);
        if (!known.contains(key))
            return QStringLiteral("--field: у шаблона «%1» нет поля «%2»; его поля: %3")
                .arg(name, key, known.join(QStringLiteral(", ")));
        // A key given twice keeps its last value.
        values[key] = argument.mid(equals + 1);
    }
    if (const QString error = makeFromTemplate(doc, values); !error.isEmpty())
        return QStringLiteral("шаблон «%1»: %2").arg(name, error);
    return QString();
}

int listTemplates(const QStringList& arguments)
{
    if (!arguments.isEmpty()) {
        std::fputs("Использование: tesmo templates\n"
                   "Перечисляет шаблоны печатей и их поля; проект по шаблону пишет\n"
                   "tesmo render --template ИМЯ --field ПОЛЕ=ЗНАЧЕНИЕ ... -o ФАЙЛ.\n",
                   stderr);
        // Any argument prints the usage; the exit status is 0 only for a lone --help, and 2 for
        // anything else.
        return arguments == QStringList{QStringLiteral("--help")} ? 0 : 2;
    }
    QTextStream out(stdout);
    const std::vector<SealTemplate> templates = findTemplates(templateFolders());
    if (templates.empty())
        warn(QStringLiteral("шаблонов нет; свои шаблоны кладите в %1")
                 .arg(QDir::toNativeSeparators(userTemplateFolder())),
             "templates");
    for (const SealTemplate& t : templates) {
        SealDocument doc;
        if (const QString error = readTemplate(t, doc); !error.isEmpty()) {
            // A template that fails to read is reported and skipped, so the rest are still listed.
            warn(error, "templates");
            continue;
        }
        out << t.name << '\n';
        // Each field goes on its own indented line, with its hint, its default value and whether
        // it is optional, each shown only when it applies.
        for (const TemplateField& field : templateFields(doc)) {
            out << "    " << field.name;
            if (!field.hint.isEmpty())
                out << " (" << field.hint << ')';
            if (!field.value.isEmpty())
                out << QStringLiteral(", по умолчанию ") << field.value;
            if (field.optional)
                out << QStringLiteral(", необязательно");
            out << '\n';
        }
    }
    return 0;
}

} // namespace tesmo
