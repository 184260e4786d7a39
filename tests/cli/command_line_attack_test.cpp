/*
 * Runs the command line's render and dump verbs through runCommandLine with extreme option values,
 * and with outputs or designs that cannot be written or read as plain files, then checks the exit
 * status and what is left on disk. hostileOptions writes a broken picture and a grey picture into
 * the scratch folder before building its argument lists, so those files exist when the runs name
 * them. Each test makes its own QTemporaryDir, so no file from one test reaches another. Every
 * refusal here is expected to end with status 2.
 */
#include "cli/command_line.h"
#include "file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tesmo;

namespace {

// Hostile values for every option: each run ends with status 0 or 2, and
// (under the sanitizer build) without a report.
QList<QStringList> hostileOptions(const QString& dir)
{
    const QString longText(100000, QChar(0x0416));
    // The bytes are read through the local 8-bit encoding, so the exact string the options receive
    // depends on the locale the test runs in.
    const QString invalidUtf8 = QString::fromLocal8Bit("\xff\xfe\xc3(");
    const QString corrupt = dir + QStringLiteral("/corrupt.bmp");
    QFile file(corrupt);
    // If the file cannot be opened nothing is written, and the runs that name it still go ahead
    // against a missing file.
    if (file.open(QIODevice::WriteOnly)) {
        static const char header[] = "BM\x36\0\0\0\0\0\0\0\x36\0\0\0garbage";
        // Subtracting one leaves out the zero the string literal adds at its end; the zeros
        // written inside the literal are kept, because write takes a length rather than stopping
        // at the first zero.
        file.write(header, sizeof header - 1);
    }
    file.close();
    QList<QStringList> runs;
    // Each of these twelve values is tried with each of the fourteen options below, one option per
    // run: 168 runs.
    const QStringList values{"",       "-1",       "0",      "nan",        "inf",
                             "-inf",   "1e308",    "-1e308", "2147483648", "99999999999999999999",
                             longText, invalidUtf8};
    for (const char* option : {"--size", "--outline", "--seal-size", "--picture-band", "--frame-picture",
                               "--centre-picture", "--halftone", "--centre", "--upper", "--lower", "--line",
                               "--interval", "--sheet-size", "--place"}) {
        for (const QString& value : values)
            runs.append({QString::fromLatin1(option), value});
    }
    for (const char* outline :
         {"circle:1e308", "rectangle:1e308x1e308", "ellipse:1e308x0.1", "polygon:100x1e308", "circle:1e-308"})
        runs.append({"--outline", QString::fromLatin1(outline)});
    for (const char* band : {"10000,40", "200000000,40", "1227133512.57,40", "171798691.76,1",
                             "1e308,2147483647", "1e-308,1000,uneven,each-side"}) {
        // Each band is tried twice, alone and with a seven-sided outline, so it is also laid along
        // a polygon.
        runs.append({"--picture-band", QString::fromLatin1(band)});
        runs.append({"--picture-band", QString::fromLatin1(band), "--outline", "polygon:7x15"});
    }
    runs.append({"--interval", "1e9", "--upper", "ОБРАЗЕЦ"});
    runs.append({"--interval", "2147483648", "--upper", "ОБРАЗЕЦ"});
    runs.append({"--frame-picture", corrupt});
    runs.append({"--centre-picture", corrupt, "--halftone", "80"});
    QImage grey(20, 20, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    // A flat grey picture is the centre picture for each screen value, rendered at 1400 pixels
    // rather than the 250 the other runs use.
    const QString picture = dir + QStringLiteral("/grey.bmp");
    grey.save(picture);
    for (const char* screen : {"1e-308", "1e-308,45", "80,1e308", "80,-1e308", "80,nan", "80,inf", "1e308,1"})
        runs.append(
            {"--size", "1400", "--centre-picture", picture, "--halftone", QString::fromLatin1(screen)});
    return runs;
}

} // namespace

TEST(CommandLineAttack, HostileValuesEndWithStatusZeroOrTwo)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("seal.png"));
    for (const QStringList& options : hostileOptions(dir.path())) {
        // Every run writes the same seal.png, so a run that succeeds replaces the file of the run
        // before; only the status is checked, and status 1 fails here as well.
        const int status = runCommandLine(QStringList{"render", "-o", output, "--size", "250"} + options);
        EXPECT_TRUE(status == 0 || status == 2) << options.join(' ').left(80).toStdString() << ": " << status;
    }
}

// Every form of output, where it cannot be written: status 2, no file left
// where it was asked for, and what was there stays.
TEST(CommandLineAttack, AnOutputThatCannotBeWrittenFailsAndLeavesNoFile)
{
    const struct {
        const char* name;
        QStringList options;
    } forms[] = {
        {"seal.png", {}}, {"seal.bmp", {}},           {"seal.jpg", {}},           {"seal.tif", {}},
        {"seal.pdf", {}}, {"seal.pdf", {"--curves"}}, {"sheet.pdf", {"--sheet"}}, {"seal.svg", {}},
    };
    for (const auto& form : forms) {
        const QString name = QString::fromLatin1(form.name);
        SCOPED_TRACE(form.name + (QLatin1Char(' ') + form.options.join(' ')).toStdString());
        // Each output form gets a fresh folder, so the empty-folder check below sees only what
        // that form's four runs left.
        QTemporaryDir dir;
        const QString folder = dir.filePath(name);
        ASSERT_TRUE(QDir().mkdir(folder));
        // Writes to /dev/full fail for lack of space, so this link stands for a disk that fills at
        // the first write.
        const QString fullDevice = dir.filePath(QStringLiteral("full-") + name);
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), fullDevice));
        const QString outputs[] = {
            folder,
            dir.filePath(QStringLiteral("missing/") + name),
            QStringLiteral("/proc/tesmo-") + name, // a folder where not even root may make a file
            fullDevice,
        };
        for (const QString& output : outputs)
            EXPECT_EQ(runCommandLine(QStringList{"render", "--size", "250", "-o", output} + form.options), 2)
                << output.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(QFileInfo(fullDevice).symLinkTarget(), QStringLiteral("/dev/full"));
        EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/tesmo-") + name));
        // Files without symlinks must be an empty list: no run left a partial file beside the
        // folder and the link.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoSymLinks), QStringList());
    }
}

TEST(CommandLineAttack, APipeAsTheFramePictureIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("frame.bmp"));
    // mkfifo returns 0 on success; opening a named pipe for reading waits for a writer, so a
    // program that reads it hangs the test instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString output = dir.filePath(QStringLiteral("seal.png"));
    EXPECT_EQ(runCommandLine({"render", "-o", output, "--size", "250", "--frame-picture", pipe}), 2);
    EXPECT_FALSE(QFile::exists(output));
}

TEST(CommandLineAttack, OutputsAndDesignsThatAreNotRegularFilesAreRefusedAtOnce)
{
    // Each output kind, as a pipe and as a link to a pipe: refused, and the
    // pipe is still there (a save would put a regular file in its place).
    QTemporaryDir dir;
    for (const char* name :
         {"seal.png", "seal.bmp", "seal.jpg", "seal.tif", "seal.svg", "seal.pdf", "sheet.pdf", "seal.t80"}) {
        const QString pipe = dir.filePath(QString::fromLatin1(name));
        ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString link = dir.filePath(QStringLiteral("link-") + QString::fromLatin1(name));
        ASSERT_TRUE(QFile::link(pipe, link));
        for (const QString& output : {pipe, link}) {
            QStringList arguments{"render", "--size", "250", "-o", output};
            if (QLatin1String(name) == QLatin1String("sheet.pdf"))
                arguments << "--sheet";
            EXPECT_EQ(runCommandLine(arguments), 2) << output.toStdString();
        }
        // After both runs the pipe's path must still not be a regular file, whether it was named
        // directly or through the link.
        EXPECT_FALSE(QFileInfo(pipe).isFile()) << name;
    }
    // A design to read that is a pipe would block the reader for ever.
    const QString design = dir.filePath(QStringLiteral("seal.t80"));
    // The design path is the seal.t80 pipe made in the loop above.
    EXPECT_EQ(runCommandLine({"dump", design}), 2);
    EXPECT_EQ(runCommandLine({"render", design, "-o", dir.filePath(QStringLiteral("x.png"))}), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoSymLinks), QStringList());
}

TEST(CommandLineAttack, AFullDiskFailsAndKeepsTheOldFile)
{
    // A file size limit fails every write past 2 KB as a full disk does.
    QTemporaryDir dir;
    const QStringList keptNames{"kept.png", "kept.tif"};
    for (const QString& name : keptNames) {
        QFile old(dir.filePath(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old picture");
    }
    QStringList statuses;
    // The limit holds only while the lambda runs; the two old files were written before it, at
    // full size.
    withFileSizeLimit(2048, [&] {
        for (const char* name :
             {"new.png", "new.bmp", "new.jpg", "new.pdf", "new.tif", "new.svg", "curves.pdf", "kept.png",
              "kept.tif"}) {
            QStringList arguments{"render", "-o", dir.filePath(QString::fromLatin1(name)), "--size", "2800"};
            // The PDF is tried as a sheet and, under another name, with --curves, so both PDF
            // paths meet the limit.
            if (QLatin1String(name) == QLatin1String("new.pdf"))
                arguments << "--sheet";
            if (QLatin1String(name) == QLatin1String("curves.pdf"))
                arguments << "--curves";
            statuses << QString::number(runCommandLine(arguments));
        }
    });
    // Nine outputs, nine statuses, each expected to be 2.
    EXPECT_EQ(statuses, QStringList(9, "2")); // and "wrote" never said
    // Only the two old files may remain, and with their old bytes: a failed write to kept.png or
    // kept.tif must not have replaced the file before failing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), keptNames);
    for (const QString& name : keptNames) {
        QFile old(dir.filePath(name));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("the old picture")) << name.toStdString();
    }
}
