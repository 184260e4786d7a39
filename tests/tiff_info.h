#pragma once

// What libtiff's own tiffinfo says of a TIFF file, and the file decoded by
// Qt's TIFF reader (Debian's qt6-image-formats-plugins).

#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

namespace tesmo::testing_tiff {

struct TiffInfo {
    int width = 0;
    int bitsPerSample = 0;
    int samplesPerPixel = 0;
    QString photometric;
    QString compression;
    double pixelsPerInchX = 0;
    double pixelsPerInchY = 0;
};

inline TiffInfo tiffInfo(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("tiffinfo"), {path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "tiffinfo failed on " << path.toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    const auto field = [&text](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern)).match(text);
    };
    TiffInfo info;
    info.width = field(R"(Image Width: (\d+))").captured(1).toInt();
    info.bitsPerSample = field(R"(Bits/Sample: (\d+))").captured(1).toInt();
    info.samplesPerPixel = field(R"(Samples/Pixel: (\d+))").captured(1).toInt();
    info.photometric = field(R"(Photometric Interpretation: ([^\n]+))").captured(1);
    info.compression = field(R"(Compression Scheme: ([^\n]+))").captured(1);
    const QRegularExpressionMatch resolution = field(R"(Resolution: ([\d.]+), ([\d.]+) pixels/inch)");
    info.pixelsPerInchX = resolution.captured(1).toDouble();
    info.pixelsPerInchY = resolution.captured(2).toDouble();
    return info;
}

// The file's pixels as opaque 32-bit colours; a null picture (and a failure)
// where Qt cannot read it.
inline QImage decodedTiff(const QString& path)
{
    QImageReader reader(path, "tiff");
    const QImage read = reader.read();
    if (read.isNull())
        ADD_FAILURE() << "Qt's TIFF reader: " << reader.errorString().toStdString();
    return read.convertToFormat(QImage::Format_RGB32);
}

} // namespace tesmo::testing_tiff
