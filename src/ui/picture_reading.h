#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

namespace tesmo {

// How a picture file is read: readPictureFile, or a stand-in (tests).
using PictureFileReader = std::function<QImage(const QString& path, QString* error)>;

// Reads a picture file as readPictureFile does, away from the windows'
// thread, so that the designer never freezes on it: when the reading takes
// more than a moment, a window with a moving bar and «Отмена» shows. A
// cancelled reading gives a null picture and an empty error; it finishes on
// its own in bounded time (readPictureFile bounds it) and is dropped.
QImage readPictureWaiting(QWidget* parent, const QString& path, QString* error,
                          const PictureFileReader& read = {});

} // namespace tesmo
