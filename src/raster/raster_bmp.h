#pragma once

#include <QImage>
#include <QString>

namespace tesmo {

// The undo files: the raster as an uncompressed BMP of 32 bits a pixel with
// its rows top-down, so that the file's pixels are the raster's scan lines
// exactly as they lie in memory (any BMP reader opens it; reading it back
// gives the raster bit for bit).

// Writes the raster (Format_RGB32) to `path`. Returns the reason of a
// failure, or an empty text; a file that could not be written whole is not
// left behind.
QString writeRasterBmp(const QImage& raster, const QString& path);

// Reads a file written by writeRasterBmp. A null image, with the reason in
// `error`, when the file cannot be read or is not such a file.
QImage readRasterBmp(const QString& path, QString* error);

} // namespace tesmo
