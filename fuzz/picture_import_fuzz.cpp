// Any bytes as a picture file: read, made one-colour, kept as one bit, and
// drawn as the frame band around an oval and a polygon. Nothing may crash,
// and a picture either is refused with a message or draws.

#include "bands/picture_frame.h"
#include "canvas/picture_mask.h"
#include "geometry/outline_shapes.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

void drawBand(const QImage& picture, tesmo::OutlineShape kind)
{
    tesmo::SealDocument doc;
    doc.OutlineKind = kind;
    if (kind == tesmo::RegularPolygon) {
        const auto sides = tesmo::regularPolygon(5, 18);
        doc.OutlinePointCount = int(sides.size());
        for (size_t i = 0; i < sides.size(); ++i)
            doc.OutlinePoints[i + 1] = sides[i];
    }
    tesmo::RenderState state;
    state.OutlinePointCount = doc.OutlinePointCount;
    QImage target(140, 140, QImage::Format_RGB32);
    target.fill(Qt::white);
    tesmo::LineitArgs args;
    args.framePicture = &picture;
    args.pictureCount = 7;
    args.thickness1 = 3;
    args.fromPictures = true;
    tesmo::drawPictureFrame(doc, state, target, args, qRgb(0, 0, 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A few bytes can claim a picture of gigabytes: with a small limit the
    // reader refuses such a header at once instead of allocating for it.
    QImageReader::setAllocationLimit(16);
    static QTemporaryDir dir;
    // A file is decoded as the form its name says: the bytes are tried as each.
    for (const char* name : {"picture.bmp", "picture.png", "picture.jpg", "picture.gif"}) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
        file.close();

        QString error;
        const QImage picture = tesmo::readPictureFile(path, &error);
        if (picture.isNull()) {
            if (error.isEmpty())
                std::abort(); // refused without a word
            continue;
        }
        const QImage mask = tesmo::oneBitMask(tesmo::uncolor(picture, tesmo::FramePictureThreshold, 0));
        if (mask.size() != picture.size())
            std::abort();
        drawBand(mask, tesmo::Circle);
        drawBand(mask, tesmo::RegularPolygon);
    }
    return 0;
}
