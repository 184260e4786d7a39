/*
 * Keeps the recent-designs list under one key of the user settings; each change reads the whole
 * list, edits it and writes it back.
 */
#include "recent_files.h"

#include "ui/user_settings.h"

namespace tesmo {

namespace {

const QString RecentFilesKey = QStringLiteral("recentFiles");

void storeRecentFiles(const QStringList& paths)
{
    userSettings()->setValue(RecentFilesKey, paths);
}

} // namespace

QStringList recentFiles()
{
    return userSettings()->value(RecentFilesKey).toStringList();
}

void rememberRecentFile(const QString& path)
{
    QStringList paths = recentFiles();
    // Removing first moves an already listed design to the top instead of listing it twice.
    paths.removeAll(path);
    paths.prepend(path);
    storeRecentFiles(paths.mid(0, MaxRecentFiles));
}

void forgetRecentFile(const QString& path)
{
    QStringList paths = recentFiles();
    paths.removeAll(path);
    storeRecentFiles(paths);
}

} // namespace tesmo
