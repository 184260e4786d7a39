// The picture of a one-page PDF keeps every pixel's colour, whether the
// picture has a few colours (a seal) or many (a scanned frame picture).

#include "pdf_measure.h"
#include "sheet/one_page_pdf.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;
using namespace tesmo::testing_sheet;

TEST(OnePagePdf, EveryPixelKeepsItsColourWhetherThePictureHasFewColoursOrMany)
{
    constexpr int Side = 24; // pixels, one a millimetre
    constexpr double PointsPerMm = 72.0 / 25.4;
    QImage few(Side, Side, QImage::Format_RGB32);
    few.fill(Qt::white);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            if ((x + y) % 3 != 0)
                few.setPixel(x, y, (x + y) % 3 == 1 ? qRgb(0x1F, 0x40, 0xC0) : qRgb(0xC0, 0x20, 0x10));
    QImage many(Side, Side, QImage::Format_RGB32); // 576 colours
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            many.setPixel(x, y, qRgb(x * 10, y * 10, (x * y) % 256));

    QTemporaryDir dir;
    for (const auto& [name, picture] : {std::pair{"few", few}, std::pair{"many", many}}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
        const double sidePt = Side * PointsPerMm;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(onePagePdf(QSizeF(sidePt, sidePt), QRectF(0, 0, sidePt, sidePt), picture,
                              QStringLiteral("test")));
        file.close();
        const QImage page = rasterisePdf(path);
        ASSERT_EQ(page.size(), QSize(Side * PixelsPerMm, Side * PixelsPerMm));
        int wrong = 0;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) // the middle of each pixel's square on the page
                wrong += page.pixel(int((x + 0.5) * PixelsPerMm), int((y + 0.5) * PixelsPerMm))
                         != picture.pixel(x, y);
        EXPECT_EQ(wrong, 0);
    }
}
