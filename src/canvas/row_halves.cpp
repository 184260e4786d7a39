#include "row_halves.h"

#include <system_error>
#include <thread>

namespace tesmo {

namespace {

// Below this many pixels starting a thread costs more than it saves.
constexpr qint64 PixelsWorthAThread = qint64(1) << 18;

bool hasSecondCore()
{
    static const bool second = std::thread::hardware_concurrency() > 1;
    return second;
}

} // namespace

void inRowHalves(int top, int bottom, qint64 pixels, const std::function<void(int first, int last)>& rows)
{
    if (bottom < top)
        return;
    const int middle = top + (bottom - top) / 2;
    std::thread upper;
    if (pixels >= PixelsWorthAThread && hasSecondCore()) {
        try {
            upper = std::thread(std::cref(rows), top, middle);
        } catch (const std::system_error&) {
            // No thread to be had: the halves are drawn one after the other.
        }
    }
    if (upper.joinable()) {
        rows(middle + 1, bottom);
        upper.join();
        return;
    }
    rows(top, middle);
    rows(middle + 1, bottom);
}

} // namespace tesmo
