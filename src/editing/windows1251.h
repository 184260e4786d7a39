#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace tesmo {

// The designer keeps its texts in Unicode; the bytes of its files and of
// the separator table are characters of the Windows-1251 code page.

// The character of one code page byte.
char32_t windows1251Char(quint8 byte);

// The code page byte of a character, or nothing for a character outside the code page.
std::optional<quint8> windows1251Byte(char32_t ch);

// Whether every character lies in the code page's first half, which is ASCII.
bool isAscii(QStringView text);

QString fromWindows1251(QByteArrayView bytes);

// A character outside the code page becomes '?', as Windows writes it.
QByteArray toWindows1251(QStringView text);

} // namespace tesmo
