#include "centre_picture_slots.h"

#include "canvas/picture_mask.h"

namespace tesmo {

void setStartCentrePictures(SealDocument& doc, const QString& startPicturePath)
{
    const QImage picture = readPictureFile(startPicturePath, nullptr);
    if (!picture.isNull())
        doc.CentreStartPicture
            = uncolor(picture, 255 - doc.BrightnessThreshold, doc.picture(1).PictureColour);

    for (CentrePicture& slot : doc.Pictures) {
        slot = CentrePicture{};
        slot.PictureMask = oneBitMask(doc.CentreStartPicture);
    }
    doc.picture(1).PictureEnabled = true;
}

QImage centrePictureMask(const QImage& picture, int brightness)
{
    return oneBitMask(uncolor(picture, 255 - brightness, 0));
}

} // namespace tesmo
