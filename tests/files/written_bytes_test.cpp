#include "editing/char_attributes.h"
#include "differing_fields.h"
#include "files/bmp_blobs.h"
#include "files/design_json.h"
#include "files/parameter_file.h"

#include <QFile>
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
// numbers of many shapes: the bytes written for them before, kept in
// tests/data, under either decimal separator.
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

// A parameter file read back as the JSON dump of its design.
QJsonValue fieldsOf(const QByteArray& bytes)
{
    std::variant<StagedParameters, QString> staged = stageParameters(bytes);
    if (const QString* problem = std::get_if<QString>(&staged)) {
        ADD_FAILURE() << problem->toStdString();
        return {};
    }
    SealDocument doc;
    applyParameters(std::get<StagedParameters>(std::move(staged)), doc);
    return QJsonDocument::fromJson(designJson(doc)).object();
}

QByteArray expectedFile(const char* name)
{
    QFile file(QStringLiteral(TESMO_TEST_DATA "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(WrittenBytes, DesignsAreWrittenAsBefore)
{
    struct Case {
        bool changed;
        const char* locale;
        const char* expected; // in tests/data
    };
    const Case cases[] = {
        {false, "C", "startup_design_c.t80"},
        {false, "ru_RU", "startup_design_ru.t80"},
        {true, "C", "changed_design_c.t80"},
        {true, "ru_RU", "changed_design_ru.t80"},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        const QByteArray expected = expectedFile(c.expected);
        SealDocument doc;
        if (c.changed)
            changeTextsAndPictures(doc);
        // Twice: writing a design must leave its next bytes as they were.
        for (int time = 1; time <= 2; ++time) {
            const QByteArray written = parameterFileBytes(doc);
            const QStringList fields = differingFields(fieldsOf(written), fieldsOf(expected));
            EXPECT_TRUE(fields.isEmpty()) << c.expected << ", time " << time << ":\n"
                                          << fields.join('\n').toStdString();
            EXPECT_TRUE(written == expected) << c.expected << ", time " << time << ": "
                                             << written.size() << " bytes written, " << expected.size()
                                             << " expected";
        }
        QLocale::setDefault(QLocale::c());
    }
}

} // namespace
} // namespace tesmo
