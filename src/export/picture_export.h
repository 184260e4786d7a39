#pragma once

#include "canvas/progress.h"

#include <QImage>
#include <QString>

#include <optional>

namespace tesmo {

// The forms in which the seal picture can be saved.
enum class PictureFormat {
    Bmp16, // BMP, 16 bits per pixel
    Jpeg,
    Png,
    TransparentPng, // PNG whose white ground is transparent
    Pdf,            // one page of the seal's size
    Tiff,           // bilevel for a seal of one ink, for the stamp maker
    SvgCurves,      // the seal traced into filled outlines
    PdfCurves,      // the same outlines on one page of the seal's size
};

// The format a file's extension names (bmp, jpg, jpeg, png, pdf, tif, tiff,
// svg, in any case); nothing for other extensions. A PDF holds the picture.
std::optional<PictureFormat> pictureFormatOfSuffix(const QString& suffix);

// The extension of the files of a format, without the dot.
QString suffixOfFormat(PictureFormat format);

// Where and in which form a picture is saved, from the file name given and
// the form chosen in the dialog: a name without an extension gets the
// chosen form's; a name that ends in the extension of another form is saved
// in that form.
struct SaveTarget {
    QString path;
    PictureFormat format;
};
SaveTarget saveTarget(const QString& path, PictureFormat chosen);

// The picture with every pure white pixel transparent and everything else
// opaque, to lay the seal over a scanned document.
QImage withTransparentGround(const QImage& picture);

// How a picture is saved besides its form: mirrored left to right, as the
// cliché is the impression's mirror image, where tracing the curves shows
// its progress, and the specks smaller than minDotMm across that the curves
// leave out (none at 0).
// The largest speck the curves leave out, in millimetres: a larger dot is
// no speck but a part of the design.
constexpr double MaxMinDotMm = 5;

struct PictureSaveOptions {
    bool mirror = false;
    ProgressSink* progress = nullptr;
    double minDotMm = 0;
};

// Saves the working raster, whose side covers sealSizeMm millimetres, so that
// the file records the seal's true size (pixels per metre in a BMP header, a
// JPEG's density, a PNG's physical size, the size of a PDF page or an SVG, a
// TIFF's resolution).
// Mirrored, a picture's pixels are flipped; curves are traced from the raster
// as it is and their points flipped, so that they are exactly the mirror
// image of the curves saved plain (the tracer's choices are not symmetric).
// The file is replaced only once the new one is complete. Returns an error
// text, empty on success.
QString savePicture(const QImage& raster, int sealSizeMm, PictureFormat format, const QString& path,
                    const PictureSaveOptions& options = {});

} // namespace tesmo
