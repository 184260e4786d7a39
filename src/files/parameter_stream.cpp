#include "parameter_stream.h"

#include "editing/windows1251.h"

#include <algorithm>

namespace tesmo {

ParameterStream::ParameterStream(bool reading, QByteArrayView bytes)
    : reading_(reading)
    , input_(bytes)
{
}

ParameterStream ParameterStream::forWriting()
{
    return ParameterStream(false, {});
}

ParameterStream ParameterStream::forReading(QByteArrayView bytes)
{
    return ParameterStream(true, bytes);
}

void ParameterStream::fail(const QString& problem)
{
    if (failed())
        return;
    QString part = QString::fromUtf8(part_);
    if (partNumber_ > 0)
        part = part.arg(partNumber_);
    error_ = part + QStringLiteral(": ") + problem;
}

QByteArray ParameterStream::written()
{
    // The spare room is given back, so that the bytes hold no more memory
    // than they need.
    written_.resize(size_);
    written_.squeeze();
    return written_;
}

const char* ParameterStream::fileEnds()
{
    fail(QStringLiteral("файл обрывается на байте %1").arg(input_.size()));
    return nullptr;
}

void ParameterStream::grow(qsizetype count)
{
    // The start-up design's file is about 48 KB. Reserved to the byte:
    // growing by resize would round up to the next power of two, past what
    // the heap hands out without asking the system.
    written_.reserve(std::max({written_.size() * 2, size_ + count, qsizetype(64 * 1024)}));
    written_.resize(written_.capacity());
}

void ParameterStream::shortText(QString& value)
{
    if (!reading_) {
        // A text of more than 255 characters keeps as many as its length
        // byte can say, as the format always has.
        const bool ascii
            = std::all_of(value.begin(), value.end(), [](QChar ch) { return ch.unicode() < 0x80; });
        if (ascii) { // as most are: the code page's first half, written without a copy
            const quint8 length = quint8(value.size());
            char* out = room(1 + length);
            *out = char(length);
            std::transform(value.begin(), value.begin() + length, out + 1,
                           [](QChar ch) { return char(ch.unicode()); });
            return;
        }
        const QByteArray bytes = toWindows1251(value);
        const quint8 length = quint8(bytes.size());
        put(&length, 1);
        put(bytes.constData(), length);
    } else if (const char* length = take(1)) {
        if (const char* data = take(quint8(*length)))
            value = fromWindows1251(QByteArrayView(data, quint8(*length)));
    }
}

void ParameterStream::blob(QByteArray& value)
{
    qint32 length = qint32(value.size());
    int32(length);
    if (!reading_) {
        put(value.constData(), value.size());
        return;
    }
    if (failed())
        return;
    if (length < 0) {
        fail(QStringLiteral("длина блока %1 байт").arg(length));
        return;
    }
    if (length > input_.size() - position_) {
        fail(QStringLiteral("длина блока %1 байт больше остатка файла (%2 байт)")
                 .arg(length)
                 .arg(input_.size() - position_));
        return;
    }
    // Not copied: the caller decodes them while it holds the file.
    value = QByteArray::fromRawData(take(length), length);
}

} // namespace tesmo
