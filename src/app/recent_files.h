#pragma once

#include <QStringList>

namespace tesmo {

// The designs last opened or saved, newest first, remembered between runs
// in the user's settings.
constexpr int MaxRecentFiles = 8;

QStringList recentFiles();
// Puts a design at the top of the list, which keeps at most MaxRecentFiles.
void rememberRecentFile(const QString& path);
void forgetRecentFile(const QString& path);

} // namespace tesmo
