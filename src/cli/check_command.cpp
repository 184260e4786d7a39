#include "check_command.h"

#include "check/design_check.h"
#include "design_options.h"
#include "messages.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace tesmo {

namespace {

constexpr const char* Verb = "check";

// The sizes in mm as the text gives them, to a hundredth; null where there
// is none.
QJsonValue jsonValue(const Finding& finding)
{
    return finding.valueMm ? QJsonValue(shownValueMm(finding)) : QJsonValue(QJsonValue::Null);
}

QJsonValue jsonLimit(const Finding& finding)
{
    return finding.limitMm ? QJsonValue(*finding.limitMm) : QJsonValue(QJsonValue::Null);
}

QByteArray findingsJson(const std::vector<Finding>& findings)
{
    QJsonArray list;
    for (const Finding& f : findings)
        list.append(QJsonObject{{QStringLiteral("rule"), ruleKey(f.rule)},
                                {QStringLiteral("where"), f.where},
                                {QStringLiteral("value_mm"), jsonValue(f)},
                                {QStringLiteral("limit_mm"), jsonLimit(f)}});
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

} // namespace

int runCheck(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks a seal design for making: the start-up design, or the saved design FILE.t80, "
                       "changed by the design options. Prints one finding a line; exits with 0 when there "
                       "is none, 1 when there are findings, 2 on an error."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE.t80"), QStringLiteral("A saved design (optional)."));
    addDesignOptions(parser);
    parser.addOption({QStringLiteral("rules"),
                      QStringLiteral("The rules: maker (what stamp makers ask: lines 0.3 mm, letters 1.5 mm "
                                     "high, strokes 0.15 mm, gaps 0.2 mm) or gost (ГОСТ Р 51511: a round "
                                     "seal of 40 to 50 mm, an outer line of 1.3 to 1.4 mm, letters 1.5 mm, "
                                     "strokes 0.1 mm, and the maker's gaps). Default maker."),
                      QStringLiteral("maker|gost"), QStringLiteral("maker")});
    parser.addOption(
        {QStringLiteral("json"),
         QStringLiteral("Print the findings as a JSON list of {rule, where, value_mm, limit_mm}.")});
    if (const std::optional<int> status = parseVerbArguments(
            parser, arguments, Verb, QStringLiteral("Usage: tesmo check [FILE.t80] [options]")))
        return *status;

    const QString ruleName = parser.value(QStringLiteral("rules"));
    if (ruleName != QLatin1String("maker") && ruleName != QLatin1String("gost"))
        return fail(QStringLiteral("--rules takes maker or gost"), Verb);
    const CheckRules rules = ruleName == QLatin1String("gost") ? gostRules() : makerRules();

    SealDocument doc;
    if (const QString error = loadDesign(parser.positionalArguments(), doc, Verb); !error.isEmpty())
        return fail(error, Verb);
    if (const QString error = applyDesignOptions(parser, doc); !error.isEmpty())
        return fail(error, Verb);

    const DesignCheck check = checkDesign(doc, rules);
    if (!check.drawn)
        return fail(QStringLiteral("the outline is not set"), Verb);
    QTextStream out(stdout);
    if (parser.isSet(QStringLiteral("json")))
        out << findingsJson(check.findings);
    else
        for (const Finding& f : check.findings)
            out << findingText(f) << '\n';
    return check.findings.empty() ? 0 : 1;
}

} // namespace tesmo
