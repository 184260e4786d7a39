/*
 * Tests the command line's handling of seal templates: the "templates" verb's listing, the
 * refusals of bad template and field arguments, and a round trip through a saved design. Each test
 * first constructs TemplatesInUserFolder, so the templates are in place before runVerb runs the
 * command line and captures its exit status, standard output and standard error. fieldArguments
 * turns sampleFieldValues for a parsed template into --field arguments. limitedCompany fills all
 * but one field of the «ООО» template, so that cases can add or leave out the last one.
 */
#include "cli/command_line.h"
#include "files/parameter_file.h"
#include "qstring_printer.h"
#include "template_samples.h"
#include "verb_run.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// A file that cannot be opened reads as an empty array, so two unreadable files compare equal; the
// round trip guards against that with ASSERTs that both renders succeeded.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The --field arguments for every field a template asks for.
QStringList fieldArguments(const SealTemplate& t)
{
    SealDocument doc;
    // readTemplate reports success with an empty string; on failure the test is marked failed, but
    // arguments are still built from whatever doc holds.
    EXPECT_EQ(readTemplate(t, doc), QString());
    QStringList arguments;
    const FieldValues values = sampleFieldValues(doc);
    for (auto it = values.begin(); it != values.end(); ++it)
        arguments << QStringLiteral("--field") << it.key() + QLatin1Char('=') + it.value();
    return arguments;
}

// Three of the four fields the listing gives «ООО»; ИНН is left out so that one case can add it
// and others can show its absence refused.
const QStringList limitedCompany{"--template", "ООО",          "--field", "Наименование=ТЕСМО",
                                 "--field",    "Город=Москва", "--field", "ОГРН=1027700132195"};

} // namespace

TEST(TemplateCommandLine, ListsEveryTemplateWithItsFields)
{
    TemplatesInUserFolder templates;
    const VerbRun run = runVerb({"templates"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The listing puts each template name on its own line and each field under it indented four
    // spaces, in the template's own order (Город, ОГРН, ИНН, Наименование), not alphabetically.
    EXPECT_TRUE(run.out.contains(QStringLiteral("ООО\n    Город\n    ОГРН\n    ИНН\n    Наименование\n")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Гербовая печать (ГОСТ Р 51511)\n    Номер сертификата\n")));
    // A field with a range and a default is listed with both after its name.
    EXPECT_TRUE(run.out.contains(QStringLiteral("    Диаметр (мм, от 40 до 50), по умолчанию 40\n")));
    // The other four templates are checked only by their name lines.
    for (const char* name : {"ИП\n", "Для документов\n", "Угловой штамп\n", "Треугольная печать\n"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(name))) << name;
}

TEST(TemplateCommandLine, RefusesAMissingFieldOrAnUnknownTemplateByName)
{
    TemplatesInUserFolder templates;
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("seal.png"));
    const QString t80 = dir.filePath(QStringLiteral("seal.t80"));
    // Status 0 is success and 2 a refused argument. An empty "ИНН=" counts as a missing field, the
    // unknown-template refusal lists all six templates alphabetically, --field is refused without
    // --template, a saved project cannot be combined with --template, and Диаметр=52 lies outside
    // 40 to 50.
    const struct {
        QStringList arguments;
        int status;
        QString said; // the end of standard error
    } cases[] = {
        {QStringList{"render", "-o", png} + limitedCompany + QStringList{"--field", "ИНН=7701234567"}, 0,
         QStringLiteral("записан %1\n").arg(png)},
        {QStringList{"render", "-o", png} + limitedCompany, 2,
         QStringLiteral("tesmo render: шаблон «ООО»: не заполнено поле «ИНН»\n")},
        {QStringList{"render", "-o", png} + limitedCompany + QStringList{"--field", "ИНН="}, 2,
         QStringLiteral("tesmo render: шаблон «ООО»: не заполнено поле «ИНН»\n")},
        {QStringList{"check"} + limitedCompany, 2,
         QStringLiteral("tesmo check: шаблон «ООО»: не заполнено поле «ИНН»\n")},
        {{"render", "-o", png, "--template", "ЗАО"},
         2,
         QStringLiteral("tesmo render: --template: нет шаблона «ЗАО»; шаблоны: «Гербовая печать (ГОСТ Р "
                        "51511)», «Для документов», «ИП», «ООО», «Треугольная печать», «Угловой штамп»\n")},
        {QStringList{"render", "-o", png} + limitedCompany + QStringList{"--field", "КПП=770101001"}, 2,
         QStringLiteral("tesmo render: --field: у шаблона «ООО» нет поля «КПП»; его поля: Город, ОГРН, ИНН, "
                        "Наименование\n")},
        {QStringList{"render", "-o", png} + limitedCompany + QStringList{"--field", "ИНН"}, 2,
         QStringLiteral("tesmo render: --field: нужно ПОЛЕ=ЗНАЧЕНИЕ, а не «ИНН»\n")},
        {{"render", "-o", png, "--field", "ИНН=1"},
         2,
         QStringLiteral(
             "tesmo render: --field задаёт поле шаблона и действует только вместе с --template\n")},
        {QStringList{"render", t80, "-o", png} + limitedCompany, 2,
         QStringLiteral("tesmo render: --template и сохранённый проект «%1» вместе не задаются\n").arg(t80)},
        {{"render", "-o", png, "--template", "Гербовая печать (ГОСТ Р 51511)", "--field", "Диаметр=52"},
         2,
         QStringLiteral(
             "tesmo render: шаблон «Гербовая печать (ГОСТ Р 51511)»: поле «Диаметр»: диаметр печати "
             "с гербом — число миллиметров от 40 до 50, а не «52»\n")},
    };
    for (const auto& c : cases) {
        const VerbRun run = runVerb(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        // Only the end of standard error is compared, so anything printed before the last line
        // goes unchecked.
        EXPECT_TRUE(run.err.endsWith(c.said)) << run.err.toStdString();
    }
}

// Each template made on the command line into a design, which the command
// line opens and writes again: the same bytes.
TEST(TemplateCommandLine, EveryTemplateWritesADesignThatSavesBackTheSameBytes)
{
    TemplatesInUserFolder templates;
    QTemporaryDir dir;
    // Every template that TemplatesInUserFolder put in the user folder; SCOPED_TRACE names the one
    // that fails.
    for (const SealTemplate& t : findTemplates({userTemplateFolder()})) {
        SCOPED_TRACE(t.name.toStdString());
        // The same three paths serve every template and are overwritten on each pass.
        const QString made = dir.filePath(QStringLiteral("made.t80"));
        const QString again = dir.filePath(QStringLiteral("again.t80"));
        const QString png = dir.filePath(QStringLiteral("made.png"));
        const QStringList fields = fieldArguments(t);
        ASSERT_EQ(runVerb(QStringList{"render", "--template", t.name, "-o", made} + fields).status, 0);
        // The second render opens the design that the first one wrote and saves it elsewhere;
        // equal bytes show that reading and writing it back loses nothing.
        ASSERT_EQ(runVerb({"render", made, "-o", again}).status, 0);
        EXPECT_EQ(fileBytes(again), fileBytes(made));
        // --size 300 sets the raster's edge in pixels, so the PNG must be 300 by 300.
        ASSERT_EQ(runVerb({"render", made, "--size", "300", "-o", png}).status, 0);
        EXPECT_EQ(QImage(png).size(), QSize(300, 300));
    }
}
