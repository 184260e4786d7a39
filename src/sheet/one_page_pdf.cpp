#include "one_page_pdf.h"

#include "canvas/picture_palette.h"
#include "pdf_file.h"

#include <zlib.h>

#include <vector>

namespace tesmo {

namespace {

// Compresses rows of bytes as one zlib stream (Flate), a row at a time, so
// that no second copy of the picture is made. `row(y, target)` fills row y.
template<typename RowWriter>
QByteArray flateRows(int rowCount, qsizetype rowBytes, RowWriter row)
{
    z_stream stream{};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    QByteArray compressed;
    std::vector<Bytef> bytes(static_cast<size_t>(rowBytes));
    char chunk[65536];
    for (int y = 0; y < rowCount; ++y) {
        row(y, bytes.data());
        stream.next_in = bytes.data();
        stream.avail_in = uInt(bytes.size());
        const int flush = y + 1 == rowCount ? Z_FINISH : Z_NO_FLUSH;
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

// The picture as a PDF image: its dictionary's colour entries and its
// compressed pixels. A seal has few colours: then each pixel is a byte
// indexing a colour table, a third of the bytes of full colour to compress.
struct PdfImage {
    QByteArray colourSpace;
    QByteArray pixels;
};

PdfImage pdfImage(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32); // no copy of an RGB32 picture
    const int width = rgb.width();
    if (const std::optional<PicturePalette> palette = PicturePalette::of(rgb)) {
        QByteArray table;
        for (const QRgb colour : palette->colours())
            table.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
        return {"[/Indexed /DeviceRGB " + QByteArray::number(palette->colours().size() - 1) + " <"
                    + table.toHex() + ">]",
                flateRows(rgb.height(), width,
                          [&](int y, Bytef* target) { palette->indexRow(rgb, y, target); })};
    }
    return {"/DeviceRGB", flateRows(rgb.height(), qsizetype(width) * 3, [&rgb, width](int y, Bytef* target) {
                const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
                for (int x = 0; x < width; ++x) {
                    *target++ = Bytef(qRed(source[x]));
                    *target++ = Bytef(qGreen(source[x]));
                    *target++ = Bytef(qBlue(source[x]));
                }
            })};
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
    const PdfImage image = pdfImage(picture);

    return onePagePdfFile(
        pageSizePt, "<< /XObject << /Seal 5 0 R >> >>", {QByteArray(), contents},
        {{"/Type /XObject /Subtype /Image /Width " + QByteArray::number(picture.width()) + " /Height "
              + QByteArray::number(picture.height())
              + " /ColorSpace " + image.colourSpace
              + " /BitsPerComponent 8 /Interpolate false /Filter /FlateDecode",
          image.pixels}},
        creator);
}

} // namespace tesmo
