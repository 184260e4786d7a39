#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>

namespace tesmo {

// The first bytes of a BMP file that say how long its pixel rows are.
constexpr qsizetype BmpHeaderBytes = 54;

// Qt's BMP reader gives the rows missing from a file cut short as blank rows,
// without a word. For a file that starts with `start` (its first
// BmpHeaderBytes bytes, or all of it) and holds `fileSize` bytes: the
// problem, in words for the user, when it is an uncompressed BMP whose rows
// end before its header says they do; empty otherwise.
QString bmpCutShort(QByteArrayView start, qint64 fileSize);

// Writes a field of a BMP header, little-endian, at its byte offset.
template <typename T> void putBmpField(QByteArray& file, int offset, T value)
{
    qToLittleEndian(value, file.data() + offset);
}

} // namespace tesmo
