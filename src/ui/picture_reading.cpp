#include "picture_reading.h"

#include "canvas/picture_mask.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

namespace tesmo {

namespace {

// How long a reading runs before the window shows: a moment, which most
// pictures take well within.
constexpr int MomentMs = 300;

// One reading, shared by the thread that reads and the window that waits,
// whichever ends last.
struct PictureReading {
    QImage picture;
    QString error;
    std::atomic<bool> done{false};
};

} // namespace

QImage readPictureWaiting(QWidget* parent, const QString& path, QString* error, const PictureFileReader& read)
{
    auto reading = std::make_shared<PictureReading>();
    std::thread([reading, path, read = read ? read : PictureFileReader(readPictureFile)] {
        reading->picture = read(path, &reading->error);
        reading->done = true;
    }).detach();

    const QDeadlineTimer moment(MomentMs);
    while (!reading->done && !moment.hasExpired())
        QThread::msleep(5);
    if (!reading->done) {
        QProgressDialog window(QStringLiteral("Чтение рисунка «%1»…").arg(QFileInfo(path).fileName()),
                               QStringLiteral("Отмена"), 0, 0, parent);
        window.setObjectName(QStringLiteral("pictureReadingWindow"));
        window.setWindowModality(Qt::WindowModal);
        window.setMinimumDuration(0);
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &window, [&window, &reading] {
            if (reading->done)
                window.accept();
        });
        watch.start(20);
        window.exec();
        if (!reading->done) {
            if (error != nullptr)
                error->clear();
            return QImage();
        }
    }
    if (error != nullptr)
        *error = reading->error;
    return reading->picture;
}

} // namespace tesmo
