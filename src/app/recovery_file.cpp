/*
 * Turns a design with unsaved changes into recovery-file bytes and reads them back. The bytes are
 * a fixed signature followed by a Qt 6.0 data stream holding the design path, the time, the
 * parameters, the frame picture's pixel format and its PNG bytes. Reading checks these parts in
 * that order and returns the first problem, in words for the user.
 */
#include "recovery_file.h"

#include "files/parameter_staging.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>
#include <QImageWriter>

namespace tesmo {

namespace {

// The first bytes of every recovery file, its version in the last.
const QByteArray Signature = QByteArrayLiteral("Tesmo recovery\n1");

QByteArray pngBytes(const QImage& picture)
{
    // A null picture is written as no bytes, and reading takes no bytes as no frame picture.
    if (picture.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(picture);
    return bytes;
}

// The picture comes back in the pixel format it was kept in, so that the
// restored state equals the kept one.
QImage pictureOfPng(const QByteArray& bytes, qint32 format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    return reader.read().convertToFormat(QImage::Format(format));
}

} // namespace

QByteArray recoveryFileBytes(const RecoveredDesign& design)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out.writeRawData(Signature.constData(), int(Signature.size()));
    out << design.designPath << design.keptAt << design.state.parameters
        << qint32(design.state.framePicture.format()) << pngBytes(design.state.framePicture);
    return bytes;
}

std::variant<RecoveredDesign, QString> readRecoveryFile(const QByteArray& bytes)
{
    if (!bytes.startsWith(Signature))
        return QStringLiteral("это не файл восстановления");
    // The stream starts just past the signature, so the fields must be read in the order
    // recoveryFileBytes writes them.
    QDataStream in(bytes.sliced(Signature.size()));
    in.setVersion(QDataStream::Qt_6_0);
    RecoveredDesign design;
    qint32 pictureFormat = 0;
    QByteArray picture;
    in >> design.designPath >> design.keptAt >> design.state.parameters >> pictureFormat >> picture;
    // Checking atEnd refuses trailing bytes, just as the status check refuses a file that is cut
    // short.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return QStringLiteral("файл обрывается или в нём лишнее");
    const std::variant<StagedParameters, QString> staged = stageParameters(design.state.parameters);
    if (const auto* problem = std::get_if<QString>(&staged))
        return QStringLiteral("параметры печати повреждены: ") + *problem;
    if (!picture.isEmpty()) {
        // The stored number is range-checked before pictureOfPng casts it to a QImage format.
        if (pictureFormat <= QImage::Format_Invalid || pictureFormat >= QImage::NImageFormats)
            return QStringLiteral("неизвестный формат рисунка рамки");
        design.state.framePicture = pictureOfPng(picture, pictureFormat);
        if (design.state.framePicture.isNull())
            return QStringLiteral("рисунок рамки не читается");
    }
    return design;
}

} // namespace tesmo
