/*
 * Tests for the templates that ship with the program, read from the source tree. Each test reads a
 * template, fills its fields and calls makeFromTemplate, whose empty answer means success and
 * whose message names the refused field. The tests check the set of shipped names, saving and
 * reopening through the parameter file, and the official seal's diameter range, halftone emblem
 * and standard check. They also check how a user's own folder joins the shipped one.
 */
#include "canvas/halftone.h"
#include "check/design_check.h"
#include "check/finding.h"
#include "files/parameter_file.h"
#include "files/parameter_staging.h"
#include "qstring_printer.h"
#include "template_samples.h"
#include "templates/micro_text_rings.h"
#include "templates/official_seal.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// Ink pixels: every pixel that is not white.
int inkPixels(const QImage& picture)
{
    // Greys and colours count as ink too: anything but pure white.
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += picture.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

} // namespace

TEST(ShippedTemplates, TheKindsOfSealAllThere)
{
    QStringList names;
    for (const SealTemplate& t : findTemplates({shippedTemplateFolder()}))
        names << t.name;
    // Order is compared as well as names, so a new shipped template must be listed in its place.
    EXPECT_EQ(names, (QStringList{"Гербовая печать (ГОСТ Р 51511)", "Для документов", "ИП", "ООО",
                                  "Треугольная печать", "Угловой штамп"}));
}

TEST(ShippedTemplates, EachMakesADesignThatRendersAndSavesAsItOpens)
{
    for (const SealTemplate& t : findTemplates({shippedTemplateFolder()})) {
        SCOPED_TRACE(t.name.toStdString());
        SealDocument doc;
        ASSERT_EQ(readTemplate(t, doc), QString());
        // Every template asks for at least one field, and once it is filled no placeholder is left
        // in any text.
        EXPECT_FALSE(templateFields(doc).empty());
        ASSERT_EQ(makeFromTemplate(doc, sampleFieldValues(doc)), QString());
        EXPECT_TRUE(placeholderNames(doc).isEmpty());
        EXPECT_GT(inkPixels(templatePicture(doc, 300)), 300 * 4); // more than a frame's worth

        // The document is saved, the bytes are staged into a fresh document, and it is saved
        // again; equal bytes mean the parameter file loses nothing.
        const QByteArray saved = parameterFileBytes(doc);
        // stageParameters answers either the parsed parameters or a message, and only the
        // parameters can be applied.
        std::variant<StagedParameters, QString> staged = stageParameters(saved);
        ASSERT_TRUE(std::holds_alternative<StagedParameters>(staged));
        SealDocument opened;
        applyParameters(std::get<StagedParameters>(std::move(staged)), opened);
        EXPECT_EQ(parameterFileBytes(opened), saved);
    }
}

TEST(ShippedTemplates, TheOfficialSealTakesItsDiameterFrom40To50)
{
    const std::optional<SealTemplate> official
        = findTemplate(QStringLiteral("Гербовая печать (ГОСТ Р 51511)"), {shippedTemplateFolder()});
    ASSERT_TRUE(official);
    // "45,5" is read with the comma as its decimal point, giving a radius of 22.75; 39.9 and 50.1
    // lie just outside the range, and "много" is no number.
    const struct {
        const char* typed;
        double radiusMm; // 0: refused
        int sealSizeMm;
    } cases[] = {{"40", 20.0, 42}, {"45,5", 22.75, 48}, {"50", 25.0, 52},
                 {"39.9", 0, 0},   {"50.1", 0, 0},      {"много", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SealDocument doc;
        ASSERT_EQ(readTemplate(*official, doc), QString());
        EXPECT_TRUE(isOfficialSeal(doc));
        FieldValues values = sampleFieldValues(doc);
        values[DiameterField] = QString::fromUtf8(c.typed);
        const QString answer = makeFromTemplate(doc, values);
        // A refusal leaves every placeholder in place, so nothing is filled in part.
        if (c.radiusMm == 0) {
            EXPECT_TRUE(answer.startsWith(QStringLiteral("поле «Диаметр»"))) << answer.toStdString();
            EXPECT_FALSE(placeholderNames(doc).isEmpty()); // nothing filled
            continue;
        }
        ASSERT_EQ(answer, QString());
        // The radius is half the typed diameter, and the seal's size is the 42, 48 or 52 mm
        // listed.
        EXPECT_DOUBLE_EQ(doc.OutlineRadiusMm, c.radiusMm);
        EXPECT_EQ(doc.SealSizeMm, c.sealSizeMm);
        // The rim keeps 1.3 to 1.4 mm whatever the diameter.
        EXPECT_TRUE(isMicroTextRing(doc, 1));
        EXPECT_TRUE(isMicroTextRing(doc, 3));
        EXPECT_FALSE(isMicroTextRing(doc, 2));
    }
}

TEST(ShippedTemplates, ThePlainTemplatesAreNotOfficialSeals)
{
    for (const SealTemplate& t : findTemplates({shippedTemplateFolder()})) {
        SealDocument doc;
        ASSERT_EQ(readTemplate(t, doc), QString());
        // Only the template whose name begins "Гербовая" counts as official.
        EXPECT_EQ(isOfficialSeal(doc), t.name.startsWith(QStringLiteral("Гербовая"))) << t.name.toStdString();
    }
}

TEST(TemplateFolders, TheUsersOwnTemplateStandsBesideTheShippedOnesAndReplacesOneOfItsName)
{
    QTemporaryDir own;
    const QString shipped = shippedTemplateFolder();
    // One template is copied under a new name and under a shipped template's name, beside a file
    // that is not a .t80 template.
    ASSERT_TRUE(QFile::copy(QDir(shipped).filePath(QStringLiteral("ИП.t80")),
                            own.filePath(QStringLiteral("Мой штамп.t80"))));
    ASSERT_TRUE(QFile::copy(QDir(shipped).filePath(QStringLiteral("ИП.t80")),
                            own.filePath(QStringLiteral("ООО.t80"))));
    QFile(own.filePath(QStringLiteral("заметки.txt"))).open(QIODevice::WriteOnly);

    const std::vector<SealTemplate> found = findTemplates({shipped, own.path()});
    QStringList names;
    for (const SealTemplate& t : found)
        names << t.name;
    // The text file is passed over, "Мой штамп" joins in name order, and ООО appears once.
    EXPECT_EQ(names, (QStringList{"Гербовая печать (ГОСТ Р 51511)", "Для документов", "ИП", "Мой штамп",
                                  "ООО", "Треугольная печать", "Угловой штамп"}));
    // Of two templates with one name, the one in the later folder wins.
    EXPECT_EQ(findTemplate(QStringLiteral("ООО"), {shipped, own.path()})->path,
              own.filePath(QStringLiteral("ООО.t80")));
    EXPECT_FALSE(findTemplate(QStringLiteral("Нет такого"), {shipped, own.path()}));
}

// The emblem is drawn in halftone, its black as 70 % grey: the slot's mask is
// the screen of 80 lines a centimetre of that grey, made at the size the slot
// takes on the design's raster.
TEST(ShippedTemplates, TheOfficialSealsEmblemIsAHalftoneOfTheChosenPicture)
{
    const std::optional<SealTemplate> official
        = findTemplate(QStringLiteral("Гербовая печать (ГОСТ Р 51511)"), {shippedTemplateFolder()});
    ASSERT_TRUE(official);
    QTemporaryDir dir;
    // 70 % of each darkness, rounded: black's 255 becomes 179 (drawn at 76), half grey's 127
    // becomes 89 (drawn at 166), and white's 0 stays 0.
    const struct {
        const char* name;
        int grey;  // the picture's one grey
        int drawn; // the grey it is drawn at: 70 % of its darkness
    } cases[] = {{"black", 0, 255 - 179}, {"half grey", 128, 255 - 89}, {"white", 255, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SealDocument doc;
        ASSERT_EQ(readTemplate(*official, doc), QString());
        FieldValues values = sampleFieldValues(doc);
        QImage picture(200, 200, QImage::Format_RGB32);
        picture.fill(qRgb(c.grey, c.grey, c.grey));
        const QString path = dir.filePath(QStringLiteral("%1.png").arg(c.grey));
        ASSERT_TRUE(picture.save(path));
        values[EmblemField] = path;
        ASSERT_EQ(makeFromTemplate(doc, values), QString());

        const QImage mask = doc.picture(1).PictureMask;
        EXPECT_TRUE(doc.picture(1).PictureEnabled);
        EXPECT_GT(mask.width(), 1000); // the centre of a 40 mm seal at 2800 pixels
        QImage drawnGrey(200, 200, QImage::Format_RGB32);
        drawnGrey.fill(qRgb(c.drawn, c.drawn, c.drawn));
        // The expected mask halftones a flat sheet of the drawn grey at the mask's size, at 2800 /
        // 42 pixels a millimetre, the 42 mm seal of a 40 mm diameter.
        const QImage expected = halftoneMask(drawnGrey, mask.size(), 2800.0 / 42, HalftoneScreen{80.0, 45.0});
        // Both masks are converted to RGB32, so only pixels are compared, not image formats.
        EXPECT_EQ(mask.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    }

    SealDocument doc;
    ASSERT_EQ(readTemplate(*official, doc), QString());
    FieldValues values = sampleFieldValues(doc);
    // A picture file that does not exist is refused under the emblem field's name.
    values[EmblemField] = dir.filePath(QStringLiteral("нет.png"));
    EXPECT_TRUE(makeFromTemplate(doc, values).startsWith(QStringLiteral("поле «Рисунок герба»: ")));
}

// Made with every field filled, the official seal meets every clause of the
// standard as the check measures it, at the smallest, a middle and the
// largest diameter.
TEST(ShippedTemplates, TheOfficialSealPassesTheStandardsCheckAt40To50Mm)
{
    const std::optional<SealTemplate> official
        = findTemplate(QStringLiteral("Гербовая печать (ГОСТ Р 51511)"), {shippedTemplateFolder()});
    ASSERT_TRUE(official);
    for (const char* diameter : {"40", "45", "50"}) {
        SCOPED_TRACE(diameter);
        SealDocument doc;
        ASSERT_EQ(readTemplate(*official, doc), QString());
        // The official template's fields all get fixed values, diameter included.
        const FieldValues values{{"Номер сертификата", "0123"},
                                 {"Изготовитель", "ООО ШТАМП-М"},
                                 {"Наименование", "ООО «ТЕСМО»"},
                                 {"Город", "Москва"},
                                 {"ОГРН", "1027700132195"},
                                 {"ИНН", "7701234567"},
                                 {DiameterField, QString::fromLatin1(diameter)}};
        ASSERT_EQ(makeFromTemplate(doc, values), QString());
        const DesignCheck check = checkDesign(doc, gostRules());
        EXPECT_TRUE(check.drawn);
        QStringList findings;
        for (const Finding& f : check.findings)
            findings << findingText(f);
        // On failure, each finding's text is printed on its own line.
        EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
    }
}
