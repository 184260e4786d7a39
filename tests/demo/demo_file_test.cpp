/*
 * Tests DemoFile, which writes and reads a demonstration as a stream of records, and typedRecords,
 * which turns typed text into records. Each record starts with a code byte: code 0 is followed by
 * x and y as little-endian 32-bit integers, codes 1 and 3 by one character byte, and codes 4, 5
 * and 7 stand alone. Files are written with create, append and close, and read with open, read and
 * atEnd; a failure leaves its message, including the native path, in error().
 */
#include "demo/demo_file.h"
#include "demo_bytes.h"
#include "qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

class DemoFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("demo")); }

    // An ASSERT in a void helper returns only from the helper, so the calling test goes on even
    // when the file could not be opened.
    void writeFile(const QByteArray& content) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(DemoFileTest, RecordsAreACodeByteAndLittleEndianFields)
{
    // Worked bytes: code 0, then -2 as FE FF FF FF and 300 as 2C 01 00 00; code 1 with 0x41; code
    // 3 with 0xDF; then codes 4 and 5 alone, 15 bytes in all.
    const std::vector<DemoRecord> records{
        {DemoCursorMoved, QPoint(-2, 300), 0},
        {DemoTypedEditor1, QPoint(), 0x41},
        {DemoTypedEditorc, QPoint(), 0xDF},
        {DemoLeftClick, QPoint(), 0},
        {DemoPause, QPoint(), 0},
    };
    DemoFile out;
    ASSERT_TRUE(out.create(path()));
    for (const DemoRecord& record : records)
        ASSERT_TRUE(out.append(record));
    ASSERT_TRUE(out.close());

    QFile written(path());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(),
              bytes({0, 0xFE, 0xFF, 0xFF, 0xFF, 0x2C, 0x01, 0, 0, 1, 0x41, 3, 0xDF, 4, 5}));

    // Reading back gives the same records in order, with atEnd false before each one and true only
    // after the last.
    DemoFile in;
    ASSERT_TRUE(in.open(path()));
    for (const DemoRecord& expected : records) {
        EXPECT_FALSE(in.atEnd());
        EXPECT_EQ(in.read(), expected);
    }
    EXPECT_TRUE(in.atEnd());
}

TEST_F(DemoFileTest, CodeAboveFiveTakesNoBytesAfterIt)
{
    // Code 7 takes no further bytes, so the 1 that follows is read as the next record's code and
    // 0x61 as its character.
    writeFile(bytes({7, 1, 0x61}));
    DemoFile in;
    ASSERT_TRUE(in.open(path()));
    EXPECT_EQ(in.read()->code, 7);
    EXPECT_EQ(in.read(), (DemoRecord{DemoTypedEditor1, QPoint(), 0x61}));
}

TEST_F(DemoFileTest, ReadingPastTheEndSaysWhy)
{
    // An empty file reports "пуст". Six bytes fail because code 0 needs eight more and only five
    // follow, and a lone code 2 lacks the byte after it; both report that the file breaks off in
    // the middle of a record.
    const struct {
        QByteArray content;
        const char* message;
    } cases[] = {
        {QByteArray(), "пуст"},
        {bytes({0, 1, 2, 3, 4, 5}), "обрывается посреди записи"},
        {bytes({2}), "обрывается посреди записи"},
    };
    for (const auto& c : cases) {
        writeFile(c.content);
        DemoFile in;
        ASSERT_TRUE(in.open(path()));
        EXPECT_EQ(in.read(), std::nullopt);
        EXPECT_TRUE(in.error().contains(QString::fromUtf8(c.message))) << in.error().toStdString();
        EXPECT_TRUE(in.error().contains(QDir::toNativeSeparators(path())));
    }
}

TEST_F(DemoFileTest, MissingOrUncreatableFileIsReported)
{
    DemoFile in;
    // Opening a file that does not exist fails with the full message; creating one inside a
    // missing directory fails with a message that has a fixed start.
    EXPECT_FALSE(in.open(path()));
    EXPECT_EQ(in.error(),
              QStringLiteral("Файл демонстрации «%1» не найден.").arg(QDir::toNativeSeparators(path())));

    DemoFile out;
    EXPECT_FALSE(out.create(dir.filePath(QStringLiteral("missing/demo"))));
    EXPECT_TRUE(out.error().startsWith(QStringLiteral("Не удалось создать файл демонстрации")))
        << out.error().toStdString();
}

TEST(DemoRecords, KeyPressesRecordCharactersFromCodeTen)
{
    // Each character becomes one record carrying the editor number as its code; Я, ё and № give
    // one byte each. Carriage return and line feed are kept as 13 and 10, while backspace, tab,
    // 0x03 and empty text give no records.
    const struct {
        int editor;
        QString text;
        std::vector<quint8> characters;
    } cases[] = {
        {2, QStringLiteral("A"), {0x41}}, {1, QStringLiteral("Яё№"), {0xDF, 0xB8, 0xB9}},
        {3, QStringLiteral("\r"), {13}},  {3, QStringLiteral("\n"), {10}},
        {1, QStringLiteral("\b"), {}},    {1, QStringLiteral("\t"), {}},
        {1, QStringLiteral("\x03"), {}},  {1, QString(), {}},
    };
    for (const auto& c : cases) {
        std::vector<DemoRecord> expected;
        for (quint8 character : c.characters)
            expected.push_back(DemoRecord{quint8(c.editor), QPoint(), character});
        EXPECT_EQ(typedRecords(c.editor, c.text), expected) << c.text.toStdString();
    }
}
