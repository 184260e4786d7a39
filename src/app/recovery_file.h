#pragma once

#include "design_history.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <variant>

namespace tesmo {

// What a recovery file keeps of a design with unsaved changes: its state,
// the file it belongs to (empty for a new design) and when it was kept.
struct RecoveredDesign {
    DesignSnapshot state;
    QString designPath;
    QDateTime keptAt;
};

// The bytes of a recovery file.
QByteArray recoveryFileBytes(const RecoveredDesign& design);

// Reads the bytes of a recovery file: the parameter file inside must stage
// and the frame picture decode; otherwise the problem, in words for the user.
std::variant<RecoveredDesign, QString> readRecoveryFile(const QByteArray& bytes);

} // namespace tesmo
