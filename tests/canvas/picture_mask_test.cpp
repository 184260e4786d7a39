/*
 * Tests reading picture files and turning them into two-colour masks. uncolor turns any image into
 * a mask of the same size that holds only white and one ink colour, choosing ink by comparing the
 * darkest channel with a threshold. readPictureFile loads BMP, PNG, JPEG and GIF files by their
 * extension; when it refuses or fails, it returns a null image and a message naming the file.
 * jpegScanCount walks a JPEG's segments to count its scans, so overlong progressive files can be
 * refused before decoding. Helpers build small pictures in memory and patch their headers to make
 * damaged, huge or cut-short files.
 */
#include "canvas/jpeg_scans.h"
#include "canvas/picture_mask.h"
#include "document/builtin_pictures.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

using namespace tesmo;

namespace {

const QRgb MaskWhite = qRgb(255, 255, 255);
// toQRgb turns this value into a QRgb before any pixel is compared with it.
const Colour MaskInk = 0x00336699; // 0x00BBGGRR

// A one-pixel image, so uncolor's choice for a single colour can be read back at (0, 0).
QImage onePixel(QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(1, 1, format);
    image.setPixel(0, 0, colour);
    return image;
}

// Reads one mask pixel as ink or paper. It also fails the current test if the pixel is neither
// colour, so every call checks that uncolor writes only these two values.
bool inked(const QImage& mask, int x = 0, int y = 0)
{
    // Alpha is forced opaque, so a mask stored with or without an alpha channel compares the same.
    const QRgb pixel = mask.pixel(x, y) | 0xFF000000u;
    EXPECT_TRUE(pixel == MaskWhite || pixel == toQRgb(MaskInk)) << std::hex << pixel;
    return pixel == toQRgb(MaskInk);
}

// Two blocks, black on the left and white on the right.
QImage halfBlack()
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

} // namespace

// A pixel becomes ink when its smallest channel is at or below the threshold. For example,
// qRgb(200, 100, 255) has green 100 <= 128, while qRgb(129, 129, 129) has no channel that low.
TEST(Uncolor, ThresholdOnTheDarkestChannel)
{
    struct Case {
        int threshold;
        QRgb pixel;
        bool ink;
    };
    const Case cases[] = {
        {128, qRgb(200, 100, 255), true}, // green 100 <= 128
        {128, qRgb(129, 129, 129), false},
        {128, qRgb(128, 255, 255), true}, // at the threshold
        {128, qRgb(255, 0, 0), true},
        {128, qRgb(0, 0, 255), true},
        {128, qRgb(255, 255, 255), false},
        // Brightness at 0: threshold 255, white included.
        {255, qRgb(255, 255, 255), true},
        {255, qRgb(254, 255, 255), true},
        // Brightness at 254: threshold 1.
        {1, qRgb(1, 200, 200), true},
        {1, qRgb(255, 255, 0), true},
        {1, qRgb(2, 2, 2), false},
        {1, qRgb(255, 0, 0), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inked(uncolor(onePixel(c.pixel), c.threshold, MaskInk)), c.ink)
            << "threshold " << c.threshold << " pixel " << std::hex << c.pixel;
}

// A gradient of many colours must come out as exactly the two mask values and keep the 50 × 20
// size.
TEST(Uncolor, KeepsTheSizeAndHoldsOnlyWhiteAndTheColour)
{
    QImage source(50, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x)
            source.setPixel(x, y, qRgb(x * 5, y * 12, (x * y) % 256));
    const QImage mask = uncolor(source, 128, MaskInk);
    ASSERT_EQ(mask.size(), QSize(50, 20));
    // The set collapses the 1000 pixels to their distinct colours, so both ink and white must
    // occur and nothing else.
    QSet<QRgb> values;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x)
            values.insert(mask.pixel(x, y) | 0xFF000000u);
    EXPECT_EQ(values, (QSet<QRgb>{MaskWhite, toQRgb(MaskInk)}));
}

// Alpha decides how much colour shows over white paper before the threshold. Black at alpha 160
// blends to 255 × 95 / 255 = 95 per channel, which is inked at 128.
TEST(Uncolor, TransparentPartsAreWhitePaper)
{
    QImage source(3, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgba(0, 0, 0, 0));   // transparent black
    source.setPixel(1, 0, qRgba(0, 0, 0, 255)); // opaque black
    source.setPixel(2, 0, qRgba(0, 0, 0, 160)); // mostly black on white: grey below 128
    const QImage mask = uncolor(source, 128, MaskInk);
    EXPECT_FALSE(inked(mask, 0));
    EXPECT_TRUE(inked(mask, 1));
    EXPECT_TRUE(inked(mask, 2));
}

// Each format is written by Qt and read back. The sample points (3, 4) and (12, 4) lie well inside
// the black and white blocks, so JPEG's lossy blurring near the edge at x = 8 cannot flip them.
TEST(ReadPictureFile, ReadsBitmapsAndTheOtherCommonFormats)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* format : {"bmp", "png", "jpg"}) {
        const QString path = dir.filePath(QStringLiteral("picture.") + QLatin1String(format));
        ASSERT_TRUE(halfBlack().save(path)) << format;
        QString error;
        const QImage picture = readPictureFile(path, &error);
        ASSERT_FALSE(picture.isNull()) << format << ": " << error.toStdString();
        const QImage mask = uncolor(picture, 128, MaskInk);
        EXPECT_EQ(mask.size(), QSize(16, 8)) << format;
        EXPECT_TRUE(inked(mask, 3, 4)) << format;
        EXPECT_FALSE(inked(mask, 12, 4)) << format;
    }

    QString error;
    // The GIF comes from the test data. Its first three rows of six pixels must give the pattern
    // in expected, with '#' for ink.
    const QImage gif = readPictureFile(QStringLiteral(TESMO_TEST_DATA "/frame_picture.gif"), &error);
    ASSERT_FALSE(gif.isNull()) << error.toStdString();
    const QImage mask = uncolor(gif, 128, MaskInk);
    const char* expected[] = {".#..#.", "######", ".....#"};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(inked(mask, x, y), expected[y][x] == '#') << x << ", " << y;
}

// Three ways to fail: a file with a bitmap's first two bytes but no valid header, a zero-byte
// file, and a path that does not exist. Each gives a null image and a message holding the file's
// name.
TEST(ReadPictureFile, AFileThatCannotBeReadGivesNoPictureAndSaysWhy)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.bmp"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM this is not a bitmap");
    file.close();
    const QString emptyFile = dir.filePath(QStringLiteral("empty.png"));
    // Opening for writing and letting the temporary close at once leaves a file of zero bytes.
    QFile(emptyFile).open(QIODevice::WriteOnly);

    for (const QString& path : {damaged, emptyFile, dir.filePath(QStringLiteral("missing.bmp"))}) {
        QString error;
        EXPECT_TRUE(readPictureFile(path, &error).isNull()) << path.toStdString();
        EXPECT_TRUE(error.contains(QFileInfo(path).fileName())) << error.toStdString();
    }
}

TEST(ReadPictureFile, RefusesAPipeAndAPictureTooLargeToDecodeAtOnce)
{
    QTemporaryDir dir;
    // A pipe named like a picture: opening it would wait for a writer forever.
    const QString pipe = dir.filePath(QStringLiteral("rusgerb.bmp"));
    // mkfifo makes a named pipe. This test returning at all shows that the file's kind is checked
    // before any open, because an open with no writer would block.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QString error;
    EXPECT_TRUE(readPictureFile(pipe, &error).isNull());
    EXPECT_EQ(error, QStringLiteral("«rusgerb.bmp» не является файлом рисунка"));

    // A small JPEG whose frame header is made to claim 20000 x 20000 pixels.
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::black);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(small.save(&buffer, "JPG"));
    // FF C0 marks the baseline frame header. Two marker bytes, two length bytes and one precision
    // byte come before the big-endian height at +5 and width at +7. Only the header changes, so
    // the refusal must come from the claimed 20000 × 20000 = 400 million pixels, read before
    // decoding.
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GE(frame, 0);
    qToBigEndian(quint16(20000), jpeg.data() + frame + 5); // height
    qToBigEndian(quint16(20000), jpeg.data() + frame + 7); // width
    const QString huge = dir.filePath(QStringLiteral("huge.jpg"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg);
    file.close();
    EXPECT_TRUE(readPictureFile(huge, &error).isNull());
    EXPECT_TRUE(
        error.startsWith(QStringLiteral("Рисунок «huge.jpg» слишком велик: 20000 × 20000 точек, больше ")))
        << error.toStdString();
}

namespace {

// ASSERT_TRUE in a void helper ends only this helper on failure, not the calling test. The QFile
// closes when it leaves scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A progressive JPEG as Qt writes it, with `extra` empty scans (copies of
// its last scan's header, without coded data) before its end.
QByteArray progressiveJpeg(int extra)
{
    // The last FF DA is the last scan's header, because coded data escapes every FF byte. Its
    // big-endian length at +2 counts itself but not the marker, hence 2 + headerLength. chopped(2)
    // drops the closing FF D9 so the copies go before a new one.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    EXPECT_TRUE(writer.write(halfBlack()));
    const qsizetype lastScan = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const qsizetype headerLength = qFromBigEndian<quint16>(jpeg.constData() + lastScan + 2);
    const QByteArray scanHeader = jpeg.mid(lastScan, 2 + headerLength);
    return jpeg.chopped(2) + scanHeader.repeated(extra) + QByteArray("\xFF\xD9", 2);
}

} // namespace

// The APP0 length of 6 covers its own two bytes and the four payload bytes, so a counter that
// skips segments by length never sees the FF DA inside. In coded data, FF 00 is an escaped byte,
// FF D0 a restart marker and FF FF fill, and none of them starts a scan. Counting stops at FF D9,
// which leaves 2.
TEST(JpegScans, CountsTheScansPastSegmentsAndCodedData)
{
    // SOI; an APP0 whose bytes hold FF DA; a scan whose coded data holds a
    // coded FF (FF 00), a restart marker and fill bytes; a second scan; EOI.
    const QByteArray jpeg = QByteArray::fromHex("FFD8"
                                                "FFE00006FFDAFFDA"
                                                "FFDA0004AAAA" "12FF0034FFD056FFFF"
                                                "FFDA0004BBBB" "7890"
                                                "FFD9"
                                                "FFDA0004CCCC"); // after the end: not a scan of this picture
    EXPECT_EQ(jpegScanCount(jpeg), 2);
    EXPECT_EQ(jpegScanCount(QByteArray::fromHex("FFD8FFDA")), 0); // cut in the scan's length
    EXPECT_EQ(jpegScanCount(QByteArray()), 0);
}

// Every picture's time is bounded as its memory is: a JPEG of more scans than
// any photograph has is refused before decoding, a file is decoded as the form
// its name says (an SVG named .png is no PNG), and a form the program does not
// read is refused by name.
TEST(ReadPictureFile, APictureThatWouldTakeLongIsRefusedAtOnce)
{
    QTemporaryDir dir;
    // A 4000-pixel square with a thousand near-transparent circles of radius 1900, each covering
    // most of the picture: slow to render, though small as a file.
    QString svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='4000' height='4000'>");
    for (int i = 0; i < 1000; ++i)
        svg += QStringLiteral("<circle cx='%1' cy='%1' r='1900' fill='black' opacity='0.01'/>").arg(i % 4000);
    svg += QStringLiteral("</svg>");
    // Each case gives a file name, its bytes and the start of the expected message. at-most.jpg
    // gets just enough empty scans to bring its total to MaxJpegScans, the largest count still
    // read, while 10000 extra goes past it.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* error; // how the message starts; empty: read
    } cases[] = {
        {"progressive.jpg", progressiveJpeg(0), ""},
        {"at-most.jpg", progressiveJpeg(int(MaxJpegScans) - int(jpegScanCount(progressiveJpeg(0)))), ""},
        {"scans.jpg", progressiveJpeg(10000), "Рисунок «scans.jpg» слишком сложен: JPEG из "},
        {"shapes.png", svg.toUtf8(), "Не удалось открыть рисунок «shapes.png»: "},
        {"shapes.svg", svg.toUtf8(), "Рисунок «shapes.svg» должен быть файлом BMP, PNG, JPEG или GIF"},
        {"noname", progressiveJpeg(0), "Рисунок «noname» должен быть файлом BMP, PNG, JPEG или GIF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeFile(path, c.bytes);
        QString error;
        const QImage picture = readPictureFile(path, &error);
        // A nonempty expected message means the read must fail. The next check compares only as
        // many leading characters of the message as the expected start has.
        EXPECT_EQ(picture.isNull(), *c.error != 0) << error.toStdString();
        EXPECT_EQ(error.left(qsizetype(QString::fromUtf8(c.error).size())), QString::fromUtf8(c.error));
    }
}

// The decoders' own English warnings are not shown: the one message says it.
TEST(ReadPictureFile, TheDecodersOwnWarningsAreDropped)
{
    QTemporaryDir dir;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Half of a valid PNG and half of a progressive JPEG make both decoders meet truncated data.
    ASSERT_TRUE(halfBlack().save(&buffer, "PNG"));
    QByteArray jpeg = progressiveJpeg(0);
    const QString cutPng = dir.filePath(QStringLiteral("cut.png"));
    const QString cutJpeg = dir.filePath(QStringLiteral("cut.jpg"));
    writeFile(cutPng, png.left(png.size() / 2));
    writeFile(cutJpeg, jpeg.left(jpeg.size() / 2));

    // The lambda must not capture anything so it converts to the function pointer
    // qInstallMessageHandler takes; that is why the messages go to a static list, cleared first.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { warnings << message; });
    ::testing::internal::CaptureStderr();
    QString pngError;
    QString jpegError;
    readPictureFile(cutPng, &pngError);
    readPictureFile(cutJpeg, &jpegError);
    // Standard error is captured as well, because libpng writes there directly rather than through
    // Qt's handler. Capture and the previous handler are undone before any expectation.
    const std::string printed = ::testing::internal::GetCapturedStderr();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_EQ(printed, "") << "libpng prints its errors itself";
    EXPECT_TRUE(pngError.startsWith(QStringLiteral("Не удалось открыть рисунок «cut.png»"))) << pngError.toStdString();
}

TEST(ReadPictureFile, ABitmapCutShortIsRefusedRatherThanReadWithBlankRows)
{
    // 40 x 30 pixels; a row is padded to whole 32-bit words: 8, 20 and 120
    // bytes at 1, 4 and 24 bits a pixel (Qt writes a picture of few colours
    // at 4 bits, and RGB32 at 24).
    struct Case {
        QImage::Format format;
        int bits;
        qsizetype stride;
        bool topRowFirst;
    };
    const Case cases[] = {
        {QImage::Format_Mono, 1, 8, false},
        {QImage::Format_Indexed8, 4, 20, false},
        {QImage::Format_RGB32, 24, 120, false},
        {QImage::Format_Mono, 1, 8, true},
    };
    QTemporaryDir dir;
    // All 40 × 30 pixels are black. A row takes 5, 20 and 120 bytes at 1, 4 and 24 bits, the first
    // padded to 8.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (const Case& c : cases) {
        QByteArray bmp;
        QBuffer buffer(&bmp);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(picture.convertToFormat(c.format).save(&buffer, "BMP"));
        // Offset 28 of a BMP holds the bits-per-pixel field of its info header. Checking it
        // confirms the depth that the stride assumes.
        ASSERT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), c.bits) << c.format;
        if (c.topRowFirst)
            qToLittleEndian(qint32(-30), bmp.data() + 22);
        // Removing k × stride bytes from the end removes k whole rows, and one more byte breaks
        // another. A cut of 1 leaves 29 of 30, 10 × stride + 1 leaves 19, and 30 × stride leaves
        // none.
        const std::pair<qsizetype, const char*> cuts[] = {
            {0, nullptr},
            {1, "целых строк 29 из 30"},
            {10 * c.stride + 1, "целых строк 19 из 30"},
            {30 * c.stride, "целых строк 0 из 30"},
        };
        for (const auto& [cut, rowsLeft] : cuts) {
            const QString path = dir.filePath(QStringLiteral("cut.bmp"));
            QFile file(path);
            // Truncate is needed because the same path is rewritten with shorter content on each
            // round.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bmp.chopped(cut));
            file.close();
            QString error;
            const QImage read = readPictureFile(path, &error);
            if (rowsLeft == nullptr) {
                ASSERT_FALSE(read.isNull()) << c.format << ": " << error.toStdString();
                // An intact file must decode; its bottom-right pixel is black whichever order the
                // rows are stored in.
                EXPECT_EQ(read.pixel(39, 29) | 0xFF000000u, qRgb(0, 0, 0)) << c.format;
                continue;
            }
            EXPECT_TRUE(read.isNull()) << c.format << ", cut " << cut;
            EXPECT_EQ(error, QStringLiteral("Не удалось открыть рисунок «cut.bmp»: строки точек обрываются: ")
                                 + QString::fromUtf8(rowsLeft))
                << c.format << ", cut " << cut;
        }
    }
}

TEST(PictureFileFilter, OffersAllPicturesFirstThenUncompressedBitmaps)
{
    // Entries are separated by ";;", the form Qt's file dialogs take. The first entry lists every
    // extension read, and the second offers uncompressed BMP alone.
    const QStringList entries = pictureFileFilter().split(QStringLiteral(";;"));
    ASSERT_GE(entries.size(), 5);
    EXPECT_EQ(entries[0], QStringLiteral("Все рисунки (*.bmp *.png *.jpg *.jpeg *.gif)"));
    EXPECT_EQ(entries[1], QStringLiteral("BMP без сжатия (*.bmp)"));
    EXPECT_TRUE(pictureFileFilter().contains(QStringLiteral("*.png")));
    EXPECT_TRUE(pictureFileFilter().contains(QStringLiteral("*.jpg")));
    EXPECT_TRUE(pictureFileFilter().contains(QStringLiteral("*.gif")));
}

TEST(BuiltinFramePicture, IsATrianglePointingUp)
{
    // One black run a row, from a single pixel at the top to the full width
    // at the bottom, each row's run covering the one above it.
    const QImage picture = builtinFramePicture();
    ASSERT_EQ(picture.size(), QSize(50, 20));
    // The starting values 50 and -1 let row 0 pass the widening checks. Each later row's run must
    // start no later and end no earlier than the one above.
    int previousFirst = 50, previousLast = -1;
    for (int y = 0; y < 20; ++y) {
        QList<int> black;
        for (int x = 0; x < 50; ++x)
            if ((picture.pixel(x, y) | 0xFF000000u) != MaskWhite)
                black << x;
        ASSERT_FALSE(black.isEmpty()) << y;
        EXPECT_EQ(black.size(), black.last() - black.first() + 1) << "one run in row " << y;
        EXPECT_LE(black.first(), previousFirst) << y;
        EXPECT_GE(black.last(), previousLast) << y;
        previousFirst = black.first();
        previousLast = black.last();
        if (y == 0) {
            EXPECT_EQ(black, QList<int>{25});
        }
    }
    EXPECT_EQ(previousFirst, 0);
    EXPECT_EQ(previousLast, 49);
}
