/*
 * Lists installed font families without duplicates, ordered case-insensitively; names equal but
 * for case keep no fixed order.
 */
#include "font_faces.h"

#include <QFontDatabase>

#include <algorithm>

namespace tesmo {

QStringList installedFontFaces()
{
    QStringList faces = QFontDatabase::families();
    faces.removeDuplicates();
    std::sort(faces.begin(), faces.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return faces;
}

} // namespace tesmo
