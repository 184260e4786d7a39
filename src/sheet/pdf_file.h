#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <vector>

namespace tesmo {

// A length in points, or any number of a page's drawing, as PDF writes it:
// the C locale's decimal point, three decimals (a thousandth of a point is
// 0.35 µm).
QByteArray pdfNumber(double value);

// A stream object: the entries of its dictionary (without the length, which
// is added) and its bytes.
struct PdfStream {
    QByteArray entries;
    QByteArray bytes;
};

// A PDF file of one page, `pageSizePt` points large, drawn by the content
// stream `contents` with the page's `resources` (a dictionary). The objects
// in `used` follow the contents as objects 5, 6 …, so that the resources can
// name them. `creator` names the program in the file's information.
QByteArray onePagePdfFile(QSizeF pageSizePt, const QByteArray& resources, const PdfStream& contents,
                          const std::vector<PdfStream>& used, const QString& creator);

// The same with a page for each content stream, every page of one size and
// with the same resources; the objects in `used` follow the last page's
// contents (as objects 3 + 2 × pages, …).
QByteArray pagesPdfFile(QSizeF pageSizePt, const QByteArray& resources, const std::vector<PdfStream>& pages,
                        const std::vector<PdfStream>& used, const QString& creator);

} // namespace tesmo
