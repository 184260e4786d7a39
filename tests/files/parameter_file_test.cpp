/*
 * Round-trips seal designs through the parameter file and checks how bad input is refused.
 * saveParameterFile and openParameterFile work on files. parameterFileBytes gives the bytes a
 * document would be saved as, so two designs are compared by those bytes through firstDifference.
 * Below the file level, parameterRecord turns a document into a ParameterRecord, parameters writes
 * it into a ParameterWriter, and stageParameters parses bytes into either StagedParameters or a
 * problem text, without touching any document. Refused or missing files must leave the document,
 * its bytes and its LoadingParameters flag unchanged.
 */
#include "document/whole_files.h"
#include "editing/char_attributes.h"
#include "files/bmp_blobs.h"
#include "files/parameter_file.h"
#include "files/parameters.h"
#include "qstring_printer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tesmo {
namespace {

// A design far from the start-up one in every part the file stores.
void changeEverything(SealDocument& doc)
{
    // Moves the outline away from a circle to a polyline of two segments, set at indices 1 and 2,
    // for a point count of 2.
    doc.OutlineKind = Polyline;
    doc.OutlinePointCount = 2;
    doc.OutlinePoints[1] = {-10, -5, 10, -5};
    doc.OutlinePoints[2] = {10, -5, 0, 12.5};
    doc.CornerCount = 2;
    doc.OutlinePlaced = false;
    doc.SealSizeMm = 55;
    doc.FrameLine1Mm = 0.7;
    doc.FrameColour = 0x000000FF;
    doc.FrameFromPictures = true;
    doc.FramePictureSettings = {2.5, 12, false, true};
    doc.CurrentLine = 3;
    doc.line(3) = {5, {0.3, 7, false, true}, 90, 110, 1, 1.5, 0.25, true, true, -20, 0x00FF0000};
    doc.CurrentPicture = 2;
    doc.picture(2).PictureEnabled = true;
    doc.picture(2).PictureOffsetXMm = -3.5;
    doc.picture(2).PictureColour = 0x00008000;
    // A 7 × 3 white mask with one black pixel at (2, 1), stored both as centre picture 2 and as
    // the underline picture at index 4, so both kinds of picture pass through the file.
    QImage mask(7, 3, QImage::Format_RGB32);
    mask.fill(Qt::white);
    mask.setPixel(2, 1, qRgb(0, 0, 0));
    doc.picture(2).PictureMask = mask;
    doc.UnderlinePictures[4] = mask;
    doc.TextFontSizePt = 22;
    doc.CentreMmPerPoint = 0.35;
    doc.RasterResolutionPx = 1500;
    doc.RotationAngle = -45;
    doc.StrokeCount = 250;
    doc.Tolerance = 7;
    doc.BrightnessThreshold = 30;
    doc.InkColour = 0x00204060;
    doc.WearBlur = false;
    doc.SheetWidthCm = 14.8;
    doc.TextFontName = QStringLiteral("Times New Roman");
    doc.CentreItalicDown = true;
    doc.CheckBox11 = true;
    doc.PreviewShown = true;
    doc.StepperPositions[2] = 3;
    doc.StepperPositions[9] = -4;
    CharAttributes bold;
    bold.face = QStringLiteral("Times New Roman");
    bold.charset = 204;
    bold.sizePt = 18;
    bold.bold = true;
    bold.colour = 0x000000C0;
    // Bold Cyrillic text with its own face, size and colour, so the file must carry run attributes
    // as well as plain text.
    QTextCursor(doc.UpperText.get()).insertText(QStringLiteral("ООО «Ромашка»"), attributeFormat(bold));
    QTextCursor(doc.CentreText.get()).insertText(QStringLiteral("Для\nдокументов"));
}

// Where two files part, or -1 for equal files: more telling than two dumps.
qsizetype firstDifference(const QByteArray& a, const QByteArray& b)
{
    // If one file is a prefix of the other, the result is the shorter length, the first byte only
    // one of them has. Sizes 10 and 12 that agree on 10 bytes give 10.
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return i;
    }
    return a.size() == b.size() ? -1 : common;
}

// The bytes are taken by value, so each case patches its own copy of the good file with a
// little-endian 32-bit value.
QByteArray withInt32At(QByteArray bytes, qsizetype offset, qint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

// Keeps only the problem text of stageParameters' variant, or nothing when the bytes parse; the
// staged result is dropped.
std::optional<QString> stagingProblem(const QByteArray& bytes)
{
    const auto staged = stageParameters(bytes);
    if (const QString* problem = std::get_if<QString>(&staged))
        return *problem;
    return std::nullopt;
}

// Each test gets its own temporary directory, removed with the fixture, and path() names files
// inside it.
class ParameterFile : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
};

TEST_F(ParameterFile, SavedDesignOpensAsItWas)
{
    SealDocument saved;
    changeEverything(saved);
    QString error;
    ASSERT_TRUE(saveParameterFile(path("seal.t80"), saved, &error)) << error.toStdString();

    SealDocument opened;
    // LoadingParameters is set before opening; a successful open must clear it, as the last check
    // shows.
    opened.LoadingParameters = true;
    ASSERT_TRUE(openParameterFile(path("seal.t80"), opened, &error)) << error.toStdString();
    // Equal bytes mean every stored field came back. The checks that follow name single fields so
    // a failure says which one.
    EXPECT_EQ(firstDifference(parameterFileBytes(opened), parameterFileBytes(saved)), -1);
    EXPECT_EQ(opened.OutlineKind, Polyline);
    EXPECT_EQ(opened.OutlinePoints[2].Y2, 12.5);
    EXPECT_EQ(opened.line(3).ShiftPct, -20);
    EXPECT_EQ(opened.RasterResolutionPx, 1500);
    EXPECT_EQ(opened.RotationAngle, -45);
    EXPECT_EQ(opened.BrightnessThreshold, 30);
    EXPECT_TRUE(opened.FrameFromPictures);
    EXPECT_TRUE(opened.PreviewShown); // saved with the preview button down
    EXPECT_EQ(opened.StepperPositions[9], -4);
    EXPECT_EQ(opened.TextFontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(opened.UpperText->toPlainText(), QStringLiteral("ООО «Ромашка»"));
    EXPECT_EQ(opened.CentreText->toPlainText(), QStringLiteral("Для\nдокументов"));
    EXPECT_EQ(opened.picture(2).PictureMask.pixel(2, 1), qRgb(0, 0, 0));
    EXPECT_EQ(opened.picture(2).PictureMask.pixel(3, 1), qRgb(255, 255, 255));
    EXPECT_FALSE(opened.LoadingParameters);
}

// A file saved from a fresh document must overwrite every part of a fully changed design, texts
// and preview state included.
TEST_F(ParameterFile, TheDefaultsFileGivesBackTheStartUpDesign)
{
    const SealDocument startUp;
    QString error;
    ASSERT_TRUE(saveParameterFile(path("tesmonew"), startUp, &error));

    SealDocument doc;
    changeEverything(doc);
    ASSERT_TRUE(openParameterFile(path("tesmonew"), doc, &error)) << error.toStdString();
    EXPECT_EQ(firstDifference(parameterFileBytes(doc), parameterFileBytes(startUp)), -1);
    EXPECT_EQ(doc.OutlineKind, Circle);
    EXPECT_TRUE(doc.UpperText->isEmpty());
    EXPECT_FALSE(doc.PreviewShown);
}

TEST_F(ParameterFile, SaveNamesAndFilter)
{
    // parameterFileName adds ".t80" only when the name does not already hold it, and the match is
    // case-sensitive: "a.t80.bak" stays as it is, while "seal.T80" still gets the extension.
    const std::pair<const char*, const char*> names[] = {
        {"seal", "seal.t80"},
        {"seal.t80", "seal.t80"},
        {"a.t80.bak", "a.t80.bak"}, // holds ".t80"
        {"/home/user/печать", "/home/user/печать.t80"},
        {"seal.T80", "seal.T80.t80"},
    };
    for (auto [chosen, saved] : names)
        EXPECT_EQ(parameterFileName(QString::fromUtf8(chosen)), QString::fromUtf8(saved)) << chosen;
    EXPECT_EQ(parameterFileFilter(), QStringLiteral("Параметры Tesmo 0.8 (*.t80)"));
}

TEST_F(ParameterFile, AFailedSaveKeepsTheOldFile)
{
    // A name as long as the file system allows leaves no room for the name
    // of the file that the new content is written into first.
    const QString longest = dir.filePath(QString(251, QLatin1Char('a')) + QStringLiteral(".t80"));
    const SealDocument doc;
    QString error;
    // The first save must succeed so that an old file exists. The second, of a changed design,
    // must fail and leave that file with the first design's bytes.
    ASSERT_TRUE(saveParameterFile(longest, doc, &error)) << error.toStdString();
    SealDocument changed;
    changeEverything(changed);
    EXPECT_FALSE(saveParameterFile(longest, changed, &error));
    // The message opens with "File «name» not written: " followed by the reason.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Файл «%1» не записан: ").arg(longest)))
        << error.toStdString();
    QFile file(longest);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(firstDifference(file.readAll(), parameterFileBytes(doc)), -1);
}

TEST_F(ParameterFile, AMissingFileChangesNothing)
{
    SealDocument doc;
    changeEverything(doc);
    doc.LoadingParameters = true;
    const QByteArray before = parameterFileBytes(doc);
    QString error;
    EXPECT_FALSE(openParameterFile(path("none.t80"), doc, &error));
    // A missing file is reported as "not found" and leaves the document's bytes and loading flag
    // as they were.
    EXPECT_EQ(error, QStringLiteral("Файл «%1» не найден").arg(path("none.t80")));
    EXPECT_EQ(firstDifference(parameterFileBytes(doc), before), -1);
    EXPECT_TRUE(doc.LoadingParameters);
}

TEST_F(ParameterFile, DamagedFilesAreRefusedAndChangeNothing)
{
    // Every picture slot holds a 1 × 1 black dot, so each blob is small and the good file short.
    // That keeps the loop that cuts the file at every byte cheap.
    SealDocument small;
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::black);
    for (CentrePicture& slot : small.Pictures)
        slot.PictureMask = dot;
    small.UnderlinePictures.fill(dot);
    const QByteArray good = parameterFileBytes(small);
    ASSERT_FALSE(stagingProblem(good).has_value());

    // Offsets in a file with no points: the first blob's length follows the
    // 164 bytes of the outline.
    constexpr qsizetype FirstBlob = 164;
    // The first blob's length is read from the good file itself, so the garbage case replaces the
    // BMP with exactly as many bytes and everything after it stays in place.
    const qsizetype firstBmp = qFromLittleEndian<qint32>(good.constData() + FirstBlob);
    const QByteArray garbage(firstBmp, 'x');
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* problem;
    };
    // Each case damages one thing: the leading point count, the first blob's length field, the
    // blob's content, or the whole file. Only the start of the message is compared, so the reader
    // may add detail after it.
    const Case cases[] = {
        {"a point count of 5000", withInt32At(good, 0, 5000), "контур: число отрезков 5000 вне 0..996"},
        {"a point count of -1", withInt32At(good, 0, -1), "контур: число отрезков -1 вне 0..996"},
        {"a blob length of -1", withInt32At(good, FirstBlob, -1), "рисунок 1 в центре: длина блока -1 байт"},
        {"a blob length of 2^31 - 1", withInt32At(good, FirstBlob, 2147483647),
         "рисунок 1 в центре: длина блока 2147483647 байт больше остатка файла"},
        {"a BMP blob of garbage", good.left(FirstBlob + 4) + garbage + good.mid(FirstBlob + 4 + firstBmp),
         "рисунок 1 в центре не читается как BMP"},
        {"no file at all", QByteArray(), "контур: файл обрывается на байте 0"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> problem = stagingProblem(c.bytes);
        ASSERT_TRUE(problem.has_value()) << c.what;
        EXPECT_TRUE(problem->startsWith(QString::fromUtf8(c.problem)))
            << c.what << ": " << problem->toStdString();
    }

    // Every part cut short, at every byte.
    for (qsizetype size = 0; size < good.size(); ++size)
        ASSERT_TRUE(stagingProblem(good.left(size)).has_value()) << "cut at " << size;

    // Refused files leave the design, its controls' mirrors and the loading flag as they were.
    SealDocument doc;
    changeEverything(doc);
    doc.LoadingParameters = true;
    const QByteArray before = parameterFileBytes(doc);
    QFile damaged(path("damaged.t80"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Dropping only the last byte leaves every field but the final one readable, so the refusal
    // must come from staging the whole file before anything is applied.
    damaged.write(good.left(good.size() - 1));
    damaged.close();
    QString error;
    EXPECT_FALSE(openParameterFile(path("damaged.t80"), doc, &error));
    // The open names the file as damaged, "Файл «…» повреждён: ", ahead of the staging problem.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Файл «%1» повреждён: ").arg(path("damaged.t80"))))
        << error.toStdString();
    EXPECT_EQ(firstDifference(parameterFileBytes(doc), before), -1);
    EXPECT_TRUE(doc.LoadingParameters);
}

TEST_F(ParameterFile, FieldsThatIndexTheDesignMustBeInRange)
{
    // The raw fields after the 50 line records, in a file of the start-up design.
    SealDocument doc;
    const QByteArray good = parameterFileBytes(doc);
    // The file's last 186 + 160 + 11 + 56 + 16 = 429 bytes are taken as the raw fields, so
    // bytesPart is where they start. The integers begin 16 bytes later, after the byte fields.
    const qsizetype bytesPart = good.size() - (186 + 160 + 11 + 56 + 16);
    const qsizetype integersPart = bytesPart + 16;
    struct Case {
        qsizetype offset;
        qint32 value;
        const char* problem;
    };
    const Case cases[] = {
        {bytesPart + 4, 0, "номер текущей строки 0 вне 1..50"},
        {bytesPart + 4, 51, "номер текущей строки 51 вне 1..50"},
        {bytesPart + 8, 6, "вид формы 6 вне 1..5"},
        {bytesPart + 12, 3, "номер текущего редактора 3 вне 1..2"},
        {integersPart + 6 * 4, 5000, "число углов 5000 вне 0..996"},
        {integersPart + 10 * 4, 0, "размер формы в мм 0 вне 1..200"},
        {integersPart + 11 * 4, 6, "номер текущего рисунка 6 вне 1..5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stagingProblem(withInt32At(good, c.offset, c.value)), QString::fromUtf8(c.problem))
            << c.problem;
    QByteArray infinite = good;
    // An infinite double written 56 + 11 bytes into the integers part must be refused as a number
    // out of representable values.
    qToLittleEndian(std::numeric_limits<double>::infinity(), infinite.data() + integersPart + 56 + 11);
    EXPECT_EQ(stagingProblem(infinite), QStringLiteral("число вне представимых значений"));
}

TEST_F(ParameterFile, PicturesOfEveryDepthAreRead)
{
    SealDocument doc;
    ParameterRecord record = parameterRecord(doc);
    const QImage::Format formats[] = {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_RGB888,
                                      QImage::Format_RGB32, QImage::Format_ARGB32};
    for (QImage::Format format : formats) {
        QImage picture(5, 4, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setPixel(1, 2, qRgb(0, 0, 0));
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        // Qt's own BMP writer makes the blob in each of five pixel formats, so the reader must
        // take every layout Qt writes for them and still find black at (1, 2) and white beside it.
        ASSERT_TRUE(picture.convertToFormat(format).save(&buffer, "BMP"));
        record.UnderlinePictures[0] = bmp;
        ParameterWriter stream;
        // parameters serialises the record into the writer; staging its bytes tests reading
        // without any file.
        parameters(stream, record);
        const auto staged = stageParameters(stream.written());
        ASSERT_TRUE(std::holds_alternative<StagedParameters>(staged)) << format;
        const QImage read = std::get<StagedParameters>(staged).underlinePictures[0];
        EXPECT_EQ(read.size(), QSize(5, 4)) << format;
        EXPECT_EQ(read.pixel(1, 2), qRgb(0, 0, 0)) << format;
        EXPECT_EQ(read.pixel(2, 2), qRgb(255, 255, 255)) << format;
    }
}

TEST_F(ParameterFile, APictureBlobCutShortIsRefusedSayingWhichAndWhatIsMissing)
{
    // 5 x 4 pixels at one bit: rows of 4 bytes, so one byte less leaves 3
    // whole rows.
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // Chopping one byte leaves the last row incomplete, and pictureOfBmp on its own already
    // refuses it.
    const QByteArray cut = bmpFile(picture).chopped(1);
    EXPECT_FALSE(pictureOfBmp(cut).has_value());

    const SealDocument doc;
    ParameterRecord centre = parameterRecord(doc);
    centre.PictureMasks[0] = cut;
    ParameterRecord underline = parameterRecord(doc);
    underline.UnderlinePictures[2] = cut;
    // The same cut blob goes into centre picture index 0 and the underline picture at index 2. The
    // message names each slot counted from 1 and adds how many whole rows were found: 3 of 4.
    const std::pair<ParameterRecord*, const char*> cases[] = {
        {&centre, "рисунок 1 в центре"},
        {&underline, "рисунок подчёркивания строки 3"},
    };
    for (const auto& [record, which] : cases) {
        ParameterWriter stream;
        parameters(stream, *record);
        const auto staged = stageParameters(stream.written());
        ASSERT_TRUE(std::holds_alternative<QString>(staged)) << which;
        EXPECT_EQ(std::get<QString>(staged),
                  QString::fromUtf8(which)
                      + QStringLiteral(" не читается как BMP: строки точек обрываются: целых строк 3 из 4"));
    }
}

TEST_F(ParameterFile, PicturesAreWrittenAtOneBitPerPixel)
{
    SealDocument doc;
    const ParameterRecord record = parameterRecord(doc);
    // Every default centre picture blob is a BMP ("BM" first) whose 16-bit field at offset 28 says
    // 1 bit per pixel.
    for (const QByteArray& bmp : record.PictureMasks) {
        ASSERT_GT(bmp.size(), 30);
        EXPECT_EQ(bmp.left(2), "BM");
        EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 1); // bits per pixel
    }

    // A one-bit picture of either palette order, of a width that leaves
    // spare bits, gives the bytes of its full-colour copy.
    QImage mono(13, 3, QImage::Format_Mono);
    for (const QList<QRgb>& colours :
         {QList<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 0)}, QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}}) {
        mono.setColorTable(colours);
        mono.fill(0);
        mono.setPixel(12, 0, 1);
        mono.setPixel(3, 2, 1);
        // bmpFile must give the same bytes whichever of black and white is palette entry 0, and
        // whatever lies in the spare bits of each 13-pixel row, since both copies show the same
        // pixels.
        EXPECT_EQ(bmpFile(mono), bmpFile(mono.convertToFormat(QImage::Format_RGB32)));
    }
}

TEST_F(ParameterFile, PicturesLargerThanAnySealNeedsAreRefused)
{
    // With white at index 0, fill(0) makes the 4097 × 4096 picture all white.
    QImage huge(4097, 4096, QImage::Format_Mono);
    huge.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    huge.fill(0);
    EXPECT_FALSE(pictureOfBmp(bmpFile(huge)).has_value());
    // 4096 × 4096 is accepted; one column more is refused, both here and by staging, whose message
    // gives the size and the limit.
    EXPECT_TRUE(pictureOfBmp(bmpFile(huge.copy(0, 0, 4096, 4096))).has_value());

    // A design that holds one says which picture and what the limit is.
    const SealDocument doc;
    ParameterRecord record = parameterRecord(doc);
    record.PictureMasks[1] = bmpFile(huge);
    ParameterWriter stream;
    parameters(stream, record);
    EXPECT_EQ(stagingProblem(stream.written()),
              QStringLiteral("рисунок 2 в центре слишком велик: 4097 × 4096 точек, а в рисунке может быть "
                             "не больше 4096 × 4096 точек"));
}

TEST_F(ParameterFile, WhatIsNotARegularFileIsNeitherReadNorReplaced)
{
    // A pipe would block the reader for ever; the save would put a regular
    // file in its place.
    const QString pipe = path("pipe.t80");
    // 0600 lets only the owner read and write the pipe.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString linkToPipe = path("link.t80");
    // A symbolic link to the pipe must be refused with the same reason, so the check looks at what
    // the link names.
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));
    const QString folder = path("folder.t80");
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& name : {pipe, linkToPipe, folder}) {
        SealDocument doc;
        QString error;
        EXPECT_FALSE(openParameterFile(name, doc, &error)) << name.toStdString();
        EXPECT_EQ(error, QStringLiteral("Файл «%1» не читается: %2").arg(name, nonRegularFileReason()));
        EXPECT_FALSE(saveParameterFile(name, doc, &error)) << name.toStdString();
        EXPECT_EQ(error, QStringLiteral("Файл «%1» не записан: %2").arg(name, nonRegularFileReason()));
    }
    EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile()); // still the pipe
    // No regular file may be left in the folder, so neither a save nor a replacement created one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoSymLinks), QStringList());
}

TEST_F(ParameterFile, NumberTextsTakeThisMachinesDecimalSeparator)
{
    SealDocument doc;
    ParameterRecord record = parameterRecord(doc);
    // A text that reads as a decimal number gets its separator, a comma or a point, turned into
    // the current locale's. "Arial,Bold" is no number and stays as it is.
    record.ControlTexts[26] = QStringLiteral("0,4");       // Edit1, from a Russian Windows
    record.ControlTexts[5] = QStringLiteral("0.2");        // LabeledEdit1
    record.ControlTexts[2] = QStringLiteral("Arial,Bold"); // FontName, no number
    ParameterWriter stream;
    parameters(stream, record);
    for (const char* locale : {"C", "ru_RU"}) {
        // The default locale is changed only around stageParameters and put back to C before any
        // assertion, so a failure cannot leave it changed for later tests.
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        const QString point = QLocale().decimalPoint();
        const auto staged = stageParameters(stream.written());
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(std::holds_alternative<StagedParameters>(staged));
        const ParameterRecord& read = std::get<StagedParameters>(staged).record;
        EXPECT_EQ(read.ControlTexts[26], QStringLiteral("0") + point + QStringLiteral("4")) << locale;
        EXPECT_EQ(read.ControlTexts[5], QStringLiteral("0") + point + QStringLiteral("2")) << locale;
        EXPECT_EQ(read.ControlTexts[2], QStringLiteral("Arial,Bold")) << locale;
    }
}

TEST_F(ParameterFile, AngleQuotesTickedConvertTheLoadedTexts)
{
    SealDocument saved;
    // The text is typed with straight quotes while AngleQuotes is still off. Opening the saved
    // file with it ticked turns them into « and » in the loaded text.
    QTextCursor(saved.LowerText.get()).insertText(QStringLiteral("\"a\" \"b\""));
    saved.AngleQuotes = true; // ticked after the text was typed
    QString error;
    ASSERT_TRUE(saveParameterFile(path("quotes.t80"), saved, &error));
    SealDocument doc;
    ASSERT_TRUE(openParameterFile(path("quotes.t80"), doc, &error));
    EXPECT_TRUE(doc.AngleQuotes);
    EXPECT_EQ(doc.LowerText->toPlainText(), QStringLiteral("«a» «b»"));
}

TEST_F(ParameterFile, UpDownsShowTheirFieldsAndKeepTheSteppers)
{
    SealDocument doc;
    doc.CurrentLine = 4;
    doc.line(4).Underline.Count = 5000; // beyond its up-down's 999
    doc.StepperPositions[9] = 12;
    doc.StepperPositions[10] = -3;
    const ParameterRecord record = parameterRecord(doc);
    // Slots: UpDown2..9, UpDown9 again, UpDown10..41.
    EXPECT_EQ(record.UpDowns[7], 12);
    EXPECT_EQ(record.UpDowns[8], 12);
    EXPECT_EQ(record.UpDowns[9], -3);
    EXPECT_EQ(record.UpDowns[16], 999);  // UpDown17
    EXPECT_EQ(record.UpDowns[20], 47);   // UpDown21 shows line 51 - 47 = 4
    EXPECT_EQ(record.UpDowns[21], 1000); // UpDown22, the resolution
    EXPECT_EQ(record.UpDowns[31], 5);    // UpDown32 shows picture 6 - 5 = 1
}

} // namespace
} // namespace tesmo
