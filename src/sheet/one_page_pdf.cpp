#include "one_page_pdf.h"

#include "pdf_file.h"

#include <zlib.h>

#include <vector>

namespace tesmo {

namespace {

// The pixels as 8-bit RGB rows without padding, compressed as a zlib
// stream (Flate) row by row, so that no second copy of the picture is made.
QByteArray flateRgbRows(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32); // no copy of an RGB32 picture
    z_stream stream{};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    QByteArray compressed;
    const int width = rgb.width();
    std::vector<Bytef> row(size_t(width) * 3);
    char chunk[65536];
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        Bytef* target = row.data();
        for (int x = 0; x < width; ++x) {
            *target++ = Bytef(qRed(source[x]));
            *target++ = Bytef(qGreen(source[x]));
            *target++ = Bytef(qBlue(source[x]));
        }
        stream.next_in = row.data();
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == rgb.height() ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(chunk);
            stream.avail_out = sizeof chunk;
            deflate(&stream, flush);
            compressed.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return compressed;
}

} // namespace

QByteArray onePagePdf(QSizeF pageSizePt, const QRectF& pictureRectPt, const QImage& picture,
                      const QString& creator)
{
    // PDF counts from the page's bottom-left corner, upward.
    const QByteArray placement = pdfNumber(pictureRectPt.width()) + " 0 0 "
                                 + pdfNumber(pictureRectPt.height()) + ' ' + pdfNumber(pictureRectPt.left())
                                 + ' ' + pdfNumber(pageSizePt.height() - pictureRectPt.bottom());
    const QByteArray contents = "q " + placement + " cm /Seal Do Q";
    const QByteArray pixels = flateRgbRows(picture);

    return onePagePdfFile(
        pageSizePt, "<< /XObject << /Seal 5 0 R >> >>", {QByteArray(), contents},
        {{"/Type /XObject /Subtype /Image /Width " + QByteArray::number(picture.width()) + " /Height "
              + QByteArray::number(picture.height())
              + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Interpolate false /Filter /FlateDecode",
          pixels}},
        creator);
}

} // namespace tesmo
