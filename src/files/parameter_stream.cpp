#include "parameter_stream.h"

#include "editing/windows1251.h"

#include <algorithm>

namespace tesmo {

template <StreamDirection Direction> void ParameterStream<Direction>::fail(const QString& problem)
{
    if (failed())
        return;
    QString part = QString::fromUtf8(part_);
    if (partNumber_ > 0)
        part = part.arg(partNumber_);
    error_ = part + QStringLiteral(": ") + problem;
}

template <StreamDirection Direction> QByteArray ParameterStream<Direction>::written()
{
    // The spare room is given back, so that the bytes hold no more memory
    // than they need.
    written_.resize(writtenSize());
    written_.squeeze();
    // Full: a later field grows the buffer anew rather than writing into
    // the bytes handed out.
    next_ = end_ = written_.data() + written_.size();
    return written_;
}

template <StreamDirection Direction> const char* ParameterStream<Direction>::fileEnds()
{
    fail(QStringLiteral("файл обрывается на байте %1").arg(input_.size()));
    return nullptr;
}

template <StreamDirection Direction> void ParameterStream<Direction>::grow(qsizetype count)
{
    // The start-up design's file is about 48 KB. Reserved to the byte:
    // growing by resize would round up to the next power of two, past what
    // the heap hands out without asking the system.
    const qsizetype size = writtenSize();
    written_.reserve(std::max({written_.size() * 2, size + count, qsizetype(64 * 1024)}));
    written_.resize(written_.capacity());
    next_ = written_.data() + size;
    end_ = written_.data() + written_.size();
}

template <StreamDirection Direction> void ParameterStream<Direction>::shortText(QString& value)
{
    if constexpr (!Reading) {
        // A text of more than 255 characters keeps as many as its length
        // byte can say, as the format always has.
        const QStringView text = value;
        if (isAscii(text)) { // as most are: written without a copy
            const quint8 length = quint8(text.size());
            char* out = room(1 + length);
            *out = char(length);
            std::transform(text.begin(), text.begin() + length, out + 1,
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

template <StreamDirection Direction> void ParameterStream<Direction>::blob(QByteArray& value)
{
    qint32 length = qint32(value.size());
    int32(length);
    if constexpr (!Reading) {
        put(value.constData(), value.size());
    } else {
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
}

template class ParameterStream<StreamDirection::Writing>;
template class ParameterStream<StreamDirection::Reading>;

} // namespace tesmo
