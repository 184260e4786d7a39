/*
 * Converts between demonstration records and what they stand for: a cursor position, or text typed
 * into an editor. Typed text becomes Windows-1251 bytes with one record per byte, and a record
 * converts back to a single character.
 */
#include "demo_record.h"

#include "editing/windows1251.h"

namespace tesmo {

DemoRecord cursorMovedRecord(QPoint position)
{
    return DemoRecord{DemoCursorMoved, position, 0};
}

std::vector<DemoRecord> typedRecords(int editor, QStringView text)
{
    std::vector<DemoRecord> records;
    const QByteArray bytes = toWindows1251(text);
    for (const char byte : bytes) {
        if (quint8(byte) >= 10)
            records.push_back(DemoRecord{quint8(editor), QPoint(), quint8(byte)});
    }
    return records;
}

QString typedText(const DemoRecord& record)
{
    const char byte = char(record.character);
    return fromWindows1251(QByteArrayView(&byte, 1));
}

} // namespace tesmo
