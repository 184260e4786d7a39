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

// Under a standard a finding starts with its clause; what is missing says
// what, and a halftone's screen reads in lines per centimetre.
TEST(Finding, TextOfAClause)
{
    struct Case {
        Finding finding;
        const char* text;
    };
    const Case cases[] = {
        {{CheckRule::Outline, "Контур", std::nullopt, std::nullopt, false, std::nullopt, "3.1"},
         "п. 3.1: Контур: не круг, нужен круг"},
        {{CheckRule::OuterLine, "Обод", std::nullopt, 1.3, false, std::nullopt, "3.2"},
         "п. 3.2: Обод: нет, нужно не меньше 1,3 мм"},
        {{CheckRule::MicroText, "Обод", std::nullopt, std::nullopt, false, std::nullopt, "6.2.1"},
         "п. 6.2.1: Обод: нет негативного микротекста"},
        {{CheckRule::MicroText, "Верхняя строка 3", 0.9, 0.8, true, std::nullopt, "6.2.2"},
         "п. 6.2.2: Верхняя строка 3: высота микротекста 0,9 мм, нужно не больше 0,8 мм"},
        {{CheckRule::DividingRing, "", std::nullopt, std::nullopt, false, std::nullopt, "6.2.2"},
         "п. 6.2.2: нет разделительного кольца микротекста"},
        {{CheckRule::FineLine, "", std::nullopt, 0.08, false, std::nullopt, "6.2.3"},
         "п. 6.2.3: нет линии толщиной 0,08–0,09 мм"},
        {{CheckRule::Halftone, "", std::nullopt, 0.125, true, std::nullopt, "6.2.4"},
         "п. 6.2.4: нет полутонового элемента"},
        {{CheckRule::Halftone, "Рисунки в центре", 10.0 / 60.4, 0.125, true, std::nullopt, "6.2.4"},
         "п. 6.2.4: Рисунки в центре: растр 60 лин/см, нужно не меньше 80 лин/см"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingText(c.finding), QString::fromUtf8(c.text));
}

// A value that breaks its limit never reads as the limit: where a hundredth
// would show the limit itself the value reads to a thousandth, and a limit
// typed to a thousandth reads so.
TEST(Finding, AValueBreakingItsLimitNeverReadsAsTheLimit)
{
    struct Case {
        Finding finding;
        const char* text;
    };
    const Case cases[] = {
        {{CheckRule::Gap, "Рисунки в центре", 14 * (40.0 / 2800), 0.2},
         "Рисунки в центре: просвет 0,199 мм, нужно не меньше 0,2 мм"},
        {{CheckRule::Gap, "Рисунки в центре", 0.199999999, 0.2},
         "Рисунки в центре: просвет 0,199 мм, нужно не меньше 0,2 мм"},
        {{CheckRule::Stroke, "Рисунок рамки", 0.2049, 0.205},
         "Рисунок рамки: толщина штриха 0,2 мм, нужно не меньше 0,205 мм"},
        {{CheckRule::Diameter, "Контур", 50.0000001, 50.0, true},
         "Контур: диаметр 50,01 мм, нужно не больше 50 мм"},
        {{CheckRule::MicroText, "Обод", 0.8000001, 0.8, true},
         "Обод: высота микротекста 0,81 мм, нужно не больше 0,8 мм"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingText(c.finding), QString::fromUtf8(c.text));
}
