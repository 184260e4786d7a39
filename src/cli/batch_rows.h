#pragma once

#include "batch_table.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tesmo {

// The option --data TABLE of tesmo render and tesmo check: one seal for each
// row of a CSV table, its {COLUMN} placeholders filled from the row.

// Refuses a table that lacks a column the design's placeholders or the
// output name ask for: the answer names the first such column; otherwise
// it is empty.
QString missingColumn(const DataTable& table, const QStringList& placeholders);

// What is done with one row: given its number, its values and its filled
// output name (empty without one), returns an error text or an empty one.
using RowAction = std::function<QString(qsizetype row, const FieldValues& values, const QString& outputName)>;

// Runs `action` for every row of the table, row 1 being the one after the
// column names. A row whose fields are short, whose output name lacks a
// value, or whose output name an earlier row took, is not given to the
// action; every row's error is said on standard error with the row's
// number, and the other rows go on. `outputPattern` may be empty (tesmo
// check writes nothing). Returns the number of rows that failed.
int forEachRow(const DataTable& table, const QString& outputPattern, const RowAction& action, const char* verb);

} // namespace tesmo
