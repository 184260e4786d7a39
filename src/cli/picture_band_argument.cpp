/*
 * Parses the --picture-band value into the document's picture frame band. The text is split on
 * commas, the first two parts are checked as thickness and count, and any further parts may only
 * be the two flags.
 */
#include "picture_band_argument.h"

#include "bounded_number.h"
#include "document/field_rules.h"

#include <QStringList>

#include <optional>

namespace tesmo {

QString applyPictureBandArgument(const QString& text, SealDocument& doc)
{
    const QString usage = QStringLiteral("--picture-band: нужно ТОЛЩИНА,ЧИСЛО[,uneven][,each-side] (толщина в мм "
                                         "%1, число рисунков целое %2)")
                              .arg(rangeText(0, fieldRules::MaxLengthMm),
                                   rangeText(1, fieldRules::MaxFramePictureCount));
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 2)
        return usage;
    const std::optional<double> thickness = numberWithin(parts[0], 0, fieldRules::MaxLengthMm);
    const std::optional<qint32> count = wholeNumberWithin(parts[1], 1, fieldRules::MaxFramePictureCount);
    if (!thickness || !count)
        return usage;
    // The band is built in a copy and assigned only at the end, so an unknown flag returns before
    // the document changes. Even and EachSide are reset first, so a flag left out means even and
    // not each side.
    PictureBandSettings band = doc.FramePictureSettings;
    band.ThicknessMm = *thickness;
    band.Count = *count;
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
