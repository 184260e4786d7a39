/*
 * Checks the JSON that designJson makes of a SealDocument. Each text editor becomes a list of
 * lines, and each line is split into runs of equal character attributes. Each centre picture
 * becomes its size plus a SHA-1 of its pixels, and raw fields and named controls appear under
 * their own keys. jsonOf parses the produced bytes and flags any parse error, so every test reads
 * plain QJsonObjects. Each test fills a fresh document through its fields or a QTextCursor and
 * then reads back the keys it expects.
 */
#include "document/seal_document.h"
#include "editing/char_attributes.h"
#include "files/design_json.h"
#include "local_decimal.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// On a parse failure this records a failed expectation and still returns the empty object of a
// null QJsonDocument, so the caller's checks fail on missing keys rather than crash.
QJsonObject jsonOf(const SealDocument& doc)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(designJson(doc), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    return json.object();
}

} // namespace

TEST(DesignJson, ATextIsItsLinesEachWithItsRunsOfEqualAttributes)
{
    SealDocument doc;
    // Charset 204 is only checked below to come back unchanged in the first run.
    const CharAttributes plain{.face = QStringLiteral("Arial"), .charset = 204, .sizePt = 15};
    CharAttributes bold = plain;
    bold.bold = true;
    QTextCursor cursor(doc.UpperText.get());
    // Two insertions of the same attributes make one run.
    cursor.insertText(QStringLiteral("ООО "), attributeFormat(plain));
    cursor.insertText(QStringLiteral("«"), attributeFormat(plain));
    cursor.insertText(QStringLiteral("ТЕСМО»"), attributeFormat(bold));
    // The newline in the inserted text starts a second block, so Editor1 gets two lines, the
    // second being the plain word alone.
    cursor.insertText(QStringLiteral("\nМосква"), attributeFormat(plain));

    const QJsonArray lines = jsonOf(doc)[QStringLiteral("Editor1")].toArray();
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject first = lines[0].toObject();
    // The line's text joins its runs: "ООО " and "«" share attributes and merge into one run, then
    // the bold part is the second run.
    EXPECT_EQ(first[QStringLiteral("text")].toString(), QStringLiteral("ООО «ТЕСМО»"));
    const QJsonArray runs = first[QStringLiteral("runs")].toArray();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].toObject()[QStringLiteral("text")].toString(), QStringLiteral("ООО «"));
    EXPECT_FALSE(runs[0].toObject()[QStringLiteral("bold")].toBool());
    EXPECT_EQ(runs[0].toObject()[QStringLiteral("charset")].toInt(), 204);
    EXPECT_EQ(runs[1].toObject()[QStringLiteral("text")].toString(), QStringLiteral("ТЕСМО»"));
    EXPECT_TRUE(runs[1].toObject()[QStringLiteral("bold")].toBool());
    EXPECT_EQ(lines[1].toObject()[QStringLiteral("text")].toString(), QStringLiteral("Москва"));

    // An editor with nothing typed still gives one line, its single empty block, with no runs.
    const QJsonArray empty = jsonOf(doc)[QStringLiteral("Editor2")].toArray();
    ASSERT_EQ(empty.size(), 1);
    EXPECT_TRUE(empty[0].toObject()[QStringLiteral("runs")].toArray().isEmpty());
}

TEST(DesignJson, APictureIsItsSizeAndAHashOfItsPixelsWhateverItsDepth)
{
    SealDocument doc;
    // Colour-table index 0 is black and 1 is white, so fill(1) whitens the 30 × 20 mask and index
    // 0 puts one black pixel at (3, 4).
    QImage mask(30, 20, QImage::Format_Mono);
    mask.fill(1);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.setPixel(3, 4, 0);
    doc.picture(1).PictureMask = mask;
    // Slots 1, 2 and 4 hold the same pixels at one, 32 and 8 bits; slot 3 differs in one pixel.
    // The hash must agree for the first three and differ for slot 3.
    doc.picture(2).PictureMask = mask.convertToFormat(QImage::Format_RGB32);
    doc.picture(3).PictureMask = mask.convertToFormat(QImage::Format_RGB32);
    doc.picture(3).PictureMask.setPixel(5, 5, qRgb(0, 0, 0));
    doc.picture(4).PictureMask = mask.convertToFormat(QImage::Format_Indexed8);
    // The hash of the pixels at 32 bits each, taken here of the whole picture.
    const QImage rgb = mask.convertToFormat(QImage::Format_RGB32);
    // The expected hash covers only width × 4 bytes of each 32-bit scan line, so it depends on the
    // pixels alone.
    QCryptographicHash whole(QCryptographicHash::Sha1);
    for (int y = 0; y < rgb.height(); ++y)
        whole.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4));

    const QJsonArray masks = jsonOf(doc)[QStringLiteral("PictureMasks")].toArray();
    // There is one entry per centre picture slot, including the slots the test leaves unset.
    ASSERT_EQ(masks.size(), CentrePictureCount);
    const QJsonObject first = masks[0].toObject();
    EXPECT_EQ(first[QStringLiteral("width")].toInt(), 30);
    EXPECT_EQ(first[QStringLiteral("height")].toInt(), 20);
    EXPECT_EQ(first[QStringLiteral("sha1")].toString(), QString::fromLatin1(whole.result().toHex()));
    EXPECT_EQ(first[QStringLiteral("sha1")], masks[1].toObject()[QStringLiteral("sha1")]);
    EXPECT_NE(first[QStringLiteral("sha1")], masks[2].toObject()[QStringLiteral("sha1")]);
    EXPECT_EQ(first[QStringLiteral("sha1")], masks[3].toObject()[QStringLiteral("sha1")]);
}

TEST(DesignJson, EveryRawFieldHasItsKey)
{
    SealDocument doc;
    doc.SealSizeMm = 42;
    doc.SplitBySides = true;
    doc.SheetWidthCm = 14.8;
    // line(2) is Lines[1], so lines are numbered from 1 and the first line must stay not inverted.
    doc.line(2).Inverted = true;
    const QJsonObject json = jsonOf(doc);
    EXPECT_EQ(json[QStringLiteral("SealSizeMm")].toInt(), 42);
    EXPECT_TRUE(json[QStringLiteral("SplitBySides")].toBool());
    EXPECT_DOUBLE_EQ(json[QStringLiteral("SheetWidthCm")].toDouble(), 14.8);
    const QJsonArray lines = json[QStringLiteral("Lines")].toArray();
    ASSERT_EQ(lines.size(), TextLineCount);
    EXPECT_TRUE(lines[1].toObject()[QStringLiteral("Inverted")].toBool());
    EXPECT_FALSE(lines[0].toObject()[QStringLiteral("Inverted")].toBool());
    // The controls by name: 44 texts, 14 check boxes, 37 buttons, 2 spin
    // edits, 7 panels, 4 track bars and 41 up-down slots (UpDown9 twice).
    const QJsonObject controls = json[QStringLiteral("Controls")].toObject();
    EXPECT_EQ(controls.size(), 44 + 14 + 37 + 2 + 7 + 4 + 41);
    // SpinEdit1 mirrors SealSizeMm. LabeledEdit18 shows SheetWidthCm as text with the machine's
    // decimal separator, hence localDecimal.
    EXPECT_EQ(controls[QStringLiteral("SpinEdit1")].toInt(), 42);
    EXPECT_EQ(controls[QStringLiteral("LabeledEdit18")].toString(), localDecimal("14.8"));
    // A control named twice keeps both entries: the second gets a " (2)" suffix, since a JSON
    // object cannot repeat a key.
    EXPECT_TRUE(controls.contains(QStringLiteral("UpDown9 (2)")));
}
