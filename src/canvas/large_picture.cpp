/*
 * Makes an RGB32 picture whose pixels, once they fill at least one 2 MB huge page, live in aligned
 * memory rounded up to whole huge pages and marked for huge pages; the QImage frees it through
 * freePictureMemory.
 */
#include "large_picture.h"

#include <cstdlib>

#include <sys/mman.h>

namespace tesmo {

namespace {

constexpr size_t HugePageBytes = size_t(2) << 20;

void freePictureMemory(void* memory)
{
    std::free(memory);
}

} // namespace

QImage largePicture(int width, int height)
{
    const qsizetype bytesPerLine = qsizetype(width) * qsizetype(sizeof(QRgb));
    const size_t pixelBytes = size_t(bytesPerLine) * size_t(height);
    // A smaller picture would take a whole huge page.
    if (pixelBytes < HugePageBytes)
        return QImage(width, height, QImage::Format_RGB32);
    // A whole number of huge pages, as aligned_alloc wants a multiple of the alignment: 3 MB
    // becomes 4 MB.
    const size_t bytes = (pixelBytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
    void* memory = std::aligned_alloc(HugePageBytes, bytes);
    if (memory == nullptr)
        return QImage(width, height, QImage::Format_RGB32);
    madvise(memory, bytes, MADV_HUGEPAGE);
    // Rows follow each other with no padding, each exactly width × 4 bytes.
    return QImage(static_cast<uchar*>(memory), width, height, bytesPerLine, QImage::Format_RGB32,
                  freePictureMemory, memory);
}

} // namespace tesmo
