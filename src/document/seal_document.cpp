/*
 * Sets the start-up values that member defaults cannot give: three empty text documents sharing a
 * start font, and the built-in pictures copied into every underline line and every centre picture
 * slot.
 */
#include "seal_document.h"

#include "builtin_pictures.h"

#include <QFont>

namespace tesmo {

SealDocument::SealDocument()
    : UpperText(std::make_unique<QTextDocument>())
    , LowerText(std::make_unique<QTextDocument>())
    , CentreText(std::make_unique<QTextDocument>())
{
    FramePicture = builtinFramePicture();
    UnderlineSamplePicture = builtinUnderlinePicture();
    CentreStartPicture = builtinCentrePicture();
    for (QImage& picture : UnderlinePictures)
        picture = UnderlineSamplePicture;
    for (CentrePicture& slot : Pictures)
        slot.PictureMask = CentreStartPicture;
    Pictures[0].PictureEnabled = true;
    LineSettings[0].TopIndentMm = 0.2;

    // The editors start empty; what is typed first shows in "Arial", 15 points.
    QFont startFont(QStringLiteral("Arial"));
    startFont.setPointSize(15);
    for (QTextDocument* text : {UpperText.get(), LowerText.get(), CentreText.get()})
        text->setDefaultFont(startFont);
}

} // namespace tesmo
