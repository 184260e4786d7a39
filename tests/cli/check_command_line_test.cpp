#include "cli/command_line.h"
#include "document/seal_document.h"
#include "files/parameter_file.h"
#include "verb_run.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace tesmo;

namespace {

// One run of tesmo check.
VerbRun runCheck(const QStringList& arguments)
{
    return runVerb(QStringList{"check"} + arguments);
}

// A design that meets the maker's figures: the start-up design with a
// thicker inner frame line and without the centre emblem.
QString passingDesign(const QTemporaryDir& dir)
{
    SealDocument doc;
    doc.FrameLine2Mm = 0.4;
    for (int i = 1; i <= 5; ++i)
        doc.picture(i).PictureEnabled = false;
    const QString path = dir.filePath(QStringLiteral("passing.t80"));
    QString error;
    EXPECT_TRUE(saveParameterFile(path, doc, &error)) << error.toStdString();
    return path;
}

} // namespace

// The start-up design with a round outline of 30 mm, under ГОСТ Р 51511:
// the diameter and the outer line are named, one finding a line, status 1.
TEST(CheckCommandLine, GostFindingsOfTheStartUpDesign)
{
    const VerbRun run = runCheck({"--outline", "circle:15", "--rules", "gost"});
    EXPECT_EQ(run.status, 1);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("п. 3.1: Контур: диаметр 30 мм, нужно не меньше 40 мм"));
    EXPECT_EQ(lines[1], QStringLiteral("п. 3.2: Обод: толщина 0,4 мм, нужно не меньше 1,3 мм"));
}

// An official seal made by hand from the design options, as a stamp maker
// would: a rim of white micro-text on an inverted line's band of 1.3 mm, the
// information field, a ring of micro-text, an outline line of 0.08 mm and a
// halftone emblem. It passes under ГОСТ Р 51511; its emblem made one-colour
// is the one finding.
TEST(CheckCommandLine, AHandMadeOfficialSealPasses)
{
    QTemporaryDir dir;
    // A round emblem, grey from its rim to black in its middle.
    QImage emblem(100, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const double r = std::hypot(x - 49.5, y - 49.5) / 48.0;
            emblem.setPixel(x, y,
                            r >= 1.0 ? qRgb(255, 255, 255) : qRgb(int(255 * r), int(255 * r), int(255 * r)));
        }
    const QString picture = dir.filePath(QStringLiteral("emblem.bmp"));
    ASSERT_TRUE(emblem.save(picture));
    const QStringList seal{"--seal-size",      "42",
                           "--outline",        "circle:20",
                           "--frame",          "0,0,0",
                           "--upper",          "СЕРТИФИКАТ № 123 СЕРТИФИКАТ № 123 СЕРТИФИКАТ № 123",
                           "--upper",          "ООО «РОМАШКА» ОГРН 1027700132195",
                           "--upper",          "СЕРТИФИКАТ № 123 СЕРТИФИКАТ № 123",
                           "--lower",          "",
                           "--lower",          "г. МОСКВА",
                           "--line",           "1:inverted,height=35,top=0,bottom=0.25",
                           "--line",           "3:height=35",
                           "--outline-line",   "0.08",
                           "--centre-picture", picture,
                           "--rules",          "gost"};
    const VerbRun passing = runCheck(seal + QStringList{"--halftone", "80"});
    EXPECT_EQ(passing.out, QString());
    EXPECT_EQ(passing.status, 0);
    const VerbRun oneColour = runCheck(seal);
    EXPECT_EQ(oneColour.out, QStringLiteral("п. 6.2.4: нет полутонового элемента\n"));
    EXPECT_EQ(oneColour.status, 1);
}

TEST(CheckCommandLine, JsonListsEachFindingWithItsFigures)
{
    const VerbRun run = runCheck({"--outline", "circle:15", "--rules", "gost", "--json"});
    EXPECT_EQ(run.status, 1);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    ASSERT_TRUE(json.isArray());
    const QJsonObject first = json.array().at(0).toObject();
    EXPECT_EQ(first.value("rule").toString(), QStringLiteral("diameter"));
    EXPECT_EQ(first.value("where").toString(), QStringLiteral("Контур"));
    EXPECT_EQ(first.value("value_mm").toDouble(), 30.0);
    EXPECT_EQ(first.value("limit_mm").toDouble(), 40.0);
    for (const QJsonValue& finding : json.array())
        EXPECT_EQ(finding.toObject().keys(), (QStringList{"limit_mm", "rule", "value_mm", "where"}));
}

// A saved design that passes prints nothing and exits 0; the design options
// change it as they change a render.
TEST(CheckCommandLine, ASavedDesignPassesOrFailsByTheOptions)
{
    QTemporaryDir dir;
    const QString design = passingDesign(dir);
    const VerbRun passing = runCheck({design});
    EXPECT_EQ(passing.status, 0);
    EXPECT_EQ(passing.out, QString());

    const VerbRun thin = runCheck({design, "--frame", "0.29,0.4,0.4"});
    EXPECT_EQ(thin.status, 1);
    EXPECT_EQ(thin.out, QStringLiteral("Внешняя линия рамки: толщина 0,29 мм, нужно не меньше 0,3 мм\n"));

    // On a hexagon too the gap between the frame lines is found and named.
    const VerbRun hexagon = runCheck({design, "--outline", "polygon:6x19", "--frame", "0.4,0.4,0.15"});
    EXPECT_EQ(hexagon.status, 1);
    EXPECT_TRUE(
        hexagon.out.startsWith(QStringLiteral("Внешняя линия рамки и внутренняя линия рамки: просвет 0,1")))
        << hexagon.out.toStdString();
    EXPECT_EQ(hexagon.out.count('\n'), 1) << hexagon.out.toStdString();

    const VerbRun json = runCheck({design, "--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8()).array(), QJsonArray());
}

// A damaged design exits 2 with the file reader's own message.
TEST(CheckCommandLine, ADamagedDesignExitsTwoWithTheReadersMessage)
{
    QTemporaryDir dir;
    const QString design = passingDesign(dir);
    QFile file(design);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    SealDocument doc;
    QString readersMessage;
    ASSERT_FALSE(openParameterFile(design, doc, &readersMessage));

    const VerbRun run = runCheck({design});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("tesmo check: ") + readersMessage + '\n');
}

// Absurd designs are checked like any other: letters far larger than the
// seal, a seal of 1 mm, outlines of the least and the largest size.
TEST(CheckCommandLine, AbsurdDesignsEndWithAStatus)
{
    const QList<QStringList> runs{
        {"--line", "1:height=999", "--upper", "ЖЖЖ"},
        {"--seal-size", "1"},
        {"--outline", "circle:0.1"},
        {"--outline", "rectangle:200x200", "--upper", "ОБРАЗЕЦ"},
        {"--upper", QString(3000, QChar(0x0416))},
        {"--centre", QString(200, QChar(0x0416)), "--line", "1:inverted"},
    };
    for (const QStringList& arguments : runs) {
        const VerbRun run = runCheck(arguments);
        EXPECT_TRUE(run.status == 0 || run.status == 1) << arguments.join(' ').left(80).toStdString();
    }
}

TEST(CheckCommandLine, HelpNamesTheVerb)
{
    const VerbRun run = runCheck({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Использование: tesmo check [ФАЙЛ.t80] [параметры]\n")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("--rules <maker|gost>")));
}

TEST(CheckCommandLine, BadArgumentsExitTwo)
{
    for (const QStringList& arguments : {QStringList{"--rules", "iso"}, QStringList{"--outline", "circle:x"},
                                         QStringList{"--no-such-option"}, QStringList{"seal.png"}}) {
        const VerbRun run = runCheck(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("tesmo check: "))) << run.err.toStdString();
    }
}

// A gap typed at exactly the maker's 0.2 mm passes; a hundredth less is a
// finding that shows the typed figure (a 0.21 mm gap, drawn 14 pixels at
// 2800, once read «просвет 0,2 мм, нужно не меньше 0,2 мм»).
TEST(CheckCommandLine, AGapAtItsLimitPasses)
{
    struct Case {
        const char* gap;
        int status;
        const char* out;
    };
    const Case cases[] = {
        {"0.19", 1,
         "Внешняя линия рамки и внутренняя линия рамки: просвет 0,19 мм, нужно не меньше 0,2 мм\n"},
        {"0.2", 0, ""},
        {"0.21", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        const VerbRun run
            = runCheck({"--outline", "rectangle:18x12", "--frame", QStringLiteral("0.5,0.5,%1").arg(c.gap)});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, QString::fromUtf8(c.out));
    }
}

// The seal is judged as `tesmo render` finishes it: in a negative the drawn
// parts are white, and its white lines must be 0.4 mm (the outline line of
// 0.3 mm, enough in ink, is not); a turn changes no width; the options are
// read as render reads them.
TEST(CheckCommandLine, TheFinishedSealIsJudged)
{
    QTemporaryDir dir;
    const QString design = passingDesign(dir);
    struct Case {
        QStringList options;
        int status;
        const char* out;
    };
    const Case cases[] = {
        {{"--negative"}, 1, "Линия обвода: толщина белой линии 0,3 мм, нужно не меньше 0,4 мм\n"},
        {{"--negative", "--outline-line", "0.39"},
         1,
         "Линия обвода: толщина белой линии 0,39 мм, нужно не меньше 0,4 мм\n"},
        {{"--negative", "--outline-line", "0.4"}, 0, ""},
        {{"--negative", "--negative"}, 0, ""},
        {{"--rotate", "30"}, 0, ""},
        {{"--rotate", "90", "--negative"},
         1,
         "Линия обвода: толщина белой линии 0,3 мм, нужно не меньше 0,4 мм\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const VerbRun run = runCheck(QStringList{design} + c.options);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, QString::fromUtf8(c.out));
    }
    const VerbRun json = runCheck({design, "--negative", "--json"});
    const QJsonArray list = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].toObject()[QStringLiteral("rule")].toString(), QStringLiteral("negative-line"));

    const VerbRun badTurn = runCheck({design, "--rotate", "400"});
    EXPECT_EQ(badTurn.status, 2);
    EXPECT_TRUE(badTurn.err.contains(QStringLiteral("--rotate"))) << badTurn.err.toStdString();
}

namespace {

// A picture of `side` pixels, white with black squares of `square` pixels
// every `step` pixels (lines of `square` pixels when `lines`), saved as PNG;
// in the middle half only, well inside the frame, when `middle`.
QString gridPicture(const QTemporaryDir& dir, const char* name, int side, int step, int square, bool lines,
                    bool middle = true)
{
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const int from = middle ? side / 4 : 0;
    const int to = middle ? side - side / 4 : side;
    for (int y = from; y < to; ++y)
        for (int x = from; x < to; ++x)
            if (x % step < square && (lines || y % step < square))
                picture.setPixel(x, y, qRgb(0, 0, 0));
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(picture.save(path));
    return path;
}

// The rules and places of a check's JSON list.
QStringList rulesAndPlaces(const VerbRun& run)
{
    QStringList found;
    for (const QJsonValue& v : QJsonDocument::fromJson(run.out.toUtf8()).array())
        found << v.toObject()[QStringLiteral("rule")].toString() + QStringLiteral(": ")
                     + v.toObject()[QStringLiteral("where")].toString();
    return found;
}

} // namespace

// Every picture's ink is judged and named: hair lines and specks of a
// centre picture, a frame of pictures whose ink is cut by slits of a pixel
// or two; lines and dots well above the limits pass. (The centre picture of
// 600 pixels is drawn about 2140 pixels wide in the check: a pixel of it is
// about 0.05 mm.)
TEST(CheckCommandLine, EveryPicturesInkIsJudged)
{
    QTemporaryDir dir;
    const QString design = passingDesign(dir);
    struct Case {
        const char* name;
        QStringList options;
        QStringList found;
    };
    const Case cases[] = {
        {"hair lines in the centre",
         {"--centre-picture", gridPicture(dir, "hair.png", 600, 25, 1, true)},
         {"picture-stroke: Рисунки в центре"}},
        {"lines of 0.5 mm in the centre",
         {"--centre-picture", gridPicture(dir, "lines.png", 600, 25, 10, true)},
         {}},
        {"specks of 0.1 mm in the centre",
         {"--centre-picture", gridPicture(dir, "specks.png", 600, 30, 2, false)},
         {"speck: Рисунки в центре"}},
        {"dots of 0.4 mm in the centre",
         {"--centre-picture", gridPicture(dir, "dots.png", 600, 30, 8, false)},
         {}},
        {"a frame of slit squares",
         {"--picture-band", "19,1", "--frame-picture",
          gridPicture(dir, "slits.png", 2800, 42, 40, false, false)},
         {"picture-stroke: Рамка из рисунков", "gap: Рамка из рисунков"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VerbRun run = runCheck(QStringList{design, "--json"} + c.options);
        EXPECT_EQ(run.status, c.found.isEmpty() ? 0 : 1) << run.err.toStdString();
        EXPECT_EQ(rulesAndPlaces(run), c.found);
    }
}

// Ink the picture's edge cuts off is named with the sides it is cut on: a
// round outline of 44 mm on a seal of 40 mm loses its frame on all four;
// one of 39 mm keeps it whole.
TEST(CheckCommandLine, InkCutByThePicturesEdge)
{
    QTemporaryDir dir;
    const QString design = passingDesign(dir);
    const VerbRun cut = runCheck({design, "--json", "--outline", "circle:22", "--frame", "1.3,0.3,0.4"});
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(rulesAndPlaces(cut),
              (QStringList{"cut-by-edge: Внешняя линия рамки (сверху, справа, снизу, слева)",
                           "cut-by-edge: Внутренняя линия рамки (сверху, справа, снизу, слева)"}));
    const VerbRun text = runCheck({design, "--outline", "circle:22", "--frame", "1.3,0.3,0.4"});
    EXPECT_TRUE(text.out.startsWith(
        QStringLiteral("Внешняя линия рамки (сверху, справа, снизу, слева): обрезано краем рисунка\n")))
        << text.out.toStdString();

    const VerbRun whole = runCheck({design, "--outline", "circle:19.5", "--frame", "1.3,0.3,0.4"});
    EXPECT_EQ(whole.status, 0) << whole.out.toStdString();
}
