#pragma once

#include "demo_record.h"

#include <QFile>
#include <QString>

#include <optional>

namespace tesmo {

// The demonstration file: records without a header, each a code byte and
// the bytes that code takes. Every operation is checked; a failed one
// returns false or nothing and leaves a Russian message in error().
class DemoFile {
public:
    static constexpr const char* FileName = "demo";

    // Creates the file or empties it, for recording.
    bool create(const QString& path);
    // Opens an existing file for playback.
    bool open(const QString& path);

    bool append(const DemoRecord& record);

    // The next record. A code above 5 comes back alone: nothing after it
    // belongs to it.
    std::optional<DemoRecord> read();
    bool atEnd() const { return file_.atEnd(); }

    bool close();
    bool isOpen() const { return file_.isOpen(); }
    QString error() const { return error_; }

private:
    // Reads exactly `size` bytes; fewer is the error `shortRead` (%1: the file).
    bool readBytes(char* data, qint64 size, const char* shortRead);
    bool fail(const QString& what);

    QFile file_;
    QString error_;
};

} // namespace tesmo
