#include "official_seal.h"

#include "centre/centre_picture_slots.h"
#include "document/numbers.h"
#include "micro_text_rings.h"

#include <cmath>

namespace tesmo {

bool isOfficialSeal(const SealDocument& doc)
{
    return doc.OutlineKind == Circle && doc.line(1).Inverted && isMicroTextRing(doc, 1);
}

std::optional<double> officialDiameter(const QString& text, QString* error)
{
    const std::optional<double> diameter = parseNumber(text.trimmed());
    if (!diameter || *diameter < OfficialMinDiameterMm || *diameter > OfficialMaxDiameterMm) {
        *error = QStringLiteral("диаметр печати с гербом — число миллиметров от %1 до %2, а не «%3»")
                     .arg(formatNumber(OfficialMinDiameterMm), formatNumber(OfficialMaxDiameterMm), text);
        return std::nullopt;
    }
    return diameter;
}

void setRoundDiameter(SealDocument& doc, double diameterMm)
{
    doc.OutlineRadiusMm = diameterMm / 2;
    doc.OutlineHalfWidthMm = doc.OutlineRadiusMm;
    doc.OutlineHalfHeightMm = doc.OutlineRadiusMm;
    doc.SealSizeMm = qint32(std::ceil(diameterMm)) + 2;
}

void setOfficialEmblem(SealDocument& doc, const QImage& picture)
{
    if (!picture.isNull())
        doc.picture(1).PictureMask = centrePictureMask(picture, doc.BrightnessThreshold);
}

} // namespace tesmo
