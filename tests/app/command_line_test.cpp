#include "app/command_line.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

TEST(CommandLine, RendersTheStartUpDesignToASquarePicture)
{
    QTemporaryDir dir;
    for (const char* name : {"seal.png", "seal.bmp"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_EQ(runCommandLine({"render", "-o", path, "--size", "300"}), 0) << name;
        const QImage picture(path);
        EXPECT_EQ(picture.size(), QSize(300, 300)) << name;
    }
}

TEST(CommandLine, RefusesBadArguments)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png"));
    const QList<QStringList> bad{
        {"render"},                              // no output
        {"render", "-o", dir.filePath("x.jpg")}, // unknown picture type
        {"render", "-o", png, "--size", "249"},  // below the smallest raster
        {"render", "-o", png, "--size", "2801"}, // above the largest
        {"render", "-o", png, "--size", "big"},
        {"render", "-o", png, "--colour", "red"}, // unknown option
        {"render", "-o", png, "extra"},
    };
    for (const QStringList& arguments : bad)
        EXPECT_NE(runCommandLine(arguments), 0) << arguments.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(png));
}

TEST(CommandLine, OnlyRenderIsAVerb)
{
    EXPECT_TRUE(isCommandLineVerb({"render"}));
    EXPECT_FALSE(isCommandLineVerb({"rec"}));
    EXPECT_FALSE(isCommandLineVerb({"demo"}));
    EXPECT_FALSE(isCommandLineVerb({}));
}
