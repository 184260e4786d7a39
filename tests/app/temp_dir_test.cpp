// Where the designer keeps its temporary files when the system's temporary
// folder cannot take them.

#include "app/main_window.h"
#include "qstring_printer.h"
#include "ui/message_boxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

class BrokenTempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        savedTmp = qgetenv("TMPDIR");
        savedCache = qgetenv("XDG_CACHE_HOME");
        qputenv("TMPDIR", QFile::encodeName(home.filePath("missing/tmp")));
        previousSink = setMessageSink([this](MessageKind, const QString& text) { messages << text; });
    }
    void TearDown() override
    {
        setMessageSink(previousSink);
        qputenv("TMPDIR", savedTmp);
        qputenv("XDG_CACHE_HOME", savedCache);
    }

    QTemporaryDir home; // made while the system folder still works
    QByteArray savedTmp;
    QByteArray savedCache;
    QStringList messages;
    MessageSink previousSink;
};

} // namespace

TEST_F(BrokenTempFolder, FallsBackToAPrivateFolderInTheUserCache)
{
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath("cache")));
    {
        TForm1 form;
        const QString tempDir = form.document().TempDir;
        EXPECT_TRUE(tempDir.startsWith(home.filePath("cache") + '/')) << tempDir.toStdString();
        EXPECT_TRUE(QFileInfo(tempDir).isDir());
        EXPECT_EQ(QFileInfo(tempDir).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(QDir(tempDir).absolutePath())))
            << messages[0].toStdString();
    }
}

TEST_F(BrokenTempFolder, WithNoFolderAtAllNothingIsWrittenElsewhere)
{
    QFile blocker(home.filePath("cache")); // a file where the cache folder would be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath("cache")));
    const QString workDir = QDir::currentPath();
    QDir::setCurrent(home.path());
    {
        TForm1 form;
        EXPECT_TRUE(form.document().TempDir.isEmpty());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Не удалось создать временный каталог")))
            << messages[0].toStdString();
    }
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList(QStringLiteral("cache")));
    QDir::setCurrent(workDir);
}
