#include "cli/batch_names.h"
#include "cli/batch_table.h"
#include "cli/command_line.h"
#include "document/seal_document.h"
#include "editing/windows1251.h"
#include "files/parameter_file.h"
#include "qstring_printer.h"
#include "verb_run.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A design whose upper text is "{Название}" and lower text "ИНН {ИНН}",
// without the centre emblem.
QString placeholderDesign(const QTemporaryDir& dir)
{
    SealDocument doc;
    doc.UpperText->setPlainText(QStringLiteral("{Название}"));
    doc.LowerText->setPlainText(QStringLiteral("ИНН {ИНН}"));
    for (int i = 1; i <= 5; ++i)
        doc.picture(i).PictureEnabled = false;
    const QString path = dir.filePath(QStringLiteral("order.t80"));
    QString error;
    EXPECT_TRUE(saveParameterFile(path, doc, &error)) << error.toStdString();
    return path;
}

} // namespace

// The tables office programs write: UTF-8 with and without its mark,
// Windows-1251, either separator, quoted fields holding the separator, a
// line break and a doubled quote, Windows line ends.
TEST(DataTable, ReadsWhatOfficeProgramsWrite)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const QString utf8
        = QStringLiteral("ИНН;Название\r\n7701;\"Ромашка; и Ко\"\r\n7702;\"Мак \"\"Красный\"\"\"\r\n");
    const Case cases[] = {
        {"utf-8", utf8.toUtf8()},
        {"utf-8 with its mark", QByteArray("\xEF\xBB\xBF") + utf8.toUtf8()},
        {"windows-1251", toWindows1251(utf8)},
        {"commas",
         QStringLiteral("ИНН,Название\n7701,\"Ромашка; и Ко\"\n7702,\"Мак \"\"Красный\"\"\"\n\n").toUtf8()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataTable table;
        ASSERT_EQ(parseDataTable(c.bytes, table), QString());
        EXPECT_EQ(table.columns, (QStringList{"ИНН", "Название"}));
        ASSERT_EQ(table.rows.size(), 2);
        EXPECT_EQ(table.rows.at(0), (QStringList{"7701", "Ромашка; и Ко"}));
        EXPECT_EQ(table.rows.at(1), (QStringList{"7702", "Мак \"Красный\""}));
    }

    DataTable table;
    ASSERT_EQ(parseDataTable("a,b\n1,\"two\nlines\"\n", table), QString());
    EXPECT_EQ(table.rows.value(0), (QStringList{"1", "two\nlines"}));
    EXPECT_EQ(parseDataTable("a;b\n1;\"open\n", table),
              QStringLiteral("кавычка не закрыта до конца таблицы"));
    EXPECT_FALSE(parseDataTable("", table).isEmpty());
}

// A value stands in a file name as a name: never a folder, never above the
// output folder.
TEST(DataTable, ValuesMadeFitForAFileName)
{
    const std::pair<QString, QString> cases[] = {
        {"7701", "7701"},
        {"a/b\\c", "a_b_c"},
        {"..", "__"},
        {" ООО «Мак» ", "ООО «Мак»"},
        {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {"x\ty", "x_y"},
        {"v1.2", "v1.2"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(fileNameValue(value), expected) << value.toStdString();

    QString name;
    EXPECT_EQ(fillOutputName("out/{A}-{B}.svg", {{"A", ".."}, {"B", "x/../y"}}, name), QString());
    EXPECT_EQ(name, QStringLiteral("out/__-x_.._y.svg"));
    EXPECT_EQ(fillOutputName("out/{A}.svg", {{"A", "  "}}, name),
              QStringLiteral("пустое значение «A» в имени файла"));
    EXPECT_TRUE(name.isEmpty());
}

// A hundred rows, row 17 short of a column and row 58 without the ИНН that
// the lower text asks for: the other 98 are written, each with its own
// values, both bad rows are named, and the run exits 1.
TEST(BatchCommandLine, HundredRowsWithTwoBadOnes)
{
    QTemporaryDir dir;
    const QString design = placeholderDesign(dir);
    QString csv = QStringLiteral("Название,ИНН\n");
    for (int row = 1; row <= 100; ++row)
        csv += row == 17   ? QStringLiteral("Фирма 17\n")
               : row == 58 ? QStringLiteral("Фирма 58,\n")
                           : QStringLiteral("Фирма %1,%2\n").arg(row).arg(7700000000 + row);
    writeBytes(dir.filePath("list.csv"), csv.toUtf8());

    const VerbRun run = runVerb({"render", design, "--data", dir.filePath("list.csv"), "--size", "250", "-o",
                                 dir.filePath("out/{ИНН}.png")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files).size(), 98);
    EXPECT_TRUE(QFile::exists(dir.filePath("out/7700000001.png")));
    EXPECT_TRUE(QFile::exists(dir.filePath("out/7700000100.png")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("строка 17: нет значения в столбце «ИНН»")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("строка 58: пустое значение «ИНН»")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("[100/100] записан"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("не записано строк: 2 из 100"))) << run.err.toStdString();

    // Rows differ only in their texts: two of them give two different pictures.
    EXPECT_NE(QImage(dir.filePath("out/7700000001.png")), QImage(dir.filePath("out/7700000002.png")));
}

// Each row's design holds its own values; a row that would take an earlier
// row's file is refused, and so is a table without a column that the design
// asks for, before anything is written.
TEST(BatchCommandLine, DesignsFilledFromTheirRows)
{
    QTemporaryDir dir;
    const QString design = placeholderDesign(dir);
    writeBytes(dir.filePath("list.csv"),
               toWindows1251(QStringLiteral("ИНН;Название\n7701;Ромашка\n7702;Лютик\n7701;Ещё одна\n")));
    const VerbRun run
        = runVerb({"render", design, "--data", dir.filePath("list.csv"), "-o", dir.filePath("{ИНН}.t80")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(
        QStringLiteral("строка 3: файл «%1» уже записан по строке 1").arg(dir.filePath("7701.t80"))))
        << run.err.toStdString();
    SealDocument filled;
    QString error;
    ASSERT_TRUE(openParameterFile(dir.filePath("7702.t80"), filled, &error)) << error.toStdString();
    EXPECT_EQ(filled.UpperText->toPlainText(), QStringLiteral("Лютик"));
    EXPECT_EQ(filled.LowerText->toPlainText(), QStringLiteral("ИНН 7702"));
    ASSERT_TRUE(openParameterFile(dir.filePath("7701.t80"), filled, &error)) << error.toStdString();
    EXPECT_EQ(filled.UpperText->toPlainText(), QStringLiteral("Ромашка"));

    writeBytes(dir.filePath("short.csv"), "Название\nРомашка\n");
    const VerbRun missing = runVerb(
        {"render", design, "--data", dir.filePath("short.csv"), "-o", dir.filePath("x/{Название}.png")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("в таблице нет столбца «ИНН»")))
        << missing.err.toStdString();
    EXPECT_FALSE(QDir(dir.filePath("x")).exists());

    const VerbRun fixedName
        = runVerb({"render", design, "--data", dir.filePath("list.csv"), "-o", dir.filePath("one.png")});
    EXPECT_EQ(fixedName.status, 2);
    EXPECT_FALSE(QFile::exists(dir.filePath("one.png")));
}

// tesmo check --data checks every row, each finding after its row's number.
TEST(BatchCommandLine, CheckNamesTheRowOfEachFinding)
{
    QTemporaryDir dir;
    const QString design = placeholderDesign(dir);
    writeBytes(dir.filePath("list.csv"), "ИНН,Название\n7701,Ромашка\n,Лютик\n7703,Мак\n");
    const VerbRun run = runVerb({"check", design, "--data", dir.filePath("list.csv")});
    EXPECT_EQ(run.status, 1);
    // The start-up design's inner frame line of 0.2 mm, in every row that is filled.
    for (const char* row : {"строка 1: Внутренняя линия рамки", "строка 3: Внутренняя линия рамки"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(row))) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("строка 2:"))) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("строка 2: не заполнено поле «ИНН»")))
        << run.err.toStdString();
}
