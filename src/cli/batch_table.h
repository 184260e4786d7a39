#pragma once

#include "templates/template_fields.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tesmo {

// A table of values for a batch: its first row names the columns, each later
// row gives one output's values.
struct DataTable {
    QStringList columns;
    QList<QStringList> rows; // the rows after the names; an empty line is none
};

// Reads a CSV table as office programs write it: UTF-8 (with or without its
// byte-order mark) or, where the bytes are not UTF-8, Windows-1251; fields
// separated by ';' or ',' (whichever the first row has more of outside
// quotes); a field in double quotes may hold the separator, a line break and
// a doubled quote. Returns an error text (no columns, a quote left open), or
// an empty one.
QString parseDataTable(const QByteArray& bytes, DataTable& table);

// The same, read from a file; the error names the file.
QString readDataTable(const QString& path, DataTable& table);

// Row `index`'s values by column name. A row with fewer fields than there
// are columns, or with more that are not empty, is refused: the answer
// names what is wrong; otherwise it is empty.
QString rowValues(const DataTable& table, qsizetype index, FieldValues& values);

} // namespace tesmo
