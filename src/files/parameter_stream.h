#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <QtGlobal>

#include <array>
#include <cstring>

namespace tesmo {

// The byte stream of a parameter file, in one direction or the other: the
// same calls write a value or read it back, so that one walk over the
// fields does both. Little-endian; texts in Windows-1251. The direction is
// part of the type, so that each field is one small step of its own kind.
//
// Reading never trusts a length from the file: a value that the rest of the
// file cannot hold fails the stream, and once failed, every later call
// leaves its value alone. The error says where (the part being walked) and
// what.
enum class StreamDirection { Writing, Reading };

template <StreamDirection Direction> class ParameterStream {
public:
    static constexpr bool Reading = Direction == StreamDirection::Reading;

    ParameterStream() requires(!Reading) = default;
    explicit ParameterStream(QByteArrayView bytes) requires Reading : input_(bytes) { }

    static constexpr bool reading() { return Reading; }
    bool failed() const { return !error_.isEmpty(); }
    QString error() const { return error_; }
    QByteArray written(); // a writer's bytes

    // Names the part of the file that the next calls walk, for the error:
    // UTF-8, with the number in place of "%1". Made into text only on failure.
    void part(const char* name, int number = 0)
    {
        part_ = name;
        partNumber_ = number;
    }
    void fail(const QString& problem);

    void int32(qint32& value) { littleEndian(value); }
    void int32(quint32& value) { littleEndian(value); } // a colour, 0x00BBGGRR
    void real(double& value) { littleEndian(value); }
    void byte(quint8& value)
    {
        if constexpr (!Reading)
            *room(1) = char(value);
        else if (const char* data = take(1))
            value = quint8(*data);
    }
    void flag(bool& value) // 1 byte; only 1 reads as true
    {
        if constexpr (!Reading)
            *room(1) = value ? 1 : 0;
        else if (const char* data = take(1))
            value = *data == 1;
    }
    void byteAsInt32(quint8& value) // zero-extended; the low byte is read
    {
        qint32 wide = value;
        int32(wide);
        value = quint8(wide);
    }
    void upDown(qint16& value) // sign-extended; the low 16 bits are read
    {
        qint32 wide = value;
        int32(wide);
        value = qint16(wide);
    }
    void padding(int count) // zeros; read and ignored
    {
        if constexpr (!Reading)
            std::memset(room(count), 0, size_t(count));
        else
            take(count);
    }
    void shortText(QString& value); // length byte and code page bytes
    // int32 length and the bytes. A blob read is not copied: it refers to
    // the bytes being read, which must outlive it.
    void blob(QByteArray& value);

    // Walks each value of a block with one of the calls above.
    template <typename T, size_t N> void each(std::array<T, N>& values, void (ParameterStream::*field)(T&))
    {
        for (T& value : values)
            (this->*field)(value);
    }

private:
    // The next `count` bytes of the file, or nothing when it ends before.
    const char* take(qsizetype count)
    {
        if (failed() || count > input_.size() - position_)
            return fileEnds();
        const char* data = input_.data() + position_;
        position_ += count;
        return data;
    }
    const char* fileEnds();

    // Room for the next `count` bytes written. The small fields are most of
    // the calls, so they go straight into the buffer.
    char* room(qsizetype count)
    {
        if (end_ - next_ < count)
            grow(count);
        char* at = next_;
        next_ += count;
        return at;
    }
    void grow(qsizetype count);
    qsizetype writtenSize() const { return written_.isEmpty() ? 0 : next_ - written_.constData(); }
    void put(const void* data, qsizetype count) { std::memcpy(room(count), data, size_t(count)); }

    template <typename T> void littleEndian(T& value)
    {
        if constexpr (!Reading)
            qToLittleEndian(value, room(sizeof value));
        else if (const char* data = take(sizeof value))
            value = qFromLittleEndian<T>(data);
    }

    QByteArrayView input_;
    qsizetype position_ = 0;
    QByteArray written_;   // the bytes written, then spare room
    char* next_ = nullptr; // where the next byte written goes, within written_
    char* end_ = nullptr;
    const char* part_ = "";
    int partNumber_ = 0;
    QString error_;
};

using ParameterWriter = ParameterStream<StreamDirection::Writing>;
using ParameterReader = ParameterStream<StreamDirection::Reading>;

extern template class ParameterStream<StreamDirection::Writing>;
extern template class ParameterStream<StreamDirection::Reading>;

} // namespace tesmo
