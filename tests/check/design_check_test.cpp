#include "check/design_check.h"

#include "centre/centre_picture_slots.h"
#include "raster/negative.h"
#include "render/centre_picture_halftone.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

using namespace tesmo;

namespace {

// The checks of a design's own figures need no fine picture.
constexpr int CoarsePx = 700;

// The start-up seal without its centre picture, whose fine detail has gaps
// of its own.
void removePictures(SealDocument& doc)
{
    for (int i = 1; i <= 5; ++i)
        doc.picture(i).PictureEnabled = false;
}

// Replaces the text of an editor: `text` in `face`, every character at
// `points`, except the character at `other` (from 1, none when 0) at
// otherPoints. Sizes are whole points, as the editors keep them.
void setText(QTextDocument& editor, const QString& text, const QString& face, int points, int other = 0,
             int otherPoints = 0)
{
    editor.setPlainText(text);
    QTextCursor cursor(&editor);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontFamilies({face});
    format.setFontPointSize(points);
    cursor.mergeCharFormat(format);
    if (other > 0) {
        cursor.setPosition(other - 1);
        cursor.setPosition(other, QTextCursor::KeepAnchor);
        format.setFontPointSize(otherPoints);
        cursor.mergeCharFormat(format);
    }
}

// The cell height (ascent plus descent) in which a face's capitals are
// capMm high, from the toolkit's own measure of the face.
double cellForCapitals(const QString& face, double capMm)
{
    QFont font(face);
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    return capMm * (metrics.ascent() + metrics.descent()) / metrics.capHeight();
}

std::vector<Finding> findingsOf(const DesignCheck& check, CheckRule rule)
{
    std::vector<Finding> found;
    for (const Finding& f : check.findings)
        if (f.rule == rule)
            found.push_back(f);
    return found;
}

QStringList texts(const std::vector<Finding>& findings)
{
    QStringList result;
    for (const Finding& f : findings)
        result << findingText(f);
    return result;
}

// A design that passes but for one figure, changed by `set`, and the
// findings of the given rules that it must give.
struct FigureCase {
    const char* name;
    std::function<void(SealDocument&)> set;
    QStringList expected;
};

void expectFigureFindings(const FigureCase& c, const CheckRules& rules, const std::vector<CheckRule>& judged,
                          const std::function<void(SealDocument&)>& passing)
{
    SCOPED_TRACE(c.name);
    SealDocument doc;
    removePictures(doc);
    passing(doc);
    c.set(doc);
    const DesignCheck check = checkDesign(doc, rules, CoarsePx);
    ASSERT_TRUE(check.drawn);
    QStringList found;
    for (CheckRule rule : judged)
        found << texts(findingsOf(check, rule));
    EXPECT_EQ(found, c.expected);
}

} // namespace

// The ring lines are judged by the design's figures: just below the
// maker's 0.3 mm is a finding that names the line, just above is none.
TEST(DesignCheck, RingLinesThinnerThanTheMakersLimit)
{
    const FigureCase cases[] = {
        {"outer frame line 0.29",
         [](SealDocument& d) { d.FrameLine1Mm = 0.29; },
         {"Внешняя линия рамки: толщина 0,29 мм, нужно не меньше 0,3 мм"}},
        {"outer frame line 0.31", [](SealDocument& d) { d.FrameLine1Mm = 0.31; }, {}},
        {"inner frame line 0.29",
         [](SealDocument& d) { d.FrameLine2Mm = 0.29; },
         {"Внутренняя линия рамки: толщина 0,29 мм, нужно не меньше 0,3 мм"}},
        {"outline line 0.29",
         [](SealDocument& d) { d.OutlineLineThicknessMm = 0.29; },
         {"Линия обвода: толщина 0,29 мм, нужно не меньше 0,3 мм"}},
        {"outline line 0.3", [](SealDocument& d) { d.OutlineLineThicknessMm = 0.3; }, {}},
        {"underline of line 2 at 0.29",
         [](SealDocument& d) {
             setText(*d.UpperText, QStringLiteral("ООО\nРОМАШКА"), QStringLiteral("Arial"), 15);
             d.line(2).Underline.ThicknessMm = 0.29;
         },
         {"Подчёркивание строки 2: толщина 0,29 мм, нужно не меньше 0,3 мм"}},
    };
    for (const FigureCase& c : cases)
        expectFigureFindings(c, makerRules(), {CheckRule::Line}, [](SealDocument& doc) {
            doc.FrameLine2Mm = 0.4; // the start-up inner line is 0.2 mm
        });
}

// Under ГОСТ Р 51511, a seal made by hand as a stamp maker would make it:
// a round outline of 40 mm; the rim, an inverted line of micro-text at the
// outer edge, its band 1.3 mm; the information field's line of capitals
// 1.9 mm high; a dividing ring of positive micro-text inside it; an outline
// line of 0.08 mm; the emblem a halftone of 80 lines per cm. Letters are
// sized by their capitals: at a line's height of N %, N hundredths of a
// millimetre.
struct OfficialSeal {
    double capitalMm = 0.0; // of a line at 100 %
    double cellMm = 0.0;    // the cell in which such capitals stand

    OfficialSeal()
    {
        capitalMm = 1.0;
        cellMm = cellForCapitals(QStringLiteral("Arial"), capitalMm);
    }

    // The rim's band (an inverted line's band: its cell and indents) kept at
    // bandMm for line 1's capitals of capitalMm.
    void setRim(SealDocument& doc, double capitalMm, double bandMm) const
    {
        doc.line(1).Inverted = true;
        doc.line(1).CharHeightPct = int(std::lround(capitalMm * 100));
        doc.line(1).TopIndentMm = 0.0;
        doc.line(1).BottomIndentMm = bandMm - cellMm * doc.line(1).CharHeightPct / 100.0;
    }

    void build(SealDocument& doc) const
    {
        removePictures(doc);
        doc.SealSizeMm = 42;
        doc.OutlineRadiusMm = 20.0;
        doc.FrameLine1Mm = doc.FrameLine2Mm = doc.FrameGapMm = 0.0;
        setText(*doc.UpperText,
                QStringLiteral("СЕРТИФИКАТ № 123 СЕРТИФИКАТ № 123 СЕРТИФИКАТ № 123\nООО «РОМАШКА» ОГРН "
                               "1027700132195\nСЕРТИФИКАТ № 123 СЕРТИФИКАТ № 123"),
                QStringLiteral("Arial"), 10);
        setText(*doc.LowerText, QStringLiteral("\nг. МОСКВА"), QStringLiteral("Arial"), 10);
        doc.TextMmPerPoint = cellMm / 10;
        setRim(doc, 0.65, 1.3);
        doc.line(2).CharHeightPct = doc.line(2).CharWidthPct = 190;
        doc.line(3).CharHeightPct = 65;
        doc.OutlineLineThicknessMm = 0.08;
        doc.RasterResolutionPx = CheckSizePx;
        doc.picture(1).PictureEnabled = true;
    }
};

// An emblem's stand-in: grey from white at its rim to black in its middle.
QImage greyDisk()
{
    QImage picture(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const double r = std::hypot(x - 99.5, y - 99.5) / 95.0;
            const int grey = r >= 1.0 ? 255 : int(255 * r);
            picture.setPixel(x, y, qRgb(grey, grey, grey));
        }
    return picture;
}

// The seal that meets every clause, then each element removed or broken
// in turn: each gives the findings of its clause, and no other.
TEST(DesignCheck, GostClauseByClause)
{
    struct Expected {
        const char* clause;
        const char* rule;
        QString where;
        std::optional<double> valueMm; // measured: within 0.02 mm
    };
    struct Case {
        const char* name;
        std::function<void(SealDocument&, const OfficialSeal&)> set;
        std::vector<Expected> expected;
        bool halftone = true; // the emblem made a halftone of 80 lines per cm once the design is set
    };
    const QString rim = QStringLiteral("Обод");
    const Case cases[] = {
        {"every clause met", [](SealDocument&, const OfficialSeal&) {}, {}},
        {"diameter 50",
         [](SealDocument& d, const OfficialSeal&) {
             d.OutlineRadiusMm = 25.0;
             d.SealSizeMm = 52;
         },
         {}},
        {"diameter 39",
         [](SealDocument& d, const OfficialSeal&) { d.OutlineRadiusMm = 19.5; },
         {{"3.1", "diameter", "Контур", 39.0}}},
        {"rim 1.2 mm",
         [](SealDocument& d, const OfficialSeal& s) { s.setRim(d, 0.65, 1.2); },
         {{"3.2", "outer-line", rim, 1.2}}},
        {"rim 1.41 mm",
         [](SealDocument& d, const OfficialSeal& s) { s.setRim(d, 0.65, 1.41); },
         {{"3.2", "outer-line", rim, 1.41}}},
        {"a frame line for a rim, without micro-text",
         [](SealDocument& d, const OfficialSeal&) {
             d.FrameLine1Mm = 1.3;
             d.line(1).Inverted = false;
         },
         {{"6.2.1", "micro-text", rim, std::nullopt}}},
        {"rim's micro-text 0.4 mm",
         [](SealDocument& d, const OfficialSeal& s) { s.setRim(d, 0.4, 1.3); },
         {{"6.2.1", "micro-text", QStringLiteral("Верхняя строка 1"), 0.4}}},
        {"ring's micro-text 0.9 mm",
         [](SealDocument& d, const OfficialSeal&) { d.line(3).CharHeightPct = 90; },
         {{"6.2.2", "micro-text", QStringLiteral("Верхняя строка 3"), 0.9}}},
        {"no dividing ring",
         [](SealDocument& d, const OfficialSeal&) {
             setText(*d.UpperText,
                     QStringLiteral("СЕРТИФИКАТ № 123 СЕРТИФИКАТ № 123 СЕРТИФИКАТ № 123\nООО «РОМАШКА» ОГРН "
                                    "1027700132195"),
                     QStringLiteral("Arial"), 10);
         },
         {{"6.2.2", "dividing-ring", QString(), std::nullopt}}},
        {"micro-text ring outside the information field",
         [](SealDocument& d, const OfficialSeal&) {
             setText(*d.LowerText, QStringLiteral("\n\nг. МОСКВА"), QStringLiteral("Arial"), 10);
             d.line(2).CharHeightPct = 65;
             d.line(3).CharHeightPct = d.line(3).CharWidthPct = 190;
             d.line(2).CharWidthPct = 100;
         },
         {{"6.2.2", "dividing-ring", QString(), std::nullopt}}},
        {"lines all 0.1 mm or more",
         [](SealDocument& d, const OfficialSeal&) { d.OutlineLineThicknessMm = 0.1; },
         {{"6.2.3", "fine-line", QString(), std::nullopt}}},
        {"an underline of 0.05 mm",
         [](SealDocument& d, const OfficialSeal&) { d.line(2).Underline.ThicknessMm = 0.05; },
         {{"6.2.3", "line", QStringLiteral("Подчёркивание строки 2"), 0.05}}},
        {"emblem as a one-colour mask",
         [](SealDocument& d, const OfficialSeal&) {
             d.picture(1).PictureMask = centrePictureMask(greyDisk(), d.BrightnessThreshold);
         },
         {{"6.2.4", "halftone", QString(), std::nullopt}},
         false},
        {"emblem at 40 lines per cm",
         [](SealDocument& d, const OfficialSeal&) {
             d.picture(1).PictureMask = centrePictureHalftone(d, 1, greyDisk(), {40.0, 45.0});
         },
         {{"6.2.4", "halftone", QStringLiteral("Рисунки в центре"), 0.25}},
         false},
        {"information field below 1.5 mm",
         [](SealDocument& d, const OfficialSeal& s) {
             setText(*d.CentreText, QStringLiteral("МП"), QStringLiteral("Arial"), 10);
             d.CentreMmPerPoint = s.cellMm * 1.4 / 10;
         },
         {{"5.1", "letter-height", QStringLiteral("Центральная строка 1, символ 1 «М»"), 1.4},
          {"5.1", "letter-height", QStringLiteral("Центральная строка 1, символ 2 «П»"), 1.4}}},
    };
    const OfficialSeal seal;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SealDocument doc;
        seal.build(doc);
        c.set(doc, seal);
        if (c.halftone)
            doc.picture(1).PictureMask = centrePictureHalftone(doc, 1, greyDisk(), {});
        const DesignCheck check = checkDesign(doc, gostRules());
        ASSERT_TRUE(check.drawn);
        ASSERT_EQ(check.findings.size(), c.expected.size()) << texts(check.findings).join('\n').toStdString();
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const Finding& found = check.findings[i];
            const Expected& expected = c.expected[i];
            EXPECT_EQ(found.clause, QString::fromLatin1(expected.clause));
            EXPECT_EQ(ruleKey(found.rule), QString::fromLatin1(expected.rule));
            EXPECT_EQ(found.where, expected.where);
            EXPECT_EQ(found.valueMm.has_value(), expected.valueMm.has_value());
            if (found.valueMm && expected.valueMm) {
                EXPECT_NEAR(*found.valueMm, *expected.valueMm, 0.02);
            }
        }
    }
}

// A plain seal of the right size and rim, with none of the protections,
// breaks each clause of them.
TEST(DesignCheck, GostPlainSealLacksEveryProtection)
{
    SealDocument doc;
    doc.OutlineRadiusMm = 20.0;
    doc.SealSizeMm = 42;
    doc.FrameLine1Mm = 1.3;
    doc.FrameLine2Mm = 0.02;
    EXPECT_EQ(
        texts(checkDesign(doc, gostRules()).findings),
        (QStringList{"п. 6.2.1: Обод: нет негативного микротекста",
                     "п. 6.2.2: нет разделительного кольца микротекста",
                     "п. 6.2.3: Внутренняя линия рамки: толщина 0,02 мм, нужно не меньше 0,08 мм",
                     "п. 6.2.3: нет линии толщиной 0,08–0,09 мм", "п. 6.2.4: нет полутонового элемента"}));
}

// A text line whose capitals are 1.4 mm high breaks the 1.5 mm rule letter
// by letter; at 1.6 mm it passes. The height is measured from the rendered
// picture, to a pixel.
TEST(DesignCheck, LetterHeightJustBelowAndAboveTheLimit)
{
    for (double capMm : {1.4, 1.6}) {
        SCOPED_TRACE(capMm);
        SealDocument doc;
        removePictures(doc);
        setText(*doc.UpperText, QStringLiteral("НПТ"), QStringLiteral("Arial"), 10);
        doc.TextMmPerPoint = cellForCapitals(QStringLiteral("Arial"), capMm) / 10;
        const DesignCheck check = checkDesign(doc, makerRules());
        const std::vector<Finding> heights = findingsOf(check, CheckRule::LetterHeight);
        if (capMm > 1.5) {
            EXPECT_TRUE(heights.empty()) << texts(heights).join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(heights.size(), 3u);
        const QStringList letters{"Н", "П", "Т"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(heights[size_t(i)].where,
                      QStringLiteral("Верхняя строка 1, символ %1 «%2»").arg(i + 1).arg(letters[i]));
            EXPECT_NEAR(*heights[size_t(i)].valueMm, capMm, 0.03);
            EXPECT_EQ(*heights[size_t(i)].limitMm, 1.5);
        }
    }
}

// The finding names the text, the line and the character that is too low,
// wherever it stands; a small letter is judged by its capital.
TEST(DesignCheck, FindingNamesLineAndCharacter)
{
    struct Case {
        const char* name;
        std::function<void(SealDocument&)> set;
        QString where;
    };
    const Case cases[] = {
        {"upper line 2",
         [](SealDocument& d) {
             setText(*d.UpperText, QStringLiteral("ООО\nАБВГБД"), QStringLiteral("Arial"), 20, 9, 12);
         },
         QStringLiteral("Верхняя строка 2, символ 5 «Б»")},
        {"lower line 1",
         [](SealDocument& d) {
             setText(*d.LowerText, QStringLiteral("ПЕНЗА"), QStringLiteral("Arial"), 20, 3, 12);
         },
         QStringLiteral("Нижняя строка 1, символ 3 «Н»")},
        {"centre line 2",
         [](SealDocument& d) {
             setText(*d.CentreText, QStringLiteral("ИНН\nДа"), QStringLiteral("Arial"), 20, 6, 12);
         },
         QStringLiteral("Центральная строка 2, символ 2 «а» (по прописной «А»)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SealDocument doc;
        removePictures(doc);
        // Capitals of 20 points are 2 mm high, those of 12 points 1.2 mm.
        doc.TextMmPerPoint = doc.CentreMmPerPoint = cellForCapitals(QStringLiteral("Arial"), 2.0) / 20;
        c.set(doc);
        const std::vector<Finding> heights
            = findingsOf(checkDesign(doc, makerRules()), CheckRule::LetterHeight);
        ASSERT_EQ(heights.size(), 1u) << texts(heights).join('\n').toStdString();
        EXPECT_EQ(heights[0].where, c.where);
        EXPECT_NEAR(*heights[0].valueMm, 1.2, 0.03);
    }
}

// The gap between two frame lines is judged by the design's figures, as
// the lines are: one typed at the maker's 0.2 mm passes, though drawn it
// may be a pixel short; below it is a finding with the typed figure.
TEST(DesignCheck, GapBetweenTwoRingLines)
{
    const FigureCase cases[] = {
        {"gap 0.15",
         [](SealDocument& d) { d.FrameGapMm = 0.15; },
         {"Внешняя линия рамки и внутренняя линия рамки: просвет 0,15 мм, нужно не меньше 0,2 мм"}},
        {"gap 0.19",
         [](SealDocument& d) { d.FrameGapMm = 0.19; },
         {"Внешняя линия рамки и внутренняя линия рамки: просвет 0,19 мм, нужно не меньше 0,2 мм"}},
        {"gap 0.2, at the limit", [](SealDocument& d) { d.FrameGapMm = 0.2; }, {}},
        {"gap 0.21", [](SealDocument& d) { d.FrameGapMm = 0.21; }, {}},
        {"gap 0.25", [](SealDocument& d) { d.FrameGapMm = 0.25; }, {}},
    };
    for (const FigureCase& c : cases)
        expectFigureFindings(c, makerRules(), {CheckRule::Gap}, [](SealDocument& doc) {
            doc.FrameLine1Mm = 0.4;
            doc.FrameLine2Mm = 0.4;
        });
}

// Hair lines of a serif face at a small size are too thin to print; the
// plain strokes of a sans face at the same size are not.
TEST(DesignCheck, ThinStrokesOfALetter)
{
    struct Case {
        const char* face;
        bool thin;
    };
    for (const Case& c : {Case{"Times New Roman", true}, Case{"Arial", false}}) {
        SCOPED_TRACE(c.face);
        SealDocument doc;
        removePictures(doc);
        setText(*doc.UpperText, QStringLiteral("О"), QString::fromLatin1(c.face), 10);
        doc.TextMmPerPoint = cellForCapitals(QString::fromLatin1(c.face), 2.0) / 10;
        const std::vector<Finding> strokes = findingsOf(checkDesign(doc, makerRules()), CheckRule::Stroke);
        if (!c.thin) {
            EXPECT_TRUE(strokes.empty()) << texts(strokes).join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(strokes.size(), 1u);
        EXPECT_EQ(strokes[0].where, QStringLiteral("Верхняя строка 1, символ 1 «О»"));
        EXPECT_LT(*strokes[0].valueMm, 0.15);
    }
}

// The start-up design meets the maker's figures but for its inner frame
// line of 0.2 mm: the points where the rays of its centre emblem meet are
// no gaps.
TEST(DesignCheck, StartUpDesign)
{
    SealDocument doc;
    const DesignCheck check = checkDesign(doc, makerRules());
    EXPECT_EQ(texts(check.findings),
              QStringList{"Внутренняя линия рамки: толщина 0,2 мм, нужно не меньше 0,3 мм"});
}

// A design whose outline is not set is not checked.
TEST(DesignCheck, NothingToCheckWithoutAnOutline)
{
    SealDocument doc;
    doc.OutlineKind = Polyline;
    doc.OutlinePointCount = 0;
    EXPECT_FALSE(checkDesign(doc, makerRules(), CoarsePx).drawn);
}

// The letters of an inverted line are white on its band: their strokes are
// gaps in the band's ink, and a gap too narrow names the letter.
TEST(DesignCheck, WhiteLettersOfAnInvertedLine)
{
    SealDocument doc;
    removePictures(doc);
    setText(*doc.UpperText, QStringLiteral("НИЛ"), QStringLiteral("Arial"), 10);
    doc.TextMmPerPoint = cellForCapitals(QStringLiteral("Arial"), 1.0) / 10; // strokes of about 0.13 mm
    doc.line(1).Inverted = true;
    const std::vector<Finding> gaps = findingsOf(checkDesign(doc, makerRules()), CheckRule::Gap);
    QStringList where;
    for (const Finding& f : gaps)
        where << f.where;
    EXPECT_EQ(where, (QStringList{"Верхняя строка 1, символ 1 «Н»", "Верхняя строка 1, символ 2 «И»",
                                  "Верхняя строка 1, символ 3 «Л»"}));
    EXPECT_TRUE(findingsOf(checkDesign(doc, makerRules()), CheckRule::Stroke).empty());
}

// In a negative the drawn parts are white and judged by the negative's own
// figures: a full stop is a white dot below 0.7 mm, named as its character;
// the same seal in ink has no dots to judge.
TEST(DesignCheck, WhiteDotsOfANegative)
{
    SealDocument doc;
    removePictures(doc);
    setText(*doc.UpperText, QStringLiteral("Т.Д"), QStringLiteral("Arial"), 15);
    const CheckFinishing negativeSeal{[](QImage& picture) { negative(picture, nullptr); }, true};
    const std::vector<Finding> dots
        = findingsOf(checkDesign(doc, makerRules(), CoarsePx, negativeSeal), CheckRule::NegativeDot);
    ASSERT_EQ(dots.size(), 1u) << texts(dots).join('\n').toStdString();
    EXPECT_EQ(dots[0].where, QStringLiteral("Верхняя строка 1, символ 2 «.»"));
    EXPECT_LT(*dots[0].valueMm, 0.7);
    EXPECT_TRUE(findingsOf(checkDesign(doc, makerRules(), CoarsePx), CheckRule::NegativeDot).empty());
}
