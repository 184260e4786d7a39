#pragma once

#include <QLocale>
#include <QString>

// A decimal given with a point, written as the edits write numbers in the
// running locale (a comma under ru_RU).
inline QString localDecimal(const char* text)
{
    return QString::fromLatin1(text).replace('.', QLocale().decimalPoint());
}
