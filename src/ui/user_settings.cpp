#include "user_settings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace tesmo {

namespace {

QString lastFolderKey(const QString& filter)
{
    static const QRegularExpression firstExtension(QStringLiteral(R"(\*\.(\w+))"));
    return QStringLiteral("lastFolders/") + firstExtension.match(filter).captured(1).toLower();
}

} // namespace

std::unique_ptr<QSettings> userSettings()
{
    return std::make_unique<QSettings>(QStringLiteral("tesmo"), QStringLiteral("tesmo"));
}

QString lastFolder(const QString& filter)
{
    return userSettings()->value(lastFolderKey(filter)).toString();
}

void rememberFolderOf(const QString& filter, const QString& chosenFile)
{
    userSettings()->setValue(lastFolderKey(filter), QFileInfo(chosenFile).absolutePath());
}

} // namespace tesmo
