#include "jpeg_scans.h"

namespace tesmo {

namespace {

constexpr uchar MarkerByte = 0xFF;
constexpr uchar StartOfScan = 0xDA;
constexpr uchar EndOfImage = 0xD9;

// A marker that stands alone, without a length: the start of the image, a
// restart inside coded data, the temporary marker; 0x00 after 0xFF is a
// coded 0xFF byte, no marker at all.
bool standsAlone(uchar marker)
{
    return marker == 0x00 || marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7);
}

} // namespace

qsizetype jpegScanCount(QByteArrayView bytes)
{
    qsizetype scans = 0;
    qsizetype at = 0;
    while (at + 1 < bytes.size()) {
        if (uchar(bytes[at]) != MarkerByte) {
            ++at; // coded data
            continue;
        }
        const uchar marker = uchar(bytes[at + 1]);
        if (marker == MarkerByte) {
            ++at; // a fill byte before a marker
            continue;
        }
        if (standsAlone(marker)) {
            at += 2;
            continue;
        }
        if (marker == EndOfImage || at + 3 >= bytes.size())
            break;
        if (marker == StartOfScan)
            ++scans;
        // A segment says its length, its two length bytes included; the
        // coded data that follows a scan's header is walked byte by byte.
        const qsizetype length = (qsizetype(uchar(bytes[at + 2])) << 8) | uchar(bytes[at + 3]);
        at += 2 + length;
    }
    return scans;
}

} // namespace tesmo
