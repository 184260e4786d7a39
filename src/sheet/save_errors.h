#pragma once

#include <QString>

namespace tesmo {

// The message of a picture or a sheet that could not be written.
inline QString cannotWriteText(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось записать файл «%1»: %2").arg(path, reason);
}

} // namespace tesmo
