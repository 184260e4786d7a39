/*
 * Holds the row loop that render and check share with --data. missingColumn is run once before the
 * loop. forEachRow then builds each row's values, fills and reserves its output name, and calls
 * the action. Any error is warned with the row's number and counted, and the loop goes on to the
 * next row.
 */
#include "batch_rows.h"

#include "batch_names.h"
#include "messages.h"

#include <QDir>
#include <QHash>

namespace tesmo {

QString missingColumn(const DataTable& table, const QStringList& placeholders)
{
    // The answer names the first missing column in the placeholders' order.
    for (const QString& name : placeholders)
        if (!table.columns.contains(name))
            return QStringLiteral("в таблице нет столбца «%1» (столбцы: %2)")
                .arg(name, table.columns.join(QStringLiteral(", ")));
    return QString();
}

int forEachRow(const DataTable& table, const QString& outputPattern, const RowAction& action, const char* verb)
{
    int failed = 0;
    // The row that took each output name, so that no row overwrites another's file.
    QHash<QString, qsizetype> takenBy;
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        // Numbers count from 1, with the line of column names left out.
        const qsizetype row = i + 1;
        FieldValues values;
        QString name;
        QString error = rowValues(table, i, values);
        if (error.isEmpty() && !outputPattern.isEmpty())
            error = fillOutputName(outputPattern, values, name);
        if (error.isEmpty() && !name.isEmpty()) {
            // Keys are absolute cleaned paths, so "out/a.svg" and "out/../out/a.svg" clash.
            const QString key = QDir::cleanPath(QDir::current().absoluteFilePath(name));
            // A name is reserved before the action runs, so a later row is refused even if the
            // earlier row's write failed; a refused row reserves nothing.
            if (const auto taken = takenBy.constFind(key); taken != takenBy.constEnd())
                error = QStringLiteral("файл «%1» уже записан по строке %2").arg(name).arg(*taken);
            else
                takenBy.insert(key, row);
        }
        if (error.isEmpty())
            error = action(row, values, name);
        if (!error.isEmpty()) {
            warn(QStringLiteral("строка %1: %2").arg(row).arg(error), verb);
            ++failed;
        }
    }
    return failed;
}

} // namespace tesmo
