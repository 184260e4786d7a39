/*
 * Implements tesmo check. It builds the design from a saved file, a template or the start-up
 * design, changes it by the options, and judges it with the maker or gost rules at CheckSizePx.
 * With --data, the design is built for each table row and the run is handed to checkTable.
 * Otherwise the finishing options are read and applied without their turns, and the findings are
 * printed one a line or as an indented JSON list. The exit status follows the findings: 0 when
 * there are none, 1 when there are any.
 */
#include "check_command.h"

#include "batch_check.h"
#include "batch_render.h"
#include "check/design_check.h"
#include "design_options.h"
#include "document/numbers.h"
#include "finishing_arguments.h"
#include "messages.h"
#include "raster/random_source.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>

namespace tesmo {

namespace {

// The verb's name, given to the argument parser and to every error and warning message.
constexpr const char* Verb = "check";

// The sizes in mm as the text gives them, to a hundredth; null where there
// is none.
QJsonValue jsonValue(const Finding& finding)
{
    return finding.valueMm ? QJsonValue(shownValueMm(finding)) : QJsonValue(QJsonValue::Null);
}

QJsonValue jsonLimit(const Finding& finding)
{
    // The limit is written as stored, without the hundredth rounding that the shown value gets.
    return finding.limitMm ? QJsonValue(*finding.limitMm) : QJsonValue(QJsonValue::Null);
}

QByteArray findingsJson(const std::vector<Finding>& findings)
{
    QJsonArray list;
    for (const Finding& f : findings)
        list.append(findingJson(f));
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

// The finishing of `tesmo render` as the check applies it: every step but
// a turn, which changes no width and would move the parts off the items
// that drew them.
CheckFinishing checkFinishing(FinishingOptions options, Colour ink)
{
    CheckFinishing finishing;
    // Turns are dropped from this copy; when only turns were given, the copy is empty and the
    // finishing stays the default one.
    std::erase_if(options.steps, [](const FinishingStep& step) { return step.kind == FinishingStep::Rotate; });
    if (options.steps.empty())
        return finishing;
    // Negative steps cancel in pairs: two leave the seal positive, three leave it negative.
    finishing.negative = std::count_if(options.steps.begin(), options.steps.end(), [](const FinishingStep& step) {
                             return step.kind == FinishingStep::Negative;
                         }) % 2 == 1;
    // The filtered options and the ink are captured by value. Each call starts again from the
    // design's ink and draws from the shared program random source, which --seed seeds.
    finishing.apply = [options, ink](QImage& picture) {
        Colour lastInk = ink;
        applyFinishing(options, picture, lastInk, programRandom(), nullptr);
    };
    return finishing;
}

} // namespace

QJsonObject findingJson(const Finding& finding)
{
    return QJsonObject{{QStringLiteral("rule"), ruleKey(finding.rule)},
                       {QStringLiteral("where"), finding.where},
                       {QStringLiteral("value_mm"), jsonValue(finding)},
                       {QStringLiteral("limit_mm"), jsonLimit(finding)}};
}

int runCheck(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Проверяет, можно ли изготовить печать: проект, с которым запускается конструктор, "
                       "или сохранённый проект ФАЙЛ.t80, изменённый параметрами проекта. Выводит по "
                       "замечанию в строке; код выхода 0, когда замечаний нет, 1, когда они есть, 2 при "
                       "ошибке."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("ФАЙЛ.t80"),
                                 QStringLiteral("Сохранённый проект (необязательно)."));
    addDesignOptions(parser);
    addFinishingOptions(parser);
    // The first arg call fills %1 to %9, with %2 filled in both places it appears; the second call
    // then fills the remaining %10 and %11 with 0.09 and 0.1.
    parser.addOption(
        {QStringLiteral("rules"),
         QStringLiteral("Правила: maker (что требуют изготовители печатей: линии %1 мм, буквы "
                        "высотой %2 мм, штрихи %3 мм, просветы %4 мм) или gost (каждый пункт ГОСТ "
                        "Р 51511 для гербовой печати: круг от 40 до 50 мм, обод от %5 до %6 мм с "
                        "негативным микротекстом, разделительное кольцо позитивного микротекста, "
                        "микротекст от %7 до %8 мм, линия от %9 до %10 мм, полутоновый рисунок "
                        "с растром не меньше 80 лин/см, буквы информационного поля %2 мм со "
                        "штрихами %11 мм). По умолчанию maker.")
             .arg(formatNumber(0.3), formatNumber(1.5), formatNumber(0.15), formatNumber(0.2),
                  formatNumber(1.3), formatNumber(1.4), formatNumber(0.5), formatNumber(0.8),
                  formatNumber(0.08))
             .arg(formatNumber(0.09), formatNumber(0.1)),
         QStringLiteral("maker|gost"), QStringLiteral("maker")});
    parser.addOption(
        {QStringLiteral("json"),
         QStringLiteral("Вывести замечания списком JSON из {rule, where, value_mm, limit_mm}.")});
    addDataOption(parser);
    // When parseVerbArguments gives a status, that status is the exit code and nothing more runs.
    if (const std::optional<int> status = parseVerbArguments(
            parser, arguments, Verb, QStringLiteral("Использование: tesmo check [ФАЙЛ.t80] [параметры]")))
        return *status;

    const QString ruleName = parser.value(QStringLiteral("rules"));
    // Any other value is refused before a design is loaded.
    if (ruleName != QLatin1String("maker") && ruleName != QLatin1String("gost"))
        return fail(QStringLiteral("--rules: нужно maker или gost"), Verb);
    const CheckRules rules = ruleName == QLatin1String("gost") ? gostRules() : makerRules();

    // Shared by the single run and by each table row, so both load and size the design the same
    // way.
    const auto makeDesign = [&parser](SealDocument& doc) {
        if (const QString error = loadDesign(parser, doc, Verb); !error.isEmpty())
            return error;
        // The seal is checked at the check's resolution: a halftone picture of
        // the options is made for it.
        doc.RasterResolutionPx = CheckSizePx;
        return applyDesignOptions(parser, doc);
    };
    const bool json = parser.isSet(QStringLiteral("json"));
    // The table path returns here, before the finishing options below are read.
    if (parser.isSet(QStringLiteral("data")))
        return checkTable(parser.value(QStringLiteral("data")), makeDesign, rules, json);

    SealDocument doc;
    if (const QString error = makeDesign(doc); !error.isEmpty())
        return fail(error, Verb);

    // The finished seal is judged, drawn at the check's resolution: a fill's
    // pixel is of that picture.
    FinishingOptions finishingOptions;
    if (const QString error = readFinishingOptions(parser, CheckSizePx, finishingOptions); !error.isEmpty())
        return fail(error, Verb);
    // A given ink colour replaces the design's ink; without one, the design keeps its own.
    doc.InkColour = finishingOptions.ink.value_or(doc.InkColour);
    // Seeding before checkDesign makes the finishing's random steps repeat from run to run.
    if (finishingOptions.seed)
        programRandom().seed(*finishingOptions.seed);

    const DesignCheck check
        = checkDesign(doc, rules, CheckSizePx, checkFinishing(finishingOptions, doc.InkColour));
    // Nothing drawn means the design has no outline; this is reported as an error, not as a
    // finding.
    if (!check.drawn)
        return fail(QStringLiteral("контур не задан"), Verb);
    QTextStream out(stdout);
    if (json)
        out << findingsJson(check.findings);
    else
        for (const Finding& f : check.findings)
            out << findingText(f) << '\n';
    return check.findings.empty() ? 0 : 1;
}

} // namespace tesmo
