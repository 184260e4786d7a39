/*
 * Flood-fills each group of set pixels joined across edges and corners, starting from every set
 * pixel not yet reached, and keeps only the small groups that stay clear of the mask's border.
 */
#include "islands.h"

#include <algorithm>

namespace tesmo {

std::vector<Island> smallIslands(const BitMask& mask, double belowPx)
{
    std::vector<Island> found;
    std::vector<std::uint8_t> seen(mask.bits.size());
    std::vector<QPoint> stack;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const size_t start = size_t(y) * size_t(mask.width) + size_t(x);
            if (!mask.bits[start] || seen[start])
                continue;
            // A pixel is marked when it is pushed, not when it is popped, so each pixel enters the
            // stack at most once.
            seen[start] = 1;
            stack.assign(1, QPoint(x, y));
            int left = x, right = x, top = y, bottom = y;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                left = std::min(left, p.x());
                right = std::max(right, p.x());
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx;
                        const int ny = p.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= mask.width || ny >= mask.height)
                            continue;
                        const size_t i = size_t(ny) * size_t(mask.width) + size_t(nx);
                        if (mask.bits[i] && !seen[i]) {
                            seen[i] = 1;
                            stack.emplace_back(nx, ny);
                        }
                    }
            }
            // The box is counted inclusively: a single pixel gives 1, and a box from x 3 to 5 on
            // one row gives 3.
            const int size = std::max(right - left, bottom - top) + 1;
            const bool atEdge = left == 0 || top == 0 || right == mask.width - 1 || bottom == mask.height - 1;
            // The limit is a double, so belowPx 3.5 keeps sizes 1 to 3.
            if (!atEdge && size < belowPx)
                found.push_back({size, QPoint(x, y)});
        }
    return found;
}

} // namespace tesmo
