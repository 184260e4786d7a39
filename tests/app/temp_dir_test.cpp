// Where and when the designer makes its private temporary directory: at the
// first temporary file, in the system's temporary folder or, when that
// cannot take it, in the user's cache.

#include "app/main_window.h"
#include "document/temp_files.h"
#include "named_control.h"
#include "pages/raster/raster_page.h"
#include "qstring_printer.h"
#include "scoped_environment.h"
#include "ui/message_boxes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// The system's temporary folder is home/tmp, which a test makes when it
// wants one; the cache folder is set by each test.
class TempFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        previousSink = setMessageSink([this](MessageKind, const QString& text) { messages << text; });
        // The negative that these tests make is let go when the designer closes.
        previousChoice = setChoiceAnswerer([](const QString&, const QStringList&) { return 1; });
    }
    void TearDown() override
    {
        setChoiceAnswerer(previousChoice);
        setMessageSink(previousSink);
    }

    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // Creates a small working raster and turns it negative, the first
    // command that keeps an undo file; gives the raster as created.
    static QImage firstUndo(TForm1& form)
    {
        auto* page = form.findChild<RasterPage*>();
        control<QLineEdit>(page, "Edit13")->setText(QStringLiteral("100"));
        control<QToolButton>(page, "SpeedButton3")->click();
        EXPECT_TRUE(form.document().RasterCreated);
        const QImage created = form.document().WorkingRaster.copy();
        control<QToolButton>(page, "SpeedButton34")->click();
        return created;
    }

    QTemporaryDir home; // made while the system folder still works
    ScopedEnvironment tmp{"TMPDIR", home.filePath("tmp")};
    // Each test sets its own; what was there comes back after it.
    ScopedEnvironment cache{"XDG_CACHE_HOME", qEnvironmentVariable("XDG_CACHE_HOME")};
    QStringList messages;
    MessageSink previousSink;
    ChoiceAnswerer previousChoice;
};

} // namespace

TEST_F(TempFolders, TheDirectoryIsMadeAtTheFirstUndoFileAndGoesOnClose)
{
    const QString tmp = home.filePath("tmp");
    ASSERT_TRUE(QDir().mkdir(tmp));
    TForm1 form;
    EXPECT_TRUE(entries(tmp).isEmpty());
    EXPECT_TRUE(form.document().TempDir.isEmpty());
    form.findChild<QAction*>(QStringLiteral("N5"))->trigger(); // "Создать новую печать" needs no file
    EXPECT_TRUE(entries(tmp).isEmpty());

    firstUndo(form);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const QStringList made = entries(tmp);
    ASSERT_EQ(made.size(), 1);
    const QString dir = QDir(tmp).filePath(made[0]) + '/';
    EXPECT_EQ(form.document().TempDir, dir);
    // Beside the undo file, the lock that tells other designers this one runs.
    EXPECT_EQ(entries(dir), QStringList({QStringLiteral("owner.lock"), QStringLiteral("tesmoundo1.bmp")}));
    EXPECT_EQ(QFileInfo(dir).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    form.close();
    EXPECT_TRUE(entries(tmp).isEmpty());
}

TEST_F(TempFolders, FallsBackToAPrivateFolderInTheUserCache)
{
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath("cache")));
    TForm1 form;
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_TRUE(form.makeTempDir());
    const QString tempDir = form.document().TempDir;
    EXPECT_TRUE(tempDir.startsWith(home.filePath("cache") + '/')) << tempDir.toStdString();
    EXPECT_TRUE(QFileInfo(tempDir).isDir());
    EXPECT_EQ(QFileInfo(tempDir).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(QDir(tempDir).absolutePath())))
        << messages[0].toStdString();
    // The missing system folder is named, not left blank.
    EXPECT_TRUE(
        messages[0].contains(QStringLiteral("«%1»").arg(QDir::toNativeSeparators(home.filePath("tmp")))))
        << messages[0].toStdString();
    ASSERT_TRUE(form.makeTempDir()); // made once: said once
    EXPECT_EQ(form.document().TempDir, tempDir);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(TempFolders, WithNoFolderAtAllTheUndoIsRefusedAndNothingIsWrittenElsewhere)
{
    QFile blocker(home.filePath("cache")); // a file where the cache folder would be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath("cache")));
    const QString workDir = QDir::currentPath();
    QDir::setCurrent(home.path());
    {
        TForm1 form;
        EXPECT_TRUE(messages.isEmpty());
        const QImage created = firstUndo(form);
        EXPECT_TRUE(form.document().TempDir.isEmpty());
        EXPECT_EQ(form.document().UndoCount, 0);
        EXPECT_EQ(form.document().WorkingRaster, created); // the command stopped before any change
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Не удалось создать временный каталог")))
            << messages[0].toStdString();
    }
    EXPECT_EQ(entries(home.path()), QStringList(QStringLiteral("cache")));
    QDir::setCurrent(workDir);
}
