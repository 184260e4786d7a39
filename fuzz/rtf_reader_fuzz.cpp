// Any bytes: the RTF reader either refuses them or gives a text that the
// writer writes and the reader reads back to the same characters.

#include "editing/rtf_reader.h"
#include "editing/rtf_writer.h"

#include <QTextDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<tesmo::RichText> text
        = tesmo::readRtf(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!text)
        return 0;
    QTextDocument document;
    tesmo::setRichText(document, *text);
    const std::optional<tesmo::RichText> again = tesmo::readRtf(tesmo::writeRtf(document));
    if (!again)
        std::abort();
    QTextDocument reread;
    tesmo::setRichText(reread, *again);
    if (reread.toPlainText() != document.toPlainText())
        std::abort();
    return 0;
}
