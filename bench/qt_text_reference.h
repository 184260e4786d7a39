#pragma once

// The toolkit's own drawing of the same glyphs, which the text benchmarks
// measure against: non-antialiased fonts sized to a cell height, drawn by
// one plain painter.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

// The font, without antialiasing, at the pixel size whose cell (ascent plus
// descent) is cellPx high.
inline QFont fontForCell(QFont font, double cellPx)
{
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(1000);
    const double cell1000 = QFontMetricsF(font).height();
    font.setPixelSize(std::max(1, int(std::lround(cellPx * 1000 / cell1000))));
    return font;
}

// A painter that draws text in black, without antialiasing.
inline void prepareTextPainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(Qt::black);
}
