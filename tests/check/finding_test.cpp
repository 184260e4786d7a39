#include "check/finding.h"

#include <gtest/gtest.h>

using namespace tesmo;

// A finding reads as what, where and by how much, with a decimal comma
// whatever the locale, its value to a hundredth rounded away from the limit.
TEST(Finding, TextSaysWhatWhereAndByHowMuch)
{
    struct Case {
        Finding finding;
        const char* text;
    };
    const Case cases[] = {
        {{CheckRule::LetterHeight, "Верхняя строка 2, символ 5 «Б»", 1.2, 1.5},
         "Верхняя строка 2, символ 5 «Б»: высота 1,2 мм, нужно не меньше 1,5 мм"},
        {{CheckRule::Line, "Линия обвода", 0.29, 0.3},
         "Линия обвода: толщина 0,29 мм, нужно не меньше 0,3 мм"},
        {{CheckRule::Stroke, "Центральная строка 1, символ 1 «О»", 0.1494, 0.15},
         "Центральная строка 1, символ 1 «О»: толщина штриха 0,14 мм, нужно не меньше 0,15 мм"},
        {{CheckRule::Gap, "Рисунки в центре", 0.0314, 0.2},
         "Рисунки в центре: просвет 0,03 мм, нужно не меньше 0,2 мм"},
        {{CheckRule::Diameter, "Контур", 50.004, 50.0, true},
         "Контур: диаметр 50,01 мм, нужно не больше 50 мм"},
        {{CheckRule::OuterLine, "Внешняя линия рамки", std::nullopt, 1.3},
         "Внешняя линия рамки: нет, нужно не меньше 1,3 мм"},
        {{CheckRule::Outline, "Контур"}, "Контур: не круг, нужен круг"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingText(c.finding), QString::fromUtf8(c.text));
}
