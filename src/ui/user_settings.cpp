/*
 * Remembers, for each file kind, the last folder used, under the key "lastFolders/<kind>" in a new
 * QSettings opened on each call.
 */
#include "user_settings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace tesmo {

namespace {

QString lastFolderKey(const QString& kind)
{
    return QStringLiteral("lastFolders/") + kind;
}

} // namespace

QString fileKindOf(const QString& filter)
{
    // Only the first "*.ext" is captured, and it is lowercased, so "(*.T80 *.t8)" gives "t80". A
    // filter with no such pattern gives an empty kind.
    static const QRegularExpression firstExtension(QStringLiteral(R"(\*\.(\w+))"));
    return firstExtension.match(filter).captured(1).toLower();
}

std::unique_ptr<QSettings> userSettings()
{
    return std::make_unique<QSettings>(QStringLiteral("tesmo"), QStringLiteral("tesmo"));
}

QString lastFolder(const QString& kind)
{
    return userSettings()->value(lastFolderKey(kind)).toString();
}

void rememberFolderOf(const QString& kind, const QString& chosenFile)
{
    userSettings()->setValue(lastFolderKey(kind), QFileInfo(chosenFile).absolutePath());
}

} // namespace tesmo
