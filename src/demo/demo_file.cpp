/*
 * Reads and writes the demonstration recording as a bare stream of records. Each record is a code
 * byte, then 8 bytes of little-endian x and y for a cursor move, one character byte for codes 1 to
 * 3, and nothing more for any other code. Each method reports failure by its boolean or empty
 * result. It also stores a message in error_, built from the file's native path and, where one
 * applies, QFile's error string.
 */
#include "demo_file.h"

#include <QDir>
#include <QtEndian>

namespace tesmo {

namespace {

constexpr int CoordinateBytes = 4;

} // namespace

bool DemoFile::create(const QString& path)
{
    file_.setFileName(path);
    // Unbuffered: a recording that the program's end cuts off keeps every
    // record written so far.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return fail(QStringLiteral("Не удалось создать файл демонстрации «%1» (%2)."));
    return true;
}

bool DemoFile::open(const QString& path)
{
    file_.setFileName(path);
    // This is checked first so that a missing file gets its own message rather than QFile's error
    // string.
    if (!file_.exists()) {
        error_ = QStringLiteral("Файл демонстрации «%1» не найден.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!file_.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Не удалось открыть файл демонстрации «%1» (%2)."));
    return true;
}

bool DemoFile::append(const DemoRecord& record)
{
    QByteArray bytes(1, char(record.code));
    if (record.code == DemoCursorMoved) {
        // A move to (3, -1) writes nine bytes: code 0, then 03 00 00 00 and FF FF FF FF.
        char coordinates[2 * CoordinateBytes];
        qToLittleEndian<qint32>(record.position.x(), coordinates);
        qToLittleEndian<qint32>(record.position.y(), coordinates + CoordinateBytes);
        bytes.append(coordinates, sizeof coordinates);
    } else if (record.code <= DemoTypedEditorc) {
        bytes.append(char(record.character));
    }
    // A short write counts as a failure, the same as an error.
    if (file_.write(bytes) != bytes.size())
        return fail(QStringLiteral("Не удалось записать в файл демонстрации «%1» (%2)."));
    return true;
}

std::optional<DemoRecord> DemoFile::read()
{
    // Reading past the end: the file is empty when nothing was read yet,
    // otherwise its last record was cut short.
    const char* shortRead = file_.pos() == 0 ? "Файл демонстрации «%1» пуст."
                                             : "Файл демонстрации «%1» обрывается посреди записи.";
    char code = 0;
    if (!readBytes(&code, 1, shortRead))
        return std::nullopt;
    DemoRecord record;
    record.code = quint8(code);
    // Once the code byte has been read, any further short read means a cut record, even at the
    // very start of the file.
    shortRead = "Файл демонстрации «%1» обрывается посреди записи.";
    if (record.code == DemoCursorMoved) {
        char coordinates[2 * CoordinateBytes];
        if (!readBytes(coordinates, sizeof coordinates, shortRead))
            return std::nullopt;
        record.position = QPoint(qFromLittleEndian<qint32>(coordinates),
                                 qFromLittleEndian<qint32>(coordinates + CoordinateBytes));
    } else if (record.code <= DemoTypedEditorc) {
        char character = 0;
        if (!readBytes(&character, 1, shortRead))
            return std::nullopt;
        record.character = quint8(character);
    }
    return record;
}

bool DemoFile::readBytes(char* data, qint64 size, const char* shortRead)
{
    // QFile::read returns -1 on an error and fewer bytes at the end of the file; the two cases get
    // different messages.
    const qint64 got = file_.read(data, size);
    if (got < 0)
        return fail(QStringLiteral("Не удалось прочитать файл демонстрации «%1» (%2)."));
    if (got < size) {
        error_ = QString::fromUtf8(shortRead).arg(QDir::toNativeSeparators(file_.fileName()));
        return false;
    }
    return true;
}

bool DemoFile::close()
{
    // Closing a file that is not open succeeds, so close may be called more than once.
    if (!file_.isOpen())
        return true;
    file_.close();
    if (file_.error() != QFileDevice::NoError)
        return fail(QStringLiteral("Не удалось закрыть файл демонстрации «%1» (%2)."));
    return true;
}

bool DemoFile::fail(const QString& what)
{
    // what takes %1 as the native file name and %2 as QFile's error string.
    error_ = what.arg(QDir::toNativeSeparators(file_.fileName()), file_.errorString());
    return false;
}

} // namespace tesmo
