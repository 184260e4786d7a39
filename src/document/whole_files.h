#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace tesmo {

// True when the path leads, through any links, to something that is there
// and is not a regular file: a pipe, a device, a folder. Such a thing is
// never read as a design or a picture (a pipe would block for ever, a device
// never end) and never replaced by a saved file.
bool isNonRegularFile(const QString& path);

// What is wrong with such a path, in words for the user.
QString nonRegularFileReason();

// Writes the bytes as the whole file at `path`. The old file stays whole
// until the new one is complete, and a path that is not a regular file is
// refused, never replaced. Empty on success; otherwise the reason for the
// user, in the system's words where the system gave them ("На устройстве
// не осталось места").
QString replaceWholeFile(const QString& path, const QByteArray& bytes);

// The same for a file too large to be made whole in memory first: `write`
// puts its bytes into the new file piece by piece (with writeAll) and
// returns an empty text, or its reason when it cannot go on. Where the file
// itself failed, its reason is the one given.
using FileWriter = std::function<QString(QIODevice& file)>;
QString replaceWholeFile(const QString& path, const FileWriter& write);

// Writes all `size` bytes to the device: a full disk first takes what fits
// and answers short, and only the next write fails with the reason. Empty
// on success; otherwise the device's reason.
QString writeAll(QIODevice& device, const char* data, qint64 size);

} // namespace tesmo
