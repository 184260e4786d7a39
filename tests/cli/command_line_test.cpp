/*
 * Drives the command-line entry points runCommandLine, isCommandLineVerb and answerWithoutDesigner
 * with argument lists, then checks their exit statuses, the pictures they write and what they
 * print. Every render writes into a QTemporaryDir, so its output is removed when the test ends.
 * Standard output and standard error are captured with googletest's internal capture, which is
 * started before a run and read right after it. The tables treat status 0 as success and 2 as
 * refused arguments. The start-picture test points the process's current directory at a temporary
 * one for its runs and sets it back at its end.
 */
#include "cli/command_line.h"

#include "qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

// A PNG and a BMP are both written, so the picture type follows the output suffix, as the refused
// .gif case below also shows; --size gives both sides in pixels, so 300 yields a 300×300 picture.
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

TEST(CommandLine, CentreLinesAreDrawnAcrossTheMiddle)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.png"));
    const QString withText = dir.filePath(QStringLiteral("text.png"));
    // ASSERT rather than EXPECT: comparing pixels only makes sense if both renders, identical
    // except for the two --centre lines, were written.
    ASSERT_EQ(runCommandLine({"render", "-o", plain, "--size", "400"}), 0);
    ASSERT_EQ(runCommandLine({"render", "-o", withText, "--size", "400", "--centre", "ОБРАЗЕЦ ОБРАЗЕЦ",
                              "--centre", "МП"}),
              0);

    // Two lines of 15 points at 0.5 mm a point: 7.5 mm each, 10 pixels a
    // millimetre, one above and one below the middle row.
    const QImage before(plain), after(withText);
    // changed grows as the union of every differing one-pixel rectangle, so it ends as the
    // bounding box of all ink the centre text added or removed.
    QRect changed;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    ASSERT_FALSE(changed.isEmpty());
    // Row 200 is the middle of the 400-pixel picture; the box must start above it and end below
    // it, so there is text on both sides.
    EXPECT_LT(changed.top(), 200);
    EXPECT_GT(changed.bottom(), 200);
    // 7.5 mm at 10 pixels a millimetre is 75 pixels each way, and 77 leaves two pixels to spare:
    // the box must lie within rows 123 to 277.
    EXPECT_GE(changed.top(), 200 - 77);
    EXPECT_LE(changed.bottom(), 200 + 77);
}

TEST(CommandLine, RefusesBadArguments)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png"));
    // Each list must give a nonzero status; 249 and 2801 sit one step outside the 250 to 2800
    // range named in the messages test below.
    const QList<QStringList> bad{
        {"render"},                              // no output
        {"render", "-o", dir.filePath("x.gif")}, // unknown picture type
        {"render", "-o", png, "--size", "249"},  // below the smallest raster
        {"render", "-o", png, "--size", "2801"}, // above the largest
        {"render", "-o", png, "--size", "big"},
        {"render", "-o", png, "--colour", "red"}, // unknown option
        {"render", "-o", png, "extra"},
    };
    for (const QStringList& arguments : bad)
        EXPECT_NE(runCommandLine(arguments), 0) << arguments.join(' ').toStdString();
    // None of the refused runs aimed at x.png may leave the file behind, so arguments are refused
    // before anything is written.
    EXPECT_FALSE(QFile::exists(png));
}

// What a run said on standard error, and its exit status.
struct SaidRun {
    int status = -1;
    QString err;
};

// Capture starts just before the run and is read just after it, so err holds only this run's
// standard error, decoded from the local 8-bit encoding.
SaidRun runSaying(const QStringList& arguments)
{
    ::testing::internal::CaptureStderr();
    SaidRun run;
    run.status = runCommandLine(arguments);
    run.err = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
    return run;
}

// The status-2 cases name the option and its allowed range; a size out of range and a size that is
// not a number get the same message. A successful run's last line names the file written.
TEST(CommandLine, SaysInRussianWhatIsWrongAndWhatWasWritten)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png"));
    const struct {
        QStringList arguments;
        int status;
        QString said; // the last line of standard error, after any progress
    } cases[] = {
        {{"render", "-o", png, "--size", "249"},
         2,
         QStringLiteral("tesmo render: --size: нужно целое число от 250 до 2800\n")},
        {{"render", "-o", png, "--size", "big"},
         2,
         QStringLiteral("tesmo render: --size: нужно целое число от 250 до 2800\n")},
        {{"render"}, 2, QStringLiteral("tesmo render: не указан файл для записи: нужен -o ФАЙЛ\n")},
        {{"render", "-o", png, "--strokes", "0"},
         2,
         QStringLiteral("tesmo render: --strokes: нужно целое число от 1 до 10000\n")},
        {{"render", "-o", png, "--seal-size", "201"},
         2,
         QStringLiteral("tesmo render: --seal-size: нужно целое число миллиметров от 1 до 200\n")},
        {{"render", "-o", png, "extra"},
         2,
         QStringLiteral("tesmo render: лишний аргумент «extra» (имя сохранённого проекта оканчивается на "
                        ".t80)\n")},
        {{"render", "-o", png, "--size", "250"}, 0, QStringLiteral("записан %1\n").arg(png)},
    };
    for (const auto& c : cases) {
        const SaidRun run = runSaying(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        // endsWith instead of equality lets any progress lines printed before the final message
        // pass.
        EXPECT_TRUE(run.err.endsWith(c.said)) << run.err.toStdString() << c.arguments.join(' ').toStdString();
    }
}

// Help goes to standard output with status 0. Its first line is compared on the raw text, newline
// included, while the other phrases are looked for in the simplified text.
TEST(CommandLine, RenderHelpIsRussianAndGivesTheSizeDefault)
{
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(runCommandLine({"render", "--help"}), 0);
    // The toolkit wraps the descriptions: read as one line.
    const QString help = QString::fromStdString(::testing::internal::GetCapturedStdout());
    // simplified turns each run of whitespace, line breaks included, into one space, so a phrase
    // broken by wrapping still matches as one string.
    const QString text = help.simplified();
    EXPECT_TRUE(
        help.startsWith(QStringLiteral("Использование: tesmo render [ФАЙЛ.t80] [параметры] -o ФАЙЛ\n")))
        << help.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("--size <пкс>"))) << help.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("от 250 до 2800"))) << help.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("разрешение, записанное в проекте ФАЙЛ.t80")))
        << help.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("а без проекта 1000"))) << help.toStdString();
}

// The first argument decides: render and dump are verbs, whatever follows them, while rec, demo
// and an empty list are not.
TEST(CommandLine, RenderAndDumpAreTheVerbs)
{
    EXPECT_TRUE(isCommandLineVerb({"render"}));
    EXPECT_TRUE(isCommandLineVerb({"dump", "a.t80"}));
    EXPECT_FALSE(isCommandLineVerb({"rec"}));
    EXPECT_FALSE(isCommandLineVerb({"demo"}));
    EXPECT_FALSE(isCommandLineVerb({}));
}

TEST(CommandLine, WhatNeedsNoDesignerIsAnsweredWithoutADisplay)
{
    // status holds the answer expected without starting the designer; nullopt means the call must
    // hand over to it.
    struct Case {
        QStringList arguments;
        bool hasDisplay;
        std::optional<int> status; // nothing: the designer starts
    };
    // Without a display, anything that would start the designer is answered with 2. With one, a
    // misspelt verb or a .png name is still refused, while a .t80 name, rec, demo, no arguments or
    // toolkit options like -platform go on to the designer.
    const Case cases[] = {
        {{"--help"}, false, 0},
        {{"-h"}, false, 0},
        {{"--version"}, false, 0},
        {{"check"}, false, 2}, // no such verb
        {{"rendr", "-o", "x.png"}, true, 2},
        {{"seal.png"}, true, 2},
        {{}, false, 2}, // the designer needs a display
        {{"seal.t80"}, false, 2},
        {{"demo"}, false, 2},
        {{}, true, std::nullopt},
        {{"seal.t80"}, true, std::nullopt},
        {{"rec"}, true, std::nullopt},
        {{"demo"}, true, std::nullopt},
        {{"-platform", "offscreen"}, true, std::nullopt}, // the toolkit's own options
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const std::optional<int> status = answerWithoutDesigner(c.arguments, c.hasDisplay);
        const QString out = QString::fromStdString(::testing::internal::GetCapturedStdout());
        const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
        const std::string name = c.arguments.join(' ').toStdString() + (c.hasDisplay ? "" : " (no display)");
        EXPECT_EQ(status, c.status) << name;
        // A status of 0 must come with text on standard output and a status of 2 with a message on
        // standard error.
        if (status == 0) {
            EXPECT_FALSE(out.isEmpty()) << name;
        }
        if (status == 2) {
            EXPECT_FALSE(said.isEmpty()) << name;
        }
    }
    ::testing::internal::CaptureStdout();
    // The version line is compared exactly; the unknown verb must be quoted in «» and the known
    // verbs listed, and the no-display refusal must say a display is needed.
    answerWithoutDesigner({"--version"}, false);
    EXPECT_EQ(QString::fromStdString(::testing::internal::GetCapturedStdout()),
              QStringLiteral("Tesmo 0.81\n"));
    ::testing::internal::CaptureStderr();
    answerWithoutDesigner({"check"}, true);
    const QString unknown = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_TRUE(unknown.contains(QStringLiteral("«check»"))
                && unknown.contains(QStringLiteral("render, dump")))
        << unknown.toStdString();
    ::testing::internal::CaptureStderr();
    answerWithoutDesigner({}, false);
    EXPECT_TRUE(QString::fromStdString(::testing::internal::GetCapturedStderr())
                    .contains(QStringLiteral("нужен дисплей")));
}

// The start-up design reads rusgerb.bmp from the current directory, so the test runs in a
// temporary one. With no such file nothing is said; a directory or a non-picture file of that name
// is named in «», and each render still exits 0.
TEST(CommandLine, AStartPictureThatCannotBeReadIsSaidAndTheBuiltInOneDrawn)
{
    QTemporaryDir dir;
    const QString workDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString output = dir.filePath(QStringLiteral("seal.png"));
    // Each call captures the standard error of one render and checks it succeeds, so the three
    // cases differ only in what sits at rusgerb.bmp.
    const auto render = [&] {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(runCommandLine({"render", "--size", "250", "-o", output}), 0);
        return QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
    };
    EXPECT_FALSE(render().contains(QStringLiteral("rusgerb.bmp"))); // none: nothing to say
    // A directory with the picture's name exists but cannot be read as a picture.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("rusgerb.bmp")));
    EXPECT_TRUE(render().contains(QStringLiteral("«rusgerb.bmp»")));
    // The directory is removed first so a file of the same name can be created in its place.
    ASSERT_TRUE(QDir().rmdir(QStringLiteral("rusgerb.bmp")));
    QFile garbage(QStringLiteral("rusgerb.bmp"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture");
    garbage.close();
    EXPECT_TRUE(render().contains(QStringLiteral("«rusgerb.bmp»")));
    QDir::setCurrent(workDir);
}

// A centre picture from a file, one-colour or as a halftone made for the
// raster of --size; what cannot be made is said.
TEST(CommandLine, CentrePictureAsHalftone)
{
    // A uniform grey 128 picture, saved as BMP, serves as the centre picture for every case.
    QTemporaryDir dir;
    QImage grey(100, 100, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    const QString picture = dir.filePath(QStringLiteral("grey.bmp"));
    ASSERT_TRUE(grey.save(picture));
    const QString png = dir.filePath(QStringLiteral("x.png"));
    const struct {
        QStringList arguments;
        int status;
        QString said;
    } cases[] = {
        {{"render", "-o", png, "--halftone", "80"},
         2,
         QStringLiteral("tesmo render: --halftone: нужен рисунок --centre-picture\n")},
        {{"render", "-o", png, "--centre-picture", picture, "--halftone", "80,x"},
         2,
         QStringLiteral(
             "tesmo render: --halftone: нужно число линий на сантиметр больше 0 и, через запятую, угол "
             "в градусах\n")},
        {{"render", "-o", png, "--size", "1000", "--centre-picture", picture, "--halftone", "80"},
         2,
         QStringLiteral("tesmo render: --halftone: Растр 80 лин/см мельче точек рабочего растра: при этом "
                        "разрешении — не больше 62 лин/см; увеличьте «Разрешение в пикселях»\n")},
        {{"render", "-o", png, "--size", "1400", "--centre-picture", picture, "--halftone", "80,45"},
         0,
         QStringLiteral("записан %1\n").arg(png)},
    };
    for (const auto& c : cases) {
        const SaidRun run = runSaying(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.endsWith(c.said)) << run.err.toStdString();
    }

    // One-colour, grey 128 is ink at the start brightness: the middle of the
    // seal is solid. As a halftone about half of it is.
    auto inkedShare = [](const QImage& seal) {
        // The 100×100 window of rows and columns 650 to 749 lies around pixel 700, the middle of
        // the 1400-pixel picture. Any pixel that is not pure white counts, and dividing by 10000,
        // the window's pixel count, gives the inked share.
        int inked = 0;
        for (int y = 650; y < 750; ++y)
            for (int x = 650; x < 750; ++x)
                inked += seal.pixel(x, y) != qRgb(255, 255, 255);
        return inked / 10000.0;
    };
    // Measures the file from the last table case, the 45-degree halftone at size 1400.
    EXPECT_NEAR(inkedShare(QImage(png)), 0.5, 0.05);
    // Renders over the same file without --halftone, so the one-colour centre fills the window and
    // the share is exactly 1.0.
    ASSERT_EQ(runCommandLine({"render", "-o", png, "--size", "1400", "--centre-picture", picture}), 0);
    EXPECT_EQ(inkedShare(QImage(png)), 1.0);
}
