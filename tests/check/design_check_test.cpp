#include "check/design_check.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>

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

// Under ГОСТ Р 51511 the outline is a circle of 40 to 50 mm with an outer
// line of 1.3 to 1.4 mm.
TEST(DesignCheck, GostOutlineAndOuterLine)
{
    const FigureCase cases[] = {
        {"diameter 39.9",
         [](SealDocument& d) { d.OutlineRadiusMm = 19.95; },
         {"Контур: диаметр 39,9 мм, нужно не меньше 40 мм"}},
        {"diameter 40", [](SealDocument& d) { d.OutlineRadiusMm = 20.0; }, {}},
        {"diameter 50", [](SealDocument& d) { d.OutlineRadiusMm = 25.0; }, {}},
        {"diameter 50.1",
         [](SealDocument& d) { d.OutlineRadiusMm = 25.05; },
         {"Контур: диаметр 50,1 мм, нужно не больше 50 мм"}},
        {"an ellipse", [](SealDocument& d) { d.OutlineKind = Ellipse; }, {"Контур: не круг, нужен круг"}},
        {"outer line 1.29",
         [](SealDocument& d) { d.FrameLine1Mm = 1.29; },
         {"Внешняя линия рамки: толщина 1,29 мм, нужно не меньше 1,3 мм"}},
        {"outer line 1.4", [](SealDocument& d) { d.FrameLine1Mm = 1.4; }, {}},
        {"outer line 1.41",
         [](SealDocument& d) { d.FrameLine1Mm = 1.41; },
         {"Внешняя линия рамки: толщина 1,41 мм, нужно не больше 1,4 мм"}},
        {"a frame of pictures",
         [](SealDocument& d) { d.FrameFromPictures = true; },
         {"Внешняя линия рамки: нет, нужно не меньше 1,3 мм"}},
    };
    for (const FigureCase& c : cases)
        expectFigureFindings(c, gostRules(), {CheckRule::Outline, CheckRule::Diameter, CheckRule::OuterLine},
                             [](SealDocument& doc) {
                                 doc.OutlineRadiusMm = 20.0;
                                 doc.OutlineHalfWidthMm = 20.0;
                                 doc.OutlineHalfHeightMm = 18.0;
                                 doc.SealSizeMm = 52;
                                 doc.FrameLine1Mm = 1.3;
                             });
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

// Two frame lines 0.15 mm apart leave a gap that ink fills; 0.25 mm apart
// they do not.
TEST(DesignCheck, GapBetweenTwoRingLines)
{
    for (double gapMm : {0.15, 0.25}) {
        SCOPED_TRACE(gapMm);
        SealDocument doc;
        removePictures(doc);
        doc.FrameLine1Mm = 0.4;
        doc.FrameLine2Mm = 0.4;
        doc.FrameGapMm = gapMm;
        const std::vector<Finding> gaps = findingsOf(checkDesign(doc, makerRules()), CheckRule::Gap);
        if (gapMm > 0.2) {
            EXPECT_TRUE(gaps.empty()) << texts(gaps).join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(gaps.size(), 1u) << texts(gaps).join('\n').toStdString();
        EXPECT_EQ(gaps[0].where, QStringLiteral("Внешняя линия рамки и внутренняя линия рамки"));
        // The drawn gap is the design's to a pixel (each edge rounded to
        // whole pixels), and measured to a pixel.
        EXPECT_NEAR(*gaps[0].valueMm, gapMm, 2 * 40.0 / CheckSizePx);
    }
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
