/*
 * Tests the start-up state of SealDocument and the temporary files it names in its private
 * directory. transferFilePath and undoFilePath build paths from TempDir, and removeTemporaryFiles
 * deletes the transfer file and undo files 1 through UndoCount, then resets UndoCount.
 */
#include "document/seal_document.h"
#include "document/temp_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

TEST(SealDocument, StartsWithTheStartUpDesign)
{
    const SealDocument doc;
    EXPECT_EQ(doc.OutlineKind, Circle);
    EXPECT_DOUBLE_EQ(doc.OutlineRadiusMm, 19.0);
    EXPECT_EQ(doc.SealSizeMm, 40);
    EXPECT_EQ(doc.ShapePreviewRadiusPx, 71);
    EXPECT_TRUE(doc.picture(1).PictureEnabled);
    for (int i = 2; i <= CentrePictureCount; ++i)
        EXPECT_FALSE(doc.picture(i).PictureEnabled) << i;
    EXPECT_DOUBLE_EQ(doc.line(1).TopIndentMm, 0.2);
    for (int i = 2; i <= TextLineCount; ++i)
        EXPECT_DOUBLE_EQ(doc.line(i).TopIndentMm, 0.0) << i;
    for (int i = 1; i <= TextLineCount; ++i) {
        EXPECT_DOUBLE_EQ(doc.line(i).BottomIndentMm, 0.1) << i;
        EXPECT_EQ(doc.line(i).Underline.Count, 40) << i;
    }
    EXPECT_FALSE(doc.FramePicture.isNull());
    EXPECT_FALSE(doc.picture(5).PictureMask.isNull());
    EXPECT_TRUE(doc.UpperText->isEmpty());
}

TEST(TemporaryFiles, RemovesTheTransferFileAndEveryUndoFile)
{
    QTemporaryDir dir;
    SealDocument doc;
    // TempDir carries its trailing slash, as the paths built from it expect.
    doc.TempDir = dir.path() + '/';
    doc.UndoCount = 3;
    // Undo file 2 is left uncreated, so the removal has to pass over a gap in the numbering.
    QStringList paths{transferFilePath(doc), undoFilePath(doc, 3), undoFilePath(doc, 1)};
    for (const QString& path : paths) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile unrelated(dir.path() + "/keep.txt");
    ASSERT_TRUE(unrelated.open(QIODevice::WriteOnly));
    unrelated.close();

    removeTemporaryFiles(doc); // undo file 2 is missing: skipped

    for (const QString& path : paths)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    // A file the document did not name stays in the directory.
    EXPECT_TRUE(QFile::exists(unrelated.fileName()));
    EXPECT_EQ(doc.UndoCount, 0);
}

TEST(TemporaryFiles, NoPrivateDirectoryMeansNoPathAtAll)
{
    SealDocument doc; // TempDir empty: a bare name would land in the current directory
    // Both path functions give an empty string rather than a bare file name.
    for (const QString& path : {transferFilePath(doc), undoFilePath(doc, 1)})
        EXPECT_TRUE(path.isEmpty()) << path.toStdString();
}
