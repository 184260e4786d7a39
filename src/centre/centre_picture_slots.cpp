/*
 * Sets up the centre picture slots at start-up and turns opened pictures into one-bit masks, both
 * through uncolor and then oneBitMask.
 */
#include "centre_picture_slots.h"

#include "canvas/picture_mask.h"

#include <QFileInfo>

namespace tesmo {

QString setStartCentrePictures(SealDocument& doc, const QString& startPicturePath)
{
    QString problem;
    // A dangling link counts as missing too.
    if (QFileInfo::exists(startPicturePath)) {
        const QImage picture = readPictureFile(startPicturePath, &problem);
        // The threshold is 255 - BrightnessThreshold: at brightness 55, pixels whose darkest
        // channel is at most 200 become ink.
        if (!picture.isNull())
            doc.CentreStartPicture
                = uncolor(picture, 255 - doc.BrightnessThreshold, doc.picture(1).PictureColour);
        else
            problem += QStringLiteral("; в центре встроенный рисунок");
    }

    for (CentrePicture& slot : doc.Pictures) {
        // Each slot is reset to its defaults before it takes the mask, so no earlier setting
        // survives.
        slot = CentrePicture{};
        slot.PictureMask = oneBitMask(doc.CentreStartPicture);
    }
    doc.picture(1).PictureEnabled = true;
    return problem;
}

QImage centrePictureMask(const QImage& picture, int brightness)
{
    return oneBitMask(uncolor(picture, 255 - brightness, 0));
}

} // namespace tesmo
