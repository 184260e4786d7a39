// Saving a whole file: only a regular file is ever replaced, and a failed
// save says the system's reason and keeps the old file.

#include "document/whole_files.h"
#include "file_size_limit.h"
#include "qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace tesmo;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The system's words for an error number, in the user's language.
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

TEST(WholeFiles, ReplacesARegularFileAndWhatALinkLeadsTo)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("seal.png"));
    const QString link = dir.filePath(QStringLiteral("link.png"));
    ASSERT_EQ(replaceWholeFile(target, "old"), QString());
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(replaceWholeFile(link, "new"), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(target), QByteArray("new"));
    EXPECT_FALSE(isNonRegularFile(target));
    EXPECT_FALSE(isNonRegularFile(dir.filePath(QStringLiteral("missing.png"))));
}

TEST(WholeFiles, NeverReplacesWhatIsNotARegularFile)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString linkToPipe = dir.filePath(QStringLiteral("link.png"));
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));
    const QString folder = dir.filePath(QStringLiteral("folder.png"));
    ASSERT_TRUE(QDir().mkdir(folder));

    for (const QString& path : {pipe, linkToPipe, folder}) {
        EXPECT_TRUE(isNonRegularFile(path)) << path.toStdString();
        EXPECT_EQ(replaceWholeFile(path, "picture"), nonRegularFileReason()) << path.toStdString();
    }
    struct stat status { };
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size(), 2);
}

TEST(WholeFiles, AFailedWriteSaysTheSystemsReasonAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.t80"));
    ASSERT_EQ(replaceWholeFile(path, "old"), QString());
    QString smallWrite;
    QString largeWrite;
    withFileSizeLimit(1000, [&] {
        smallWrite = replaceWholeFile(path, QByteArray(100, 'a'));
        largeWrite = replaceWholeFile(path, QByteArray(100000, 'a'));
    });

    EXPECT_EQ(smallWrite, QString());
    EXPECT_EQ(largeWrite, systemReason(EFBIG));
    EXPECT_EQ(contents(path), QByteArray(100, 'a'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"design.t80"});
}

TEST(WholeFiles, ANameTooLongIsSaidSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString(300, QLatin1Char('n')) + QStringLiteral(".png"));
    EXPECT_EQ(replaceWholeFile(path, "picture"), systemReason(ENAMETOOLONG));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}
