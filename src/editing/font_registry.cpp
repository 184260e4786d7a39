/*
 * Adds every TrueType file in a fixed system fonts folder to the application's fonts, once per
 * process; a static flag makes repeat calls return at once.
 */
#include "font_registry.h"

#include <QDir>
#include <QFontDatabase>

namespace tesmo {

void registerBundledFonts()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    const QDir wineFonts(QStringLiteral("/usr/share/wine/fonts"));
    const QStringList files = wineFonts.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(wineFonts.filePath(file));
}

} // namespace tesmo
