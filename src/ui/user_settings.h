#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace tesmo {

// The designer's settings, remembered between runs in the user's
// configuration folder.
std::unique_ptr<QSettings> userSettings();

// The kind of file a dialog's filter is for: its first extension ("t80",
// "bmp").
QString fileKindOf(const QString& filter);

// The folder that files of a kind were last opened from or saved to; empty
// when none was yet.
QString lastFolder(const QString& kind);
void rememberFolderOf(const QString& kind, const QString& chosenFile);

} // namespace tesmo
