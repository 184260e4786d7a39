#include "editing/char_attributes.h"
#include "files/bmp_blobs.h"
#include "files/parameter_file.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QTextCursor>
#include <QtEndian>
#include <gtest/gtest.h>

namespace tesmo {
namespace {

// A BMP file as the format lays it out, pixel by pixel: a 14-byte file
// header, a 40-byte information header, the colour table white then black,
// and the rows from the bottom up, each padded to whole 32-bit words, with
// bit 1 (leftmost pixel in the high bit) for every pixel that is not white.
QByteArray laidOutBmp(const QImage& picture)
{
    const int width = picture.width();
    const int height = picture.height();
    const int stride = (width + 31) / 32 * 4;
    QByteArray file(62 + stride * height, '\0');
    char* b = file.data();
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(file.size()), b + 2);
    qToLittleEndian<quint32>(62, b + 10); // where the rows start
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(width, b + 18);
    qToLittleEndian<qint32>(height, b + 22);
    qToLittleEndian<quint16>(1, b + 26); // planes
    qToLittleEndian<quint16>(1, b + 28); // bits per pixel
    qToLittleEndian<quint32>(quint32(stride * height), b + 34);
    qToLittleEndian<quint32>(2, b + 46); // colours used
    qToLittleEndian<quint32>(2, b + 50); // colours important
    qToLittleEndian<quint32>(0x00FFFFFF, b + 54);
    for (int y = 0; y < height; ++y) {
        char* row = b + 62 + (height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
    }
    return file;
}

QImage inked(int width, int height, QImage::Format format, const QList<QPoint>& ink)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (const QPoint& p : ink)
        picture.setPixel(p, qRgb(0, 0, 0));
    return picture.convertToFormat(format);
}

QImage monoBlackFirst()
{
    QImage picture(13, 3, QImage::Format_Mono);
    picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    picture.fill(1);
    picture.setPixel(12, 0, 0);
    picture.setPixel(3, 2, 0);
    return picture;
}

struct PictureCase {
    const char* name;
    QImage picture;
};

std::vector<PictureCase> pictureCases()
{
    QImage halfInk(9, 2, QImage::Format_ARGB32);
    halfInk.fill(qRgba(255, 255, 255, 0)); // transparent white: no ink
    halfInk.setPixel(4, 1, qRgba(254, 255, 255, 255));
    return {
        {"full colour, 7 wide", inked(7, 3, QImage::Format_RGB32, {{2, 1}, {6, 0}})},
        {"one bit, white first, 13 wide", inked(13, 3, QImage::Format_Mono, {{12, 0}, {3, 2}, {0, 1}})},
        {"one bit, black first", monoBlackFirst()},
        {"eight bit", inked(5, 4, QImage::Format_Indexed8, {{1, 2}})},
        {"32 wide, no row padding", inked(32, 2, QImage::Format_RGB32, {{31, 1}, {0, 0}})},
        {"33 wide", inked(33, 1, QImage::Format_RGB888, {{32, 0}})},
        {"alpha and near white", halfInk},
        {"one pixel", inked(1, 1, QImage::Format_RGB32, {{0, 0}})},
        {"the start-up picture", SealDocument().CentreStartPicture},
    };
}

TEST(WrittenBytes, PicturesAreLaidOutAsOneBitBmpFiles)
{
    for (const PictureCase& c : pictureCases())
        EXPECT_EQ(bmpFile(c.picture), laidOutBmp(c.picture)) << c.name;
}

// A picture written once and then drawn on is written anew.
TEST(WrittenBytes, APictureChangedAfterItWasWrittenIsWrittenAsItIsNow)
{
    SealDocument doc;
    for (const PictureCase& c : pictureCases()) {
        doc.picture(2).PictureMask = c.picture;
        const QByteArray before = parameterRecord(doc).PictureMasks[1];
        EXPECT_EQ(before, laidOutBmp(c.picture)) << c.name;

        QImage& mask = doc.picture(2).PictureMask;
        if (mask.colorCount() > 0)
            mask.setPixel(0, 0, mask.pixelIndex(0, 0) == 0 ? 1 : 0); // both tables hold white and black
        else
            mask.setPixel(0, 0,
                          (mask.pixel(0, 0) & 0xFFFFFF) == 0xFFFFFF ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        const QByteArray after = parameterRecord(doc).PictureMasks[1];
        EXPECT_NE(after, before) << c.name;
        EXPECT_EQ(after, laidOutBmp(mask)) << c.name;
    }
}

// The start-up design and one with pictures of every kind, texts and
// numbers of many shapes: the bytes that the build before the writer was
// made faster wrote for them, under either decimal separator.
void changeTextsAndPictures(SealDocument& doc)
{
    const std::vector<PictureCase> pictures = pictureCases();
    for (int slot = 1; slot <= CentrePictureCount; ++slot)
        doc.picture(slot).PictureMask = pictures[size_t(slot - 1)].picture;
    for (size_t line = 0; line < doc.UnderlinePictures.size(); ++line)
        doc.UnderlinePictures[line] = pictures[line % pictures.size()].picture;
    doc.CurrentLine = 2;
    doc.line(2).TopIndentMm = 1e-7;
    doc.line(2).BottomIndentMm = -123456.789;
    doc.line(2).Underline.ThicknessMm = 1.0 / 3;
    doc.SheetWidthCm = 1e20;
    doc.FrameGapMm = 0.1 + 0.2;
    doc.TextFontName = QStringLiteral("Шрифт «Ё»");
    CharAttributes symbol;
    symbol.face = QStringLiteral("Symbol");
    symbol.charset = 2;
    symbol.sizePt = 12;
    QTextCursor upper(doc.UpperText.get());
    upper.insertText(QStringLiteral("ООО \"Ромашка\" {1}\\"));
    upper.insertText(QString(QChar(0xF0B7)) + QStringLiteral("a"), attributeFormat(symbol));
    QTextCursor(doc.CentreText.get()).insertText(QStringLiteral("Line\nСтрока\t€ 中"));
}

TEST(WrittenBytes, DesignsAreWrittenAsBefore)
{
    struct Case {
        const char* name;
        bool changed;
        const char* locale;
        const char* sha256;
    };
    const Case cases[] = {
        {"start-up, C", false, "C", "ae58a1c4c32eedc67028ef4b50bd1b7993b54e3f9e3083d3db58f8947260732b"},
        {"start-up, ru_RU", false, "ru_RU",
         "69db7f709d6b9d93ca1caae99b059a72c11fc554721b466d6a42e97dd03ce28c"},
        {"changed, C", true, "C", "3fb9771b4902c7bf29822fb85eef489c25be36fd00654a53b482502d6f2fd3ed"},
        {"changed, ru_RU", true, "ru_RU", "669d072379691e3489e709ac3d9d3eab4e061ea33fb173f3fb0011e5da04675d"},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        SealDocument doc;
        if (c.changed)
            changeTextsAndPictures(doc);
        // Twice: what is kept from writing a design must not change its next bytes.
        for (int time = 1; time <= 2; ++time) {
            const QByteArray hash
                = QCryptographicHash::hash(parameterFileBytes(doc), QCryptographicHash::Sha256);
            EXPECT_EQ(hash.toHex().toStdString(), c.sha256) << c.name << ", time " << time;
        }
        QLocale::setDefault(QLocale::c());
    }
}

} // namespace
} // namespace tesmo
