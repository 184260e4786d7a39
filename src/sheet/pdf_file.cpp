#include "pdf_file.h"

namespace tesmo {

namespace {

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

// The dictionary of a stream, its length last.
QByteArray streamDictionary(const PdfStream& stream)
{
    const QByteArray length = "/Length " + QByteArray::number(stream.bytes.size());
    return "<< " + (stream.entries.isEmpty() ? length : stream.entries + ' ' + length) + " >>";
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

    void add(const PdfStream& stream) { add(streamDictionary(stream), stream.bytes); }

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

QByteArray pdfNumber(double value)
{
    return QByteArray::number(value, 'f', 3);
}

QByteArray onePagePdfFile(QSizeF pageSizePt, const QByteArray& resources, const PdfStream& contents,
                          const std::vector<PdfStream>& used, const QString& creator)
{
    return pagesPdfFile(pageSizePt, resources, {contents}, used, creator);
}

QByteArray pagesPdfFile(QSizeF pageSizePt, const QByteArray& resources, const std::vector<PdfStream>& pages,
                        const std::vector<PdfStream>& used, const QString& creator)
{
    PdfObjects pdf;
    pdf.add("<< /Type /Catalog /Pages 2 0 R >>");
    // Page k (from 0) is object 3 + 2k, its contents the object after it.
    QByteArray kids;
    for (size_t k = 0; k < pages.size(); ++k)
        kids += (k > 0 ? " " : "") + QByteArray::number(qsizetype(3 + 2 * k)) + " 0 R";
    pdf.add("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(qsizetype(pages.size()))
            + " >>");
    for (size_t k = 0; k < pages.size(); ++k) {
        pdf.add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + pdfNumber(pageSizePt.width()) + ' '
                + pdfNumber(pageSizePt.height()) + "] /Resources " + resources + " /Contents "
                + QByteArray::number(qsizetype(4 + 2 * k)) + " 0 R >>");
        pdf.add(pages[k]);
    }
    for (const PdfStream& object : used)
        pdf.add(object);
    pdf.add("<< /Creator " + textString(creator) + " /Producer " + textString(creator) + " >>");
    return pdf.finish();
}

} // namespace tesmo
