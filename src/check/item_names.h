#pragma once

#include "canvas/drawn_items.h"

#include <QString>

namespace tesmo {

// How a finding names the part of the seal it is about.

// «Верхняя строка 2, символ 5 «Б»», «Нижняя строка 1, ...», «Центральная строка 3, ...».
QString characterName(const DrawnCharacter& character);

// A whole line of text: «Центральная строка 3», and for the outline text's
// line k, which the upper and the lower text share, «Верхняя строка 1»,
// «Нижняя строка 1» or «Верхняя и нижняя строка 1» as they have characters.
QString textLineName(bool centre, bool upper, bool lower, int line);

// The outer rim of a seal: «Обод».
QString rimName();

// «Внешняя линия рамки», «Внутренняя линия рамки», «Линия обвода»,
// «Подчёркивание строки 2», «Фон строки 2» (an inverted line's band),
// «Рамка из рисунков».
QString ringName(const DrawnRing& ring);

// Ink that no noted item drew: the centre pictures.
QString picturesName();

// Two parts of the seal as one place: «Линия обвода и верхняя строка 1, ...»;
// one part when both are the same.
QString pairName(const QString& first, const QString& second);

} // namespace tesmo
