#include "picture_mask.h"

#include "bmp_length.h"
#include "jpeg_scans.h"
#include "document/whole_files.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <fcntl.h>
#include <unistd.h>

namespace tesmo {

namespace {

// The picture as it shows on white paper: transparent parts are white.
QImage onWhite(const QImage& source)
{
    if (!source.hasAlphaChannel())
        return source.convertToFormat(QImage::Format_RGB32);
    QImage flat(source.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, source);
    return flat;
}

// The form a picture file says it is by its name's extension; empty for
// none of the four the program reads. Its bytes are decoded as that form
// alone, never as whatever their content looks like (an SVG named .png).
QByteArray declaredFormat(const QString& suffix)
{
    const QString lower = suffix.toLower();
    if (lower == QLatin1String("bmp") || lower == QLatin1String("png") || lower == QLatin1String("gif"))
        return lower.toLatin1();
    if (lower == QLatin1String("jpg") || lower == QLatin1String("jpeg"))
        return QByteArrayLiteral("jpeg");
    return QByteArray();
}

// The scans of a JPEG file, counted on the file mapped into memory; 0 when
// it cannot be mapped (the decoder then says what is wrong).
qsizetype jpegFileScans(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return 0;
    const uchar* bytes = file.map(0, file.size());
    if (bytes == nullptr)
        return 0;
    return jpegScanCount(QByteArrayView(bytes, file.size()));
}

// The decoders' own English warnings (libjpeg's "Bogus message code" through
// the toolkit, libpng's "Read Error" printed by libpng itself) are dropped
// while a picture is read: the reader says what is wrong once, in the
// user's words.
QtMessageHandler outerHandler = nullptr;

void withoutDecoderWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtWarningMsg && outerHandler != nullptr)
        outerHandler(type, context, message);
}

// One picture is decoded at a time (the designer reads away from its
// windows' thread, and a cancelled reading may still run): the message
// handler and standard error are the process's own, set aside and put back
// by one reader at a time.
class DecoderWarningsDropped {
public:
    DecoderWarningsDropped()
        : oneAtATime_(decoding())
        , standardError_(::dup(STDERR_FILENO))
    {
        outerHandler = qInstallMessageHandler(withoutDecoderWarnings);
        std::fflush(stderr);
        if (const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            ::dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
    }
    ~DecoderWarningsDropped()
    {
        std::fflush(stderr);
        if (standardError_ >= 0) {
            ::dup2(standardError_, STDERR_FILENO);
            ::close(standardError_);
        }
        qInstallMessageHandler(outerHandler);
    }
    DecoderWarningsDropped(const DecoderWarningsDropped&) = delete;
    DecoderWarningsDropped& operator=(const DecoderWarningsDropped&) = delete;

private:
    static std::mutex& decoding()
    {
        static std::mutex mutex;
        return mutex;
    }

    std::lock_guard<std::mutex> oneAtATime_;
    int standardError_;
};

} // namespace

QImage uncolor(const QImage& source, int threshold, Colour colour)
{
    const QImage rgb = onWhite(source);
    QImage mask(rgb.size(), QImage::Format_RGB32);
    mask.fill(Qt::white);
    const QRgb ink = toQRgb(colour);
    const int t = std::clamp(threshold, 0, 255);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const int darkest = std::min({qRed(in[x]), qGreen(in[x]), qBlue(in[x])});
            if (darkest <= t)
                out[x] = ink;
        }
    }
    return mask;
}

QImage oneBitMask(const QImage& mask)
{
    const QImage rgb = mask.convertToFormat(QImage::Format_RGB32);
    QImage bits(rgb.size(), QImage::Format_Mono);
    bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    bits.fill(0);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((in[x] | 0xFF000000u) != qRgb(255, 255, 255))
                bits.setPixel(x, y, 1);
    }
    return bits;
}

QImage readPictureFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    auto fail = [error](const QString& message) {
        if (error != nullptr)
            *error = message;
        return QImage();
    };
    auto unreadable = [&](const QString& reason) {
        return fail(QStringLiteral("Не удалось открыть рисунок «%1»: %2").arg(name, reason));
    };
    // A pipe or a device named like a picture would never end.
    if (isNonRegularFile(path))
        return fail(QStringLiteral("«%1» не является файлом рисунка").arg(name));
    if (info.size() > MaxPictureFileBytes)
        return fail(QStringLiteral("Файл рисунка «%1» слишком велик: больше %2 МБ")
                        .arg(name)
                        .arg(MaxPictureFileBytes >> 20));
    const QByteArray format = declaredFormat(info.suffix());
    if (format.isEmpty())
        return fail(QStringLiteral("Рисунок «%1» должен быть файлом BMP, PNG, JPEG или GIF с таким расширением")
                        .arg(name));
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        if (const QString cut = bmpCutShort(file.read(BmpHeaderBytes), info.size()); !cut.isEmpty())
            return unreadable(cut);
    if (format == "jpeg")
        if (const qsizetype scans = jpegFileScans(path); scans > MaxJpegScans)
            return fail(QStringLiteral("Рисунок «%1» слишком сложен: JPEG из %2 проходов, больше %3")
                            .arg(name)
                            .arg(scans)
                            .arg(MaxJpegScans));
    const DecoderWarningsDropped quiet;
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    // Said before decoding, in words the user can act on: the reader's own
    // refusal reads "Unable to read image data".
    const QSize size = reader.size();
    const qint64 limitBytes = qint64(reader.allocationLimit()) << 20;
    if (size.isValid() && limitBytes > 0 && qint64(size.width()) * size.height() * 4 > limitBytes)
        return fail(QStringLiteral("Рисунок «%1» слишком велик: %2 × %3 точек, больше %4 МБ в памяти")
                        .arg(name)
                        .arg(size.width())
                        .arg(size.height())
                        .arg(reader.allocationLimit()));
    QImage image = reader.read();
    if (image.isNull())
        return unreadable(reader.errorString());
    if (image.width() == 0 || image.height() == 0)
        return fail(QStringLiteral("Рисунок «%1» пуст").arg(name));
    return image;
}

QString pictureFileFilter()
{
    return QStringLiteral("Все рисунки (*.bmp *.png *.jpg *.jpeg *.gif);;BMP без сжатия (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);;"
                          "GIF (*.gif)");
}

} // namespace tesmo
