#include "one_page_pdf.h"

#include <zlib.h>

#include <vector>

namespace tesmo {

namespace {

// A length in points as PDF writes it: the C locale's decimal point, three
// decimals (a thousandth of a point is 0.35 µm).
QByteArray points(double value)
{
    return QByteArray::number(value, 'f', 3);
}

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

// A text string of the file's information: UTF-16 with its byte-order mark, in hex.
QByteArray textString(const QString& text)
{
    QByteArray utf16("\xFE\xFF", 2);
    for (QChar ch : text) {
        utf16 += char(ch.unicode() >> 8);
        utf16 += char(ch.unicode() & 0xFF);
    }
    return '<' + utf16.toHex() + '>';
}

// The objects of the file, numbered from 1, and where each starts.
class PdfObjects {
public:
    PdfObjects() { out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }

    void add(const QByteArray& dictionary, const QByteArray& stream = QByteArray())
    {
        offsets_.push_back(out_.size());
        out_ += QByteArray::number(qsizetype(offsets_.size())) + " 0 obj\n" + dictionary;
        if (!stream.isNull())
            out_ += "\nstream\n" + stream + "\nendstream";
        out_ += "\nendobj\n";
    }

    // The cross-reference table and the trailer, which name the catalogue
    // (object 1) and the information (the last object).
    QByteArray finish()
    {
        const qsizetype table = out_.size();
        const QByteArray count = QByteArray::number(qsizetype(offsets_.size()) + 1);
        out_ += "xref\n0 " + count + "\n0000000000 65535 f \n";
        for (qsizetype offset : offsets_)
            out_ += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        out_ += "trailer\n<< /Size " + count + " /Root 1 0 R /Info "
                + QByteArray::number(qsizetype(offsets_.size())) + " 0 R >>\nstartxref\n"
                + QByteArray::number(table) + "\n%%EOF\n";
        return out_;
    }

private:
    QByteArray out_;
    std::vector<qsizetype> offsets_;
};

} // namespace

QByteArray onePagePdf(QSizeF pageSizePt, const QRectF& pictureRectPt, const QImage& picture,
                      const QString& creator)
{
    // PDF counts from the page's bottom-left corner, upward.
    const QByteArray placement = points(pictureRectPt.width()) + " 0 0 " + points(pictureRectPt.height())
                                 + ' ' + points(pictureRectPt.left()) + ' '
                                 + points(pageSizePt.height() - pictureRectPt.bottom());
    const QByteArray contents = "q " + placement + " cm /Seal Do Q";
    const QByteArray pixels = flateRgbRows(picture);

    PdfObjects pdf;
    pdf.add("<< /Type /Catalog /Pages 2 0 R >>");
    pdf.add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    pdf.add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + points(pageSizePt.width()) + ' '
            + points(pageSizePt.height())
            + "] /Resources << /XObject << /Seal 5 0 R >> >> /Contents 4 0 R >>");
    pdf.add("<< /Length " + QByteArray::number(contents.size()) + " >>", contents);
    pdf.add(
        "<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(picture.width()) + " /Height "
            + QByteArray::number(picture.height())
            + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Interpolate false /Filter /FlateDecode /Length "
            + QByteArray::number(pixels.size()) + " >>",
        pixels);
    pdf.add("<< /Creator " + textString(creator) + " /Producer " + textString(creator) + " >>");
    return pdf.finish();
}

} // namespace tesmo
