#pragma once

#include <QPoint>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <vector>

namespace tesmo {

// The record codes of a demonstration file. Codes 1 to 3 number the three
// text editors: Editor1, Editor2 and editorc.
enum DemoCode : quint8 {
    DemoCursorMoved = 0,
    DemoTypedEditor1 = 1,
    DemoTypedEditor2 = 2,
    DemoTypedEditorc = 3,
    DemoLeftClick = 4,
    DemoPause = 5,
};

struct DemoRecord {
    quint8 code = DemoCursorMoved;
    QPoint position;      // code 0: screen coordinates
    quint8 character = 0; // codes 1 to 3: a Windows-1251 byte

    bool operator==(const DemoRecord&) const = default;
};

DemoRecord cursorMovedRecord(QPoint position);

// The records of a key press with `text` into editor `editor` (1 to 3): one
// for each character of code 10 or more; backspace, tab and the other
// control characters below 10 are not recorded.
std::vector<DemoRecord> typedRecords(int editor, QStringView text);

// The character a record of code 1 to 3 types.
QString typedText(const DemoRecord& record);

} // namespace tesmo
