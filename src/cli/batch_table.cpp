/*
 * Reads a CSV table into column names and rows. The bytes are decoded as UTF-8, or as Windows-1251
 * when they are not valid UTF-8. The separator is chosen from the first line, and the text is then
 * split in one pass that handles quoted fields and drops blank lines. The first line kept gives
 * the column names. rowValues later pairs one row's fields with those names for filling
 * placeholders.
 */
#include "batch_table.h"

#include "document/whole_files.h"
#include "editing/windows1251.h"

#include <QFile>
#include <QStringDecoder>

namespace tesmo {

namespace {

// UTF-8 where the bytes are valid UTF-8, which Windows-1251 text with any
// Cyrillic letter never is; otherwise Windows-1251.
QString decodeTable(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fromWindows1251(bytes);
    // A byte order mark is removed only on the UTF-8 path.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The separator of the first row: the one of ';' and ',' it has more of
// outside quotes (';' when neither is there, as a one-column table).
QChar separatorOf(const QString& text)
{
    // Counting stops at the first line end outside quotes: the line "a;b,c;d" has 2 semicolons and
    // 1 comma, so ';' is chosen, and a tie also picks ';'.
    qsizetype semicolons = 0;
    qsizetype commas = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!quoted && c == QLatin1Char(';'))
            ++semicolons;
        else if (!quoted && c == QLatin1Char(','))
            ++commas;
    }
    return commas > semicolons ? QLatin1Char(',') : QLatin1Char(';');
}

bool isEmptyLine(const QStringList& fields)
{
    // A line with no separator that holds only spaces trims to one empty field and is dropped,
    // while ";" gives two empty fields and is kept.
    return fields.size() == 1 && fields.first().isEmpty();
}

} // namespace

QString parseDataTable(const QByteArray& bytes, DataTable& table)
{
    const QString text = decodeTable(bytes);
    const QChar separator = separatorOf(text);
    QList<QStringList> lines;
    QStringList fields;
    QString field;
    bool quoted = false;
    bool wasQuoted = false; // the field began with a quote
    // Unquoted fields are trimmed, but quoted ones are kept exactly: the field " a " in quotes
    // stays " a ".
    const auto endField = [&] {
        fields << (wasQuoted ? field : field.trimmed());
        field.clear();
        wasQuoted = false;
    };
    const auto endLine = [&] {
        endField();
        if (!isEmptyLine(fields))
            lines << fields;
        fields.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                field += text.at(++i);
            else
                quoted = false;
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty() && !wasQuoted) {
            field.clear();
            quoted = wasQuoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A CRLF pair or a lone CR each end exactly one line.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endLine();
        } else if (!wasQuoted) {
            field += c;
        }
    }
    // An unclosed quote refuses the whole table rather than keeping part of it.
    if (quoted)
        return QStringLiteral("кавычка не закрыта до конца таблицы");
    // This ends the last line when the text has no final line break; a final break leaves an empty
    // line, which is dropped.
    endLine();
    if (lines.isEmpty())
        return QStringLiteral("в таблице нет строки с названиями столбцов");
    table.columns = lines.takeFirst();
    for (const QString& column : std::as_const(table.columns))
        if (column.isEmpty())
            return QStringLiteral("в первой строке таблицы столбец без названия");
    table.rows = lines;
    return QString();
}

QString readDataTable(const QString& path, DataTable& table)
{
    // A table of a few thousand rows is a few hundred kilobytes.
    constexpr qint64 MaxTableBytes = 64 * 1024 * 1024;
    if (isNonRegularFile(path))
        return QStringLiteral("Не удалось прочитать таблицу «%1»: %2").arg(path, nonRegularFileReason());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Не удалось прочитать таблицу «%1»: %2").arg(path, file.errorString());
    // The size is checked before reading, and the read is also capped, so at most 64 MB is ever
    // read.
    if (file.size() > MaxTableBytes)
        return QStringLiteral("Таблица «%1» больше 64 МБ").arg(path);
    const QByteArray bytes = file.read(MaxTableBytes);
    if (const QString error = parseDataTable(bytes, table); !error.isEmpty())
        return QStringLiteral("%1: %2").arg(path, error);
    return QString();
}

QString rowValues(const DataTable& table, qsizetype index, FieldValues& values)
{
    const QStringList& row = table.rows.at(index);
    // With 3 columns and a row of 2 fields, the message names the third column and says "полей 2
    // из 3".
    if (row.size() < table.columns.size())
        return QStringLiteral("нет значения в столбце «%1» (полей %2 из %3)")
            .arg(table.columns.at(row.size()))
            .arg(row.size())
            .arg(table.columns.size());
    // Extra fields are allowed only when empty, as after a trailing separator in "a;b;c;".
    for (qsizetype i = table.columns.size(); i < row.size(); ++i)
        if (!row.at(i).isEmpty())
            return QStringLiteral("лишнее поле «%1» (столбцов %2)").arg(row.at(i)).arg(table.columns.size());
    values.clear();
    for (qsizetype i = 0; i < table.columns.size(); ++i)
        values.insert(table.columns.at(i), row.at(i));
    return QString();
}

} // namespace tesmo
