#include "picture_band_argument.h"

#include "document/numbers.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace tesmo {

QString applyPictureBandArgument(const QString& text, SealDocument& doc)
{
    const QString usage = QStringLiteral(
        "--picture-band: нужно ТОЛЩИНА,ЧИСЛО[,uneven][,each-side] (толщина в мм, число целое)");
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 2)
        return usage;
    const std::optional<double> thickness = parseNumber(parts[0]);
    const std::optional<qint32> count = parseInteger(parts[1]);
    if (!thickness || !count)
        return usage;
    PictureBandSettings band = doc.FramePictureSettings;
    band.ThicknessMm = std::max(*thickness, 0.0);
    band.Count = std::max(*count, 1);
    band.Even = true;
    band.EachSide = false;
    for (const QString& flag : parts.mid(2)) {
        if (flag == QLatin1String("uneven"))
            band.Even = false;
        else if (flag == QLatin1String("each-side"))
            band.EachSide = true;
        else
            return usage;
    }
    doc.FramePictureSettings = band;
    doc.FrameFromPictures = true;
    return QString();
}

} // namespace tesmo
