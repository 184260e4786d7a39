#include "one_page_pdf.h"

#include "pdf_file.h"

namespace tesmo {

namespace {

// The pixels as 8-bit RGB rows without padding, compressed as a zlib
// stream (Flate); qCompress puts the stream after a 4-byte length.
QByteArray flateRgbRows(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const qsizetype rowBytes = qsizetype(rgb.width()) * 3;
    QByteArray rows;
    rows.reserve(rowBytes * rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rowBytes);
    return qCompress(rows).mid(4);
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
