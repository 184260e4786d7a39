#pragma once

#include <QByteArray>
#include <QPoint>

#include <initializer_list>

namespace tesmo {

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

// A cursor record as the file holds it: code 0, then x and y as
// little-endian 32-bit integers.
inline QByteArray cursorBytes(QPoint position)
{
    QByteArray result(1, '\0');
    for (const int value : {position.x(), position.y()}) {
        for (int shift = 0; shift < 32; shift += 8)
            result.append(char((quint32(value) >> shift) & 0xFF));
    }
    return result;
}

} // namespace tesmo
