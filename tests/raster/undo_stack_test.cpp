/*
 * These tests cover the BMP files that hold raster snapshots and the undo stack built on them.
 * writeRasterBmp and readRasterBmp must round-trip a raster exactly. They must also refuse any
 * file the writer did not produce. saveundo writes WorkingRaster to the next numbered file in
 * TempDir and raises UndoCount. undo reads the newest file back, deletes it and lowers the count,
 * while clearUndo deletes them all. The fixture gives each test its own temporary directory and a
 * 37×37 noise raster, so the undo files land there and are removed with it.
 */
#include "document/temp_files.h"
#include "qstring_printer.h"
#include "raster/raster_bmp.h"
#include "raster/undo_stack.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// Every byte of every pixel varies, so that a file that drops or reorders
// anything is caught.
QImage noiseRaster(int width, int height, quint32 seed)
{
    // RGB32 is the format the reader is expected to give back, so the round trip can compare raw
    // bytes.
    QImage raster(width, height, QImage::Format_RGB32);
    // A fixed seed gives the same raster each run, and different seeds give rasters the tests can
    // tell apart.
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raster.setPixel(x, y, 0xFF000000u | (random.generate() & 0xFFFFFFu));
    return raster;
}

class UndoStack : public ::testing::Test {
protected:
    UndoStack()
    {
        // The trailing slash matters because undo file names are appended to TempDir, as in
        // tesmoundo1.bmp.
        doc.TempDir = dir.path() + QLatin1Char('/');
        doc.WorkingRaster = noiseRaster(37, 37, 1);
    }
    // QTemporaryDir removes its directory, and any undo files still in it, when the fixture is
    // destroyed.
    QTemporaryDir dir;
    SealDocument doc;
};

} // namespace

TEST(RasterBmp, GivesTheRasterBackBitForBitAndIsAPlainBmp)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.bmp"));
    const QImage raster = noiseRaster(33, 17, 2); // odd sizes: no padding to hide behind
    ASSERT_EQ(writeRasterBmp(raster, path), QString());

    QString error;
    const QImage back = readRasterBmp(path, &error);
    EXPECT_EQ(error, QString());
    ASSERT_EQ(back.size(), raster.size());
    EXPECT_EQ(back.format(), QImage::Format_RGB32);
    // The scanline bytes are compared whole, alpha included, so a reader that reorders channels,
    // flips rows or changes the alpha byte fails here.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(back.constBits()), back.sizeInBytes()),
              QByteArray(reinterpret_cast<const char*>(raster.constBits()), raster.sizeInBytes()));

    // Qt's own BMP reader is used as an independent check. Opposite corners are compared, so an
    // upside-down or mirrored file is caught.
    const QImage viewed(path, "BMP"); // any BMP reader opens it the right way up
    ASSERT_EQ(viewed.size(), raster.size());
    EXPECT_EQ(viewed.pixel(0, 0), raster.pixel(0, 0));
    EXPECT_EQ(viewed.pixel(32, 16), raster.pixel(32, 16));
}

TEST(RasterBmp, RefusesFilesItDidNotWrite)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.bmp"));
    ASSERT_EQ(writeRasterBmp(noiseRaster(8, 8, 3), ours), QString());
    QFile file(ours);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    const QString other = dir.filePath(QStringLiteral("other.bmp"));
    // A valid BMP of another layout, 24-bit from RGB888, must still be refused.
    ASSERT_TRUE(noiseRaster(8, 8, 3).convertToFormat(QImage::Format_RGB888).save(other, "BMP"));
    struct Case {
        const char* what;
        QByteArray content;
    };
    // The last case overwrites bytes 18 to 21, the width field of the BMP info header, with
    // 0x7FFFFFFF.
    const Case cases[] = {
        {"cut short", bytes.left(bytes.size() - 1)},
        {"not a BMP", QByteArray("hello, world")},
        {"empty", QByteArray()},
        {"a width beyond reason", bytes.left(18) + QByteArray("\xFF\xFF\xFF\x7F", 4) + bytes.mid(22)},
    };
    for (const Case& c : cases) {
        // One path is reused, and Truncate makes each case replace the previous file's content.
        const QString path = dir.filePath(QStringLiteral("bad.bmp"));
        QFile bad(path);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(c.content);
        bad.close();
        QString error;
        EXPECT_TRUE(readRasterBmp(path, &error).isNull()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    QString error;
    EXPECT_TRUE(readRasterBmp(other, &error).isNull()) << "a 24-bit BMP of another program";
    // A missing file must also give a null image.
    EXPECT_TRUE(readRasterBmp(dir.filePath(QStringLiteral("missing.bmp")), &error).isNull());
}

// Each push uses the next number, and each pop restores and deletes the highest number, so the
// stack behaves as newest first.
TEST_F(UndoStack, PushesNumberedFilesAndPopsThemNewestFirst)
{
    const QImage first = doc.WorkingRaster;
    ASSERT_EQ(saveundo(doc), QString());
    doc.WorkingRaster = noiseRaster(37, 37, 2);
    const QImage second = doc.WorkingRaster;
    ASSERT_EQ(saveundo(doc), QString());
    doc.WorkingRaster = noiseRaster(37, 37, 3);
    EXPECT_EQ(doc.UndoCount, 2);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tesmoundo1.bmp"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tesmoundo2.bmp"))));

    ASSERT_EQ(undo(doc), QString());
    EXPECT_EQ(doc.WorkingRaster, second);
    EXPECT_EQ(doc.UndoCount, 1);
    EXPECT_FALSE(QFile::exists(undoFilePath(doc, 2)));
    ASSERT_EQ(undo(doc), QString());
    EXPECT_EQ(doc.WorkingRaster, first);
    EXPECT_EQ(doc.UndoCount, 0);

    // Undo on an empty stack is not an error: it returns no message and leaves the raster alone.
    EXPECT_EQ(undo(doc), QString()) << "an empty stack has nothing to give";
    EXPECT_EQ(doc.WorkingRaster, first);
}

TEST_F(UndoStack, AFileThatCannotBeWrittenChangesNothingAndIsNamed)
{
    // The directory gone/ does not exist, so the first undo file cannot be created.
    doc.TempDir = dir.filePath(QStringLiteral("gone/"));
    const QString error = saveundo(doc);
    EXPECT_TRUE(error.contains(QStringLiteral("Не удалось записать файл отмены"))) << error.toStdString();
    // The message names file 1, the number the push would have taken, and the count stays 0.
    EXPECT_TRUE(error.contains(undoFilePath(doc, 1))) << error.toStdString();
    EXPECT_EQ(doc.UndoCount, 0);
}

TEST_F(UndoStack, AFileThatCannotBeReadLeavesTheRasterAndTheCount)
{
    ASSERT_EQ(saveundo(doc), QString());
    const QImage current = noiseRaster(37, 37, 4);
    doc.WorkingRaster = current;
    QFile file(undoFilePath(doc, 1));
    // Cutting the file to 100 bytes makes it unreadable as a raster file.
    ASSERT_TRUE(file.resize(100));

    const QString error = undo(doc);
    EXPECT_TRUE(error.contains(QStringLiteral("Не удалось прочитать файл отмены"))) << error.toStdString();
    EXPECT_TRUE(error.contains(undoFilePath(doc, 1)));
    // A failed read must leave the count and the raster alone, so the snapshot is not lost.
    EXPECT_EQ(doc.UndoCount, 1);
    EXPECT_EQ(doc.WorkingRaster, current);
}

TEST_F(UndoStack, ClearingDeletesEveryFileAndSkipsMissingOnes)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(saveundo(doc), QString());
    // With the middle file removed, clearUndo must still report no error and delete files 1 and 3.
    QFile::remove(undoFilePath(doc, 2));
    EXPECT_EQ(clearUndo(doc), QString());
    EXPECT_EQ(doc.UndoCount, 0);
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(QFile::exists(undoFilePath(doc, n))) << n;
}
