// A picture is read away from the windows' thread: a quick reading shows no
// window; a slow one shows «Отмена», which gives the designer back at once.

#include "ui/picture_reading.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <future>

using namespace tesmo;

namespace {

QImage smallPicture()
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

} // namespace

TEST(PictureReading, AQuickReadingGivesThePictureWithoutAWindow)
{
    bool windowShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&windowShown] {
        windowShown = windowShown || qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    });
    watch.start(1);
    const struct {
        QImage picture;
        QString error;
    } readings[] = {{smallPicture(), QString()}, {QImage(), QStringLiteral("Рисунок «x.png» пуст")}};
    for (const auto& r : readings) {
        QString error = QStringLiteral("left over");
        const QImage picture = readPictureWaiting(nullptr, QStringLiteral("x.png"), &error,
                                                  [&r](const QString&, QString* e) {
                                                      *e = r.error;
                                                      return r.picture;
                                                  });
        EXPECT_EQ(picture, r.picture);
        EXPECT_EQ(error, r.error);
    }
    EXPECT_FALSE(windowShown);
}

// The reading here waits until the test lets it go: the window shows, its
// «Отмена» is pressed, and the designer has its thread back while the reading
// still runs; the reading then ends on its own.
TEST(PictureReading, ASlowReadingShowsAWindowWhoseCancelGivesNothing)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> finished;
    QString windowText;
    QTimer::singleShot(0, [&windowText] {
        // The window shows after a moment; look for it until then.
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, &windowText] {
            auto* window = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (window == nullptr)
                return;
            windowText = window->labelText();
            window->findChild<QPushButton*>()->click();
            poll->deleteLater();
        });
        poll->start(10);
    });
    QString error = QStringLiteral("left over");
    const QImage picture = readPictureWaiting(nullptr, QStringLiteral("большой.jpg"), &error,
                                              [released, &finished](const QString&, QString*) {
                                                  released.wait();
                                                  finished.set_value();
                                                  return smallPicture();
                                              });
    EXPECT_TRUE(picture.isNull());
    EXPECT_TRUE(error.isEmpty()) << "a cancelled reading is no error";
    EXPECT_EQ(windowText, QStringLiteral("Чтение рисунка «большой.jpg»…"));
    release.set_value();
    finished.get_future().wait();
}
