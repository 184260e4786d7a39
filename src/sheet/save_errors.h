#pragma once

#include <QString>

namespace tesmo {

// The message of a picture or a sheet that could not be written.
inline QString cannotWriteText(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось записать файл «%1»: %2").arg(path, reason);
}

// Why a file opened for writing could not be written to its end: after a
// failed write the toolkit often says no more than "Unknown error".
inline QString writeFailureReason()
{
    return QStringLiteral("ошибка записи (возможно, диск заполнен); прежний файл не изменён");
}

} // namespace tesmo
