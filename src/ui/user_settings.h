#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace tesmo {

// The designer's settings, remembered between runs in the user's
// configuration folder.
std::unique_ptr<QSettings> userSettings();

// The folder that files of a kind were last opened from or saved to, the
// kind named by the first extension of the dialog's filter ("*.t80",
// "*.bmp"); empty when none was yet.
QString lastFolder(const QString& filter);
void rememberFolderOf(const QString& filter, const QString& chosenFile);

} // namespace tesmo
