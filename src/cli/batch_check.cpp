/*
 * Checks one design once for each row of a table, printing what each row's seal breaks. The table
 * is read first, and one sample design is made to test the run's options and to make sure every
 * placeholder has a column; forEachRow then hands each row's values to the lambda. The lambda
 * makes the design afresh, fills it, checks it, and either prints each finding at once or gathers
 * it into one JSON array that is printed after the last row.
 */
#include "batch_check.h"

#include "batch_rows.h"
#include "check/design_check.h"
#include "check_command.h"
#include "messages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace tesmo {

// The verb that messages name (a unity build shares one namespace between files).
constexpr const char* BatchCheckVerb = "check";

int checkTable(const QString& tablePath, const std::function<QString(SealDocument&)>& makeDesign,
               const CheckRules& rules, bool json)
{
    DataTable table;
    if (const QString error = readDataTable(tablePath, table); !error.isEmpty())
        return fail(error, BatchCheckVerb);
    {
        // The sample stops the run before any row when the options themselves are wrong or a
        // column is missing; it is then dropped.
        SealDocument sample;
        if (const QString error = makeDesign(sample); !error.isEmpty())
            return fail(error, BatchCheckVerb);
        if (const QString error = missingColumn(table, placeholderNames(sample)); !error.isEmpty())
            return fail(error, BatchCheckVerb);
    }
    QTextStream out(stdout);
    QJsonArray list;
    qsizetype findings = 0;
    const int failed = forEachRow(
        table, QString(),
        [&](qsizetype row, const FieldValues& values, const QString&) {
            // Each row gets a new design, because filling placeholders changes the document it
            // fills.
            SealDocument doc;
            QString error = makeDesign(doc);
            if (error.isEmpty())
                error = fillPlaceholders(doc, values);
            if (!error.isEmpty())
                return error;
            const DesignCheck check = checkDesign(doc, rules);
            // Returning a text makes forEachRow warn with the row's number and count the row as
            // failed.
            if (!check.drawn)
                return QStringLiteral("контур не задан");
            for (const Finding& f : check.findings) {
                if (json) {
                    QJsonObject item = findingJson(f);
                    item.insert(QStringLiteral("row"), qint64(row));
                    list.append(item);
                } else {
                    out << QStringLiteral("строка %1: %2").arg(row).arg(findingText(f)) << '\n';
                }
            }
            out.flush();
            findings += qsizetype(check.findings.size());
            return QString();
        },
        BatchCheckVerb);
    if (json)
        out << QJsonDocument(list).toJson(QJsonDocument::Indented);
    // Both counts add up over all rows, so no failed rows and 3 findings still gives 1.
    return failed > 0 || findings > 0 ? 1 : 0;
}

} // namespace tesmo
