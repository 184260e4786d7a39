#pragma once

#include <QByteArrayView>

namespace tesmo {

// The scans of the JPEG file held in `bytes`: its start-of-scan markers,
// found by walking its marker segments and the coded data between them.
// Each scan makes the decoder pass over the whole picture again: a
// progressive JPEG holds about ten, a hostile one thousands (empty ones cost
// as much).
qsizetype jpegScanCount(QByteArrayView bytes);

// The most scans of a JPEG that is read.
constexpr qsizetype MaxJpegScans = 100;

} // namespace tesmo
