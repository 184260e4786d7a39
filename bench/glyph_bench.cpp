// Measuring and drawing 1000 characters along a circle on a 2800-pixel
// raster with getcharl and putchar, against Qt's own drawing of the same
// glyphs with the same fonts and transforms (QPainter::drawText).
// Conditions on both sides: each glyph's width is measured once and kept
// (the product in its glyph cache, warm after the first iteration; the
// reference in advances taken before its loop), every glyph is drawn in every
// iteration without antialiasing, and the time is the whole process's CPU.

#include "editing/font_registry.h"
#include "glyphs/glyphs.h"
#include "qt_text_reference.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int RasterPx = 2800;
constexpr int SealMm = 40;
constexpr int GlyphCount = 1000;
constexpr double RadiusPx = 1300;
constexpr double HeightMm = 1.0; // a 70-pixel cell

struct Placed {
    tesmo::GlyphRecord record;
    tesmo::GlyphPlacement place;
};

std::vector<Placed> ring()
{
    const QString text
        = QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «Тесмо» * Seal 0123456789 ");
    std::vector<Placed> glyphs;
    for (int i = 0; i < GlyphCount; ++i) {
        const double a = 2 * std::numbers::pi * i / GlyphCount;
        Placed p;
        p.record.face = i % 2 ? QStringLiteral("Times New Roman") : QStringLiteral("Arial");
        p.record.ch = text[i % text.size()].unicode();
        p.record.bold = i % 3 == 0;
        p.record.heightMm = HeightMm;
        p.place.mode = 0;
        p.place.angle = a - std::numbers::pi / 2; // reading clockwise over the top
        p.place.x = int(RasterPx / 2 + RadiusPx * std::cos(a));
        p.place.y = int(RasterPx / 2 - RadiusPx * std::sin(a));
        glyphs.push_back(p);
    }
    return glyphs;
}

QImage raster()
{
    QImage image(RasterPx, RasterPx, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void BM_GetcharlAndPutchar(benchmark::State& state)
{
    const std::vector<Placed> glyphs = ring();
    QImage image = raster();
    for (auto _ : state) {
        double length = 0;
        for (const Placed& p : glyphs) {
            length += tesmo::getcharl(p.record, 100);
            tesmo::putchar(image, p.record, p.place, RasterPx, SealMm, 0);
        }
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * GlyphCount);
}

// The reference: one painter, a non-antialiased font per face and style
// sized to the same cell height, each glyph turned and stretched by the
// same transform, drawn by Qt.
void BM_QtDrawText(benchmark::State& state)
{
    const std::vector<Placed> glyphs = ring();
    const int cellPx = int(std::lround(double(RasterPx) / SealMm * HeightMm));
    struct Font {
        QFont font;
        double ascent = 0;
        double advance = 0; // the glyph's width, measured once as the product's cache does
        double height = 0;
    };
    auto fontFor = [&](const tesmo::GlyphRecord& r) {
        QFont face(r.face);
        face.setBold(r.bold);
        const QFont font = fontForCell(face, cellPx);
        const QFontMetricsF metrics(font);
        return Font{font, metrics.ascent(), metrics.horizontalAdvance(r.text()), metrics.height()};
    };
    std::vector<Font> fonts;
    for (const Placed& p : glyphs)
        fonts.push_back(fontFor(p.record));

    QImage image = raster();
    for (auto _ : state) {
        QPainter painter(&image);
        prepareTextPainter(painter);
        double length = 0;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const Placed& p = glyphs[i];
            const Font& f = fonts[i];
            length += f.advance;
            const tesmo::GlyphCell cell
                = tesmo::placeGlyph(p.place, f.advance / f.height, HeightMm, RasterPx, SealMm, 0);
            painter.setFont(f.font);
            painter.resetTransform();
            painter.translate(cell.left, cell.top);
            painter.rotate(-(cell.escapement + 1) / 10.0);
            painter.drawText(QPointF(0, f.ascent), p.record.text());
        }
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * GlyphCount);
}

BENCHMARK(BM_GetcharlAndPutchar)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtDrawText)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
