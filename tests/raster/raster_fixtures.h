#pragma once

#include "canvas/progress.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace tesmo {

// Small rasters written as rows of letters, one a pixel:
// W white, K black, R red, G green, B blue.
inline QRgb letterColour(QChar letter)
{
    switch (letter.unicode()) {
    case 'K':
        return qRgb(0, 0, 0);
    case 'R':
        return qRgb(255, 0, 0);
    case 'G':
        return qRgb(0, 255, 0);
    case 'B':
        return qRgb(0, 0, 255);
    default:
        return qRgb(255, 255, 255);
    }
}

inline QImage rasterFromRows(const std::vector<const char*>& rows)
{
    const QStringList lines = [&] {
        QStringList list;
        for (const char* row : rows)
            list << QString::fromLatin1(row);
        return list;
    }();
    QImage raster(int(lines.first().size()), int(lines.size()), QImage::Format_RGB32);
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            raster.setPixel(x, y, letterColour(lines[y][x]));
    return raster;
}

inline QString rowLetters(const QImage& raster, int y)
{
    QString letters;
    for (int x = 0; x < raster.width(); ++x) {
        QChar letter = QLatin1Char('?');
        for (QChar candidate : QStringLiteral("WKRGB"))
            if (raster.pixel(x, y) == letterColour(candidate))
                letter = candidate;
        letters += letter;
    }
    return letters;
}

// The texts a command shows, in order.
class RecordedProgress : public ProgressSink {
public:
    void showProgress(const QString& text) override { texts << text; }
    QStringList texts;
};

// "prefix0%" … "prefix100%": every whole percentage once.
inline QStringList everyPercent(const QString& prefix)
{
    QStringList texts;
    for (int percent = 0; percent <= 100; ++percent)
        texts << prefix + QString::number(percent) + QStringLiteral("%");
    return texts;
}

} // namespace tesmo
