/*
 * Checks that the render verb can write a design file (.t80) and read it back, with command-line
 * options laid over what the file stores. Each test works in its own temporary folder. It runs
 * runCommandLine or runVerb, then checks the result by reopening it through openParameterFile or
 * by loading and comparing pictures. Further tests cover refusals (missing, damaged or foreign
 * files, and over-long text) and which lone argument designFileArgument treats as a design to
 * open.
 */
#include "cli/command_line.h"
#include "document/seal_document.h"
#include "editing/rtf_reader.h"
#include "files/parameter_file.h"
#include "verb_run.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// Reopens a written design and returns its centre text as plain text. A failed open is recorded as
// a non-fatal failure with the reader's error, and the text of a freshly built SealDocument is
// returned instead.
QString centreText(const QString& path)
{
    SealDocument doc;
    QString error;
    EXPECT_TRUE(openParameterFile(path, doc, &error)) << error.toStdString();
    return doc.CentreText->toPlainText();
}

} // namespace

TEST(DesignFileCommandLine, ASavedDesignRendersAsTheOptionsThatMadeIt)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("seal.t80"));
    const QString fromOptions = dir.filePath(QStringLiteral("options.png"));
    const QString fromFile = dir.filePath(QStringLiteral("file.png"));
    // One option list feeds both the design written first and the picture rendered straight from
    // options. The picture rendered from the design can only match if the file kept every one of
    // these options.
    const QStringList options{"--centre", "ОБРАЗЕЦ", "--upper", "ООО «ТЕСМО»", "--outline", "polygon:6x19"};
    ASSERT_EQ(runCommandLine(QStringList{"render", "-o", design} + options), 0);
    ASSERT_EQ(runCommandLine(QStringList{"render", "-o", fromOptions, "--size", "300"} + options), 0);
    // Only the design path and the size are given here, so outline and texts must all come from
    // the file.
    ASSERT_EQ(runCommandLine({"render", design, "-o", fromFile, "--size", "300"}), 0);

    EXPECT_EQ(centreText(design), QStringLiteral("ОБРАЗЕЦ"));
    // Both pictures are converted to RGB32 before comparing, so a difference in stored pixel
    // format alone cannot fail the test, while any pixel difference still does.
    const QImage expected(fromOptions), actual(fromFile);
    ASSERT_EQ(actual.size(), QSize(300, 300));
    EXPECT_EQ(actual.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

TEST(DesignFileCommandLine, OptionsChangeTheSavedDesignAndKeepTheRest)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.t80"));
    const QString second = dir.filePath(QStringLiteral("second.t80"));
    // The first design stores centre text, split sides and a 50 mm seal, and the second run adds
    // only an outline.
    ASSERT_EQ(runCommandLine({"render", "-o", first, "--centre", "МП", "--split-sides", "--seal-size", "50"}),
              0);
    ASSERT_EQ(runCommandLine({"render", first, "--outline", "ellipse:20x15", "-o", second}), 0);

    SealDocument doc;
    QString error;
    ASSERT_TRUE(openParameterFile(second, doc, &error)) << error.toStdString();
    EXPECT_EQ(doc.CentreText->toPlainText(), QStringLiteral("МП"));
    EXPECT_TRUE(doc.SplitBySides); // not given the second time, kept from the file
    EXPECT_EQ(doc.SealSizeMm, 50);
    EXPECT_EQ(doc.OutlineKind, Ellipse);
    // ellipse:20x15 is read as half width 20 mm and half height 15 mm.
    EXPECT_DOUBLE_EQ(doc.OutlineHalfWidthMm, 20.0);
    EXPECT_DOUBLE_EQ(doc.OutlineHalfHeightMm, 15.0);
}

TEST(DesignFileCommandLine, SizeSetsTheResolutionOfAWrittenDesign)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.t80"));
    const QString second = dir.filePath(QStringLiteral("second.t80"));
    // --size is stored in the design as RasterResolutionPx. The second design is written without
    // --size, so its 1500 can only have been copied from the first.
    ASSERT_EQ(runCommandLine({"render", "--size", "1500", "-o", first}), 0);
    ASSERT_EQ(runCommandLine({"render", first, "-o", second}), 0); // no --size: the design's own
    for (const QString& path : {first, second}) {
        SealDocument doc;
        QString error;
        ASSERT_TRUE(openParameterFile(path, doc, &error)) << error.toStdString();
        EXPECT_EQ(doc.RasterResolutionPx, 1500) << path.toStdString();
    }
}

TEST(DesignFileCommandLine, WithoutSizeAPictureTakesTheResolutionTheDesignStores)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("seal.t80"));
    const QString picture = dir.filePath(QStringLiteral("seal.png"));
    // A case with a stored size writes a design at that --size and then renders it without --size.
    // The nullptr case renders with no design at all, and the picture must then be 1000 pixels a
    // side.
    const struct {
        const char* storedSize; // --size of the written design; none: no design file
        int side;
    } cases[] = {{"300", 300}, {"500", 500}, {nullptr, 1000}};
    for (const auto& c : cases) {
        QStringList render{"render", "-o", picture};
        if (c.storedSize) {
            ASSERT_EQ(runCommandLine({"render", "--size", QString::fromLatin1(c.storedSize), "-o", design}),
                      0);
            // The design path is appended after "-o picture", so a design given after the options
            // must still be read.
            render << design;
        }
        ASSERT_EQ(runCommandLine(render), 0) << render.join(' ').toStdString();
        EXPECT_EQ(QImage(picture).size(), QSize(c.side, c.side)) << render.join(' ').toStdString();
    }
}

TEST(DesignFileCommandLine, PictureOptionsThatADesignCannotHoldAreSaidToDoNothing)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("seal.t80"));
    // These options only affect how a picture is written. Writing a .t80 with any of them must
    // still succeed with status 0 and warn on stderr that the option does nothing.
    for (const char* option : {"--sheet", "--transparent", "--curves", "--mirror"}) {
        ::testing::internal::CaptureStderr();
        const int status = runCommandLine({"render", QString::fromLatin1(option), "-o", design});
        const QString said = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
        EXPECT_EQ(status, 0) << option;
        EXPECT_TRUE(said.contains(QStringLiteral("%1 не действует").arg(QLatin1String(option))))
            << said.toStdString();
    }
}

TEST(DesignFileCommandLine, WritingTheStartUpDesignGivesTheHeadlessWritersBytes)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("start.t80"));
    // With no options the written design is the start-up design. The file must equal, byte for
    // byte, what parameterFileBytes makes from the document read back.
    ASSERT_EQ(runCommandLine({"render", "-o", design}), 0);
    SealDocument doc;
    QString error;
    ASSERT_TRUE(openParameterFile(design, doc, &error)) << error.toStdString();
    QFile file(design);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), parameterFileBytes(doc));
}

TEST(DesignFileCommandLine, RefusesMissingDamagedAndForeignFiles)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png"));
    const QString damaged = dir.filePath(QStringLiteral("damaged.t80"));
    // The file holds plain text that no design reader can accept.
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a design");
    file.close();
    // Every row must fail with a nonzero status: a missing file, a damaged one, a PNG given as a
    // design, two designs at once, dump without a file, and dump on a folder.
    const QList<QStringList> bad{
        {"render", dir.filePath("missing.t80"), "-o", png},
        {"render", damaged, "-o", png},
        {"render", dir.filePath("seal.png"), "-o", png}, // not a design file
        {"render", damaged, damaged, "-o", png},
        {"dump", dir.filePath("missing.t80")},
        {"dump", damaged},
        {"dump"},
        {"dump", dir.path()}, // a folder
    };
    for (const QStringList& arguments : bad)
        EXPECT_NE(runCommandLine(arguments), 0) << arguments.join(' ').toStdString();
    // None of the refused runs may leave the PNG behind.
    EXPECT_FALSE(QFile::exists(png));
}

TEST(DesignFileCommandLine, OnlyALoneDesignFileOpensTheDesigner)
{
    // As these cases show, a single argument ending in .t80, in upper or lower case, is returned
    // as is. An empty list, a verb name or another extension gives an empty string.
    EXPECT_EQ(designFileArgument({"seal.t80"}), QStringLiteral("seal.t80"));
    EXPECT_EQ(designFileArgument({"/home/a/SEAL.T80"}), QStringLiteral("/home/a/SEAL.T80"));
    EXPECT_TRUE(designFileArgument({}).isEmpty());
    EXPECT_TRUE(designFileArgument({"rec"}).isEmpty());
    EXPECT_TRUE(designFileArgument({"seal.png"}).isEmpty());
}

// A design whose text is larger than any seal holds is refused by every verb
// at once, with the reader's reason, instead of laying out its lines.
TEST(DesignFileCommandLine, ADesignWithATextLargerThanASealHoldsIsRefused)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("long.t80"));
    SealDocument doc;
    QStringList lines;
    // The loop runs from 0 through MaxRichTextLines inclusive, giving one line more than the
    // maximum.
    for (int i = 0; i <= MaxRichTextLines; ++i)
        lines << QStringLiteral("ООО");
    doc.UpperText->setPlainText(lines.join(QLatin1Char('\n')));
    QFile file(design);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The over-long document is written straight to disk with parameterFileBytes, so only the
    // reader sees it.
    file.write(parameterFileBytes(doc));
    file.close();
    const QString png = dir.filePath(QStringLiteral("x.png"));
    for (const QStringList& arguments : {QStringList{"render", design, "-o", png},
                                         QStringList{"check", design}, QStringList{"dump", design}}) {
        // runVerb returns the status with the captured stderr. Render, check and dump must each
        // exit with 2 and quote the reader's message naming the upper-lines text.
        const VerbRun run = runVerb(arguments);
        const QString& said = run.err;
        EXPECT_EQ(run.status, 2) << arguments.first().toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("текст «Верхние строки» слишком велик: больше 1000 строк")))
            << said.toStdString();
    }
    EXPECT_FALSE(QFile::exists(png));
}
