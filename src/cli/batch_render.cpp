/*
 * Writes one seal file for each row of a table. It refuses an output pattern with no placeholder,
 * reads the table, and makes one sample design to test the options and to find columns missing for
 * the design's or the pattern's placeholders. forEachRow then gives each row its values and its
 * filled output name, which it has already checked against names that earlier rows took. Each
 * row's design is made, filled, its folder is created, and it is written, with progress on
 * standard error. Failed rows are counted and end in status 1.
 */
#include "batch_render.h"

#include "batch_names.h"
#include "batch_rows.h"
#include "messages.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace tesmo {

// The verb that messages name (a unity build shares one namespace between files).
constexpr const char* BatchRenderVerb = "render";

void addDataOption(QCommandLineParser& parser)
{
    parser.addOption({QStringLiteral("data"),
                      QStringLiteral("Таблица CSV (UTF-8 или Windows-1251, разделитель «;» или «,»), в первой "
                                     "строке которой — названия столбцов: по печати на каждую строку, поля "
                                     "{СТОЛБЕЦ} в текстах проекта и в имени файла берутся из строки."),
                      QStringLiteral("таблица.csv")});
}

int renderTable(const QString& tablePath, const QString& outputPattern, const DesignMaker& makeDesign,
                const SealWriter& write)
{
    // A pattern with no placeholder would give every row the same file name.
    if (outputPattern.isEmpty() || outputNamePlaceholders(outputPattern).isEmpty())
        return fail(QStringLiteral("с --data имя файла должно содержать поле {СТОЛБЕЦ}, например "
                                   "-o out/{ИНН}.svg, иначе каждая строка затрёт файл предыдущей"),
                    BatchRenderVerb);
    DataTable table;
    if (const QString error = readDataTable(tablePath, table); !error.isEmpty())
        return fail(error, BatchRenderVerb);
    // The options are the same for every row: the first design says what is wrong with them.
    {
        SealDocument sample;
        FinishingOptions finishing;
        // The finishing options read for the sample are thrown away; each row reads its own.
        if (const QString error = makeDesign(sample, finishing); !error.isEmpty())
            return fail(error, BatchRenderVerb);
        if (const QString error
            = missingColumn(table, placeholderNames(sample) + outputNamePlaceholders(outputPattern));
            !error.isEmpty())
            return fail(error, BatchRenderVerb);
    }
    const qsizetype total = table.rows.size();
    const int failed = forEachRow(
        table, outputPattern,
        [&](qsizetype row, const FieldValues& values, const QString& output) {
            SealDocument doc;
            FinishingOptions finishing;
            QString error = makeDesign(doc, finishing);
            if (error.isEmpty())
                error = fillPlaceholders(doc, values);
            // For "out/7701.svg" the folder is "out"; for a bare "7701.svg" it is ".", which
            // already exists.
            const QString folder = QFileInfo(output).path();
            if (error.isEmpty() && !QDir().mkpath(folder))
                error = QStringLiteral("не удалось создать папку «%1»").arg(folder);
            if (error.isEmpty())
                error = write(doc, finishing, output);
            if (error.isEmpty())
                std::fprintf(stderr, "[%lld/%lld] записан %s\n", qlonglong(row), qlonglong(total),
                             output.toLocal8Bit().constData());
            return error;
        },
        BatchRenderVerb);
    // Each failed row has already been warned about by forEachRow; this line adds the total.
    if (failed > 0) {
        warn(QStringLiteral("не записано строк: %1 из %2").arg(failed).arg(total), BatchRenderVerb);
        return 1;
    }
    return 0;
}

} // namespace tesmo
