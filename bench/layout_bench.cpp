// Laying out and drawing three rings of upper and lower text (about 150
// characters) along a circle and along a hexagon on a 2800-pixel raster,
// against Qt's own drawing of the same glyphs, each turned along a circle
// (QPainter::drawText with the same cell heights).

#include "canvas/render_state.h"
#include "cli/outline_argument.h"
#include "document/seal_document.h"
#include "editing/font_registry.h"
#include "qt_text_reference.h"
#include "text/outline_text.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

// 2800 pixels over a 40 mm seal is 70 pixels a millimetre, the scale the reference uses for its
// fonts and radii.
constexpr int RasterPx = 2800;
constexpr int SealMm = 40;

void writeRings(tesmo::SealDocument& doc)
{
    // Each newline starts a new ring, so the upper and the lower text each give three lines.
    doc.UpperText->setPlainText(QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ\n"
                                               "«ТЕСМО» * ОГРН 1027700132195\n"
                                               "ИНН 7701234567 * КПП 770101001"));
    doc.LowerText->setPlainText(QStringLiteral("г. МОСКВА\nДЛЯ ДОКУМЕНТОВ\nРОССИЯ"));
}

QImage raster()
{
    QImage image(RasterPx, RasterPx, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void layOut(benchmark::State& state, const QString& outline)
{
    tesmo::SealDocument doc;
    tesmo::applyOutlineArgument(outline, doc);
    writeRings(doc);
    QImage image = raster();
    int characters = 0;
    // Characters are counted once before the loop from the laid-out lines, so the reported items
    // are characters drawn per second.
    for (const tesmo::OutlineTextLine& line : tesmo::outlineText(doc).lines)
        characters += int(line.upper.size() + line.lower.size());
    for (auto _ : state) {
        tesmo::RenderState render;
        render.TargetSizePx = RasterPx;
        render.CentreXPx = render.CentreYPx = RasterPx / 2;
        render.OutlinePointCount = doc.OutlinePointCount;
        // The reference starts its outer ring at the same 0.6 below 19 mm.
        render.Inset = 0.6;
        // Draws every ring onto the same image on each iteration without clearing it first.
        tesmo::putalllines(doc, render, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * characters);
}

void BM_LayoutCircle(benchmark::State& state)
{
    layOut(state, QStringLiteral("circle:19"));
}

void BM_LayoutHexagon(benchmark::State& state)
{
    layOut(state, QStringLiteral("polygon:6x19"));
}

// The reference: the same characters, each in a non-antialiased font of
// its face sized to the same cell, turned and drawn by Qt along a circle
// per ring.
void BM_QtDrawTextSameGlyphs(benchmark::State& state)
{
    tesmo::SealDocument doc;
    writeRings(doc);
    struct Glyph {
        QFont font;
        QString text;
        double ascent;
        double angle;
        QPointF at;
    };
    // Fonts, ascents and positions are all found before the loop, so only setting the font,
    // transforming and drawing are timed.
    std::vector<Glyph> glyphs;
    const double pxPerMm = double(RasterPx) / SealMm;
    // The outer ring is (19 - 0.6) x 70 = 1288 pixels; each later ring is 3.4 mm, 238 pixels,
    // further in, giving 1050 and 812.
    double radiusPx = (19.0 - 0.6) * pxPerMm;
    for (const tesmo::OutlineTextLine& line : tesmo::outlineText(doc).lines) {
        const size_t n = line.upper.size() + line.lower.size();
        for (size_t i = 0; i < n; ++i) {
            const tesmo::GlyphRecord& r
                = i < line.upper.size() ? line.upper[i] : line.lower[i - line.upper.size()];
            const QFont font = fontForCell(QFont(r.face), r.heightMm * pxPerMm);
            // A ring's glyphs, upper then lower, are spread evenly round the whole circle: with 40
            // of them each is 9 degrees on, and sin for x with minus cos for y puts angle 0 at the
            // top, going clockwise.
            const double a = 2 * std::numbers::pi * double(i) / double(n);
            glyphs.push_back(
                {font, r.text(), QFontMetricsF(font).ascent(), a,
                 QPointF(RasterPx / 2 + radiusPx * std::sin(a), RasterPx / 2 - radiusPx * std::cos(a))});
        }
        radiusPx -= 3.4 * pxPerMm;
    }

    QImage image = raster();
    for (auto _ : state) {
        QPainter painter(&image);
        prepareTextPainter(painter);
        for (const Glyph& g : glyphs) {
            painter.setFont(g.font);
            painter.resetTransform();
            painter.translate(g.at);
            // QPainter::rotate takes degrees, so the angle in radians is converted, turning each
            // glyph to follow the circle.
            painter.rotate(g.angle * 180 / std::numbers::pi);
            painter.drawText(QPointF(0, g.ascent), g.text);
        }
    }
    // Items are glyphs drawn, to compare with the characters counted by the layout benchmarks.
    state.SetItemsProcessed(state.iterations() * qint64(glyphs.size()));
}

// These three are timed by the default CPU time of the benchmark thread, not the whole process.
BENCHMARK(BM_LayoutCircle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutHexagon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtDrawTextSameGlyphs)->Unit(benchmark::kMillisecond);

} // namespace
