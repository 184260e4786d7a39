// Writing the largest working raster: our 16-bit BMP beside Qt's own BMP
// writer (24 bits) of the same picture into memory, and the transparent
// ground beside Qt's conversion to a picture with alpha that it starts from.

#include "export/bmp16.h"
#include "export/picture_export.h"

#include <QBuffer>
#include <QImage>
#include <benchmark/benchmark.h>

using namespace tesmo;

namespace {

constexpr int Side = 2800;

// A white raster with a black ring, as a seal is mostly ground.
QImage sealLikeRaster()
{
    QImage raster(Side, Side, QImage::Format_RGB32);
    raster.fill(Qt::white);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const int dx = x - Side / 2, dy = y - Side / 2;
            const int r2 = dx * dx + dy * dy;
            if (r2 > 1300 * 1300 && r2 < 1330 * 1330)
                raster.setPixel(x, y, qRgb(0, 0, 0));
        }
    return raster;
}

} // namespace

static void QtBmpWriter(benchmark::State& state)
{
    const QImage raster = sealLikeRaster();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        raster.save(&buffer, "BMP");
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(QtBmpWriter)->Unit(benchmark::kMillisecond);

static void Bmp16File(benchmark::State& state)
{
    const QImage raster = sealLikeRaster();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        writeBmp16(raster, buffer);
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(Bmp16File)->Unit(benchmark::kMillisecond);

static void QtConvertToAlpha(benchmark::State& state)
{
    const QImage raster = sealLikeRaster();
    for (auto _ : state) {
        const QImage converted = raster.convertToFormat(QImage::Format_ARGB32);
        benchmark::DoNotOptimize(converted.constBits());
    }
}
BENCHMARK(QtConvertToAlpha)->Unit(benchmark::kMillisecond);

static void TransparentGround(benchmark::State& state)
{
    const QImage raster = sealLikeRaster();
    for (auto _ : state) {
        const QImage transparent = withTransparentGround(raster);
        benchmark::DoNotOptimize(transparent.constBits());
    }
}
BENCHMARK(TransparentGround)->Unit(benchmark::kMillisecond);
