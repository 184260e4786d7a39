/*
 * Sets up a round seal with an emblem: it checks a diameter typed in mm, sizes the outline and the
 * seal's square to it, and turns an emblem into a halftone mask for centre picture 1.
 * isOfficialSeal recognises such a design by its circular outline and an inverted first line that
 * is a micro-text ring. setOfficialEmblem reads the raster resolution and the seal size, so these
 * must be set first.
 */
#include "official_seal.h"

#include "canvas/halftone.h"
#include "document/builtin_pictures.h"
#include "document/numbers.h"
#include "micro_text_rings.h"
#include "render/centre_picture_halftone.h"

#include <cmath>

namespace tesmo {

namespace {

// The emblem's greys, its black as 70 % grey: the screen's dots then stay
// apart wherever the emblem is drawn, black lines included, and the halftone
// shows as one.
QImage emblemTones(const QImage& picture)
{
    constexpr double DarkestShare = 0.7;
    QImage tones = picture.convertToFormat(QImage::Format_Grayscale8);
    const QImage alpha
        = picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_ARGB32) : QImage();
    for (int y = 0; y < tones.height(); ++y) {
        uchar* line = tones.scanLine(y);
        for (int x = 0; x < tones.width(); ++x) {
            // A transparent pixel counts as white, so nothing outside the emblem gets dots.
            const double dark = 255 - (alpha.isNull() || qAlpha(alpha.pixel(x, y)) > 0 ? line[x] : 255);
            // Darkness is scaled by 0.7 and rounded: black 0 becomes 255 − 179 = 76.
            line[x] = uchar(255 - int(dark * DarkestShare + 0.5));
        }
    }
    return tones;
}

} // namespace

bool isOfficialSeal(const SealDocument& doc)
{
    return doc.OutlineKind == Circle && doc.line(1).Inverted && isMicroTextRing(doc, 1);
}

std::optional<double> officialDiameter(const QString& text, QString* error)
{
    const std::optional<double> diameter = parseNumber(text.trimmed());
    // `error` is dereferenced without a check, so it must not be null; it is written only on
    // failure.
    if (!diameter || *diameter < OfficialMinDiameterMm || *diameter > OfficialMaxDiameterMm) {
        *error = QStringLiteral("диаметр печати с гербом — число миллиметров от %1 до %2, а не «%3»")
                     .arg(formatNumber(OfficialMinDiameterMm), formatNumber(OfficialMaxDiameterMm), text);
        return std::nullopt;
    }
    return diameter;
}

qint32 sealSizeForDiameter(double diameterMm)
{
    // For example, a 38.5 mm diameter gives a square of 39 + 2 = 41 mm.
    return qint32(std::ceil(diameterMm)) + 2;
}

void setRoundDiameter(SealDocument& doc, double diameterMm)
{
    doc.OutlineRadiusMm = diameterMm / 2;
    // Half-width and half-height match the radius, which keeps the outline a circle.
    doc.OutlineHalfWidthMm = doc.OutlineRadiusMm;
    doc.OutlineHalfHeightMm = doc.OutlineRadiusMm;
    doc.SealSizeMm = sealSizeForDiameter(diameterMm);
}

QString setOfficialEmblem(SealDocument& doc, const QImage& picture)
{
    const HalftoneScreen screen; // 80 lines a centimetre at 45°
    // The raster's pixels per mm are checked against the screen before any work is done on the
    // emblem.
    if (const QString problem
        = halftoneScreenProblem(double(doc.RasterResolutionPx) / doc.SealSizeMm, screen);
        !problem.isEmpty())
        return problem;
    // A null picture falls back to the built-in centre picture.
    const QImage emblem = emblemTones(picture.isNull() ? builtinCentrePicture() : picture);
    const QImage mask = centrePictureHalftone(doc, 1, emblem, screen);
    // A null mask leaves the document unchanged.
    if (mask.isNull())
        return QStringLiteral("в центре не осталось места для герба");
    doc.picture(1).PictureMask = mask;
    doc.picture(1).PictureEnabled = true;
    return QString();
}

} // namespace tesmo
