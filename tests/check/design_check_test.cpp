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

// Replaces the text of an editor: `text` in `face`, every character in a
// cell of cellMm millimetres (the size in points times the millimetres per
// point of that text), except the characters at `other` (from 1) in cells
// of otherCellMm.
void setText(QTextDocument& editor, double mmPerPoint, const QString& text, const QString& face, double cellMm,
             int other = 0, double otherCellMm = 0.0)
{
    editor.setPlainText(text);
    QTextCursor cursor(&editor);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontFamilies({face});
    format.setFontPointSize(cellMm / mmPerPoint);
    cursor.mergeCharFormat(format);
    if (other > 0) {
        cursor.setPosition(other - 1);
        cursor.setPosition(other, QTextCursor::KeepAnchor);
        format.setFontPointSize(otherCellMm / mmPerPoint);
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

} // namespace

// The ring lines are judged by the design's figures: just below the
// maker's 0.3 mm is a finding that names the line, just above is none.
TEST(DesignCheck, RingLinesThinnerThanTheMakersLimit)
{
    struct Case {
        const char* name;
        std::function<void(SealDocument&)> set;
        QStringList expected;
    };
    const Case cases[] = {
        {"outer frame line 0.29", [](SealDocument& d) { d.FrameLine1Mm = 0.29; },
         {"Внешняя линия рамки: толщина 0,29 мм, нужно не меньше 0,3 мм"}},
        {"outer frame line 0.31", [](SealDocument& d) { d.FrameLine1Mm = 0.31; }, {}},
        {"inner frame line 0.29", [](SealDocument& d) { d.FrameLine2Mm = 0.29; },
         {"Внутренняя линия рамки: толщина 0,29 мм, нужно не меньше 0,3 мм"}},
        {"outline line 0.29", [](SealDocument& d) { d.OutlineLineThicknessMm = 0.29; },
         {"Линия обвода: толщина 0,29 мм, нужно не меньше 0,3 мм"}},
        {"outline line 0.3", [](SealDocument& d) { d.OutlineLineThicknessMm = 0.3; }, {}},
        {"underline of line 2 at 0.29",
         [](SealDocument& d) {
             setText(*d.UpperText, d.TextMmPerPoint, QStringLiteral("ООО\nРОМАШКА"), QStringLiteral("Arial"), 3.0);
             d.line(2).Underline.ThicknessMm = 0.29;
         },
         {"Подчёркивание строки 2: толщина 0,29 мм, нужно не меньше 0,3 мм"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SealDocument doc;
        removePictures(doc);
        doc.FrameLine2Mm = 0.4; // the start-up inner line is 0.2 mm
        c.set(doc);
        const DesignCheck check = checkDesign(doc, makerRules(), CoarsePx);
        ASSERT_TRUE(check.drawn);
        EXPECT_EQ(texts(findingsOf(check, CheckRule::Line)), c.expected);
    }
}

// Under ГОСТ Р 51511 the outline is a circle of 40 to 50 mm with an outer
// line of 1.3 to 1.4 mm.
TEST(DesignCheck, GostOutlineAndOuterLine)
{
    struct Case {
        const char* name;
        std::function<void(SealDocument&)> set;
        QStringList expected;
    };
    const Case cases[] = {
        {"diameter 39.9", [](SealDocument& d) { d.OutlineRadiusMm = 19.95; },
         {"Контур: диаметр 39,9 мм, нужно не меньше 40 мм"}},
        {"diameter 40", [](SealDocument& d) { d.OutlineRadiusMm = 20.0; }, {}},
        {"diameter 50", [](SealDocument& d) { d.OutlineRadiusMm = 25.0; }, {}},
        {"diameter 50.1", [](SealDocument& d) { d.OutlineRadiusMm = 25.05; },
         {"Контур: диаметр 50,1 мм, нужно не больше 50 мм"}},
        {"an ellipse", [](SealDocument& d) { d.OutlineKind = Ellipse; }, {"Контур: не круг, нужен круг"}},
        {"outer line 1.29", [](SealDocument& d) { d.FrameLine1Mm = 1.29; },
         {"Внешняя линия рамки: толщина 1,29 мм, нужно не меньше 1,3 мм"}},
        {"outer line 1.4", [](SealDocument& d) { d.FrameLine1Mm = 1.4; }, {}},
        {"outer line 1.41", [](SealDocument& d) { d.FrameLine1Mm = 1.41; },
         {"Внешняя линия рамки: толщина 1,41 мм, нужно не больше 1,4 мм"}},
        {"a frame of pictures", [](SealDocument& d) { d.FrameFromPictures = true; },
         {"Внешняя линия рамки: нет, нужно не меньше 1,3 мм"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SealDocument doc;
        removePictures(doc);
        doc.OutlineRadiusMm = 20.0;
        doc.OutlineHalfWidthMm = 20.0;
        doc.OutlineHalfHeightMm = 18.0;
        doc.SealSizeMm = 52;
        doc.FrameLine1Mm = 1.3;
        c.set(doc);
        const DesignCheck check = checkDesign(doc, gostRules(), CoarsePx);
        ASSERT_TRUE(check.drawn);
        QStringList found;
        for (CheckRule rule : {CheckRule::Outline, CheckRule::Diameter, CheckRule::OuterLine})
            found << texts(findingsOf(check, rule));
        EXPECT_EQ(found, c.expected);
    }
}
