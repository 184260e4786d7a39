#pragma once

#include <QPoint>

#include <array>

namespace tesmo {

constexpr int StrokePathSlots = 20000;

// The mouse path drawn on the view (StrokePathX, StrokePathY): raster points
// in slots 1 to 20000. Once the slots are full, each new point overwrites the
// last slot.
class StrokePath {
public:
    int count() const { return count_; }
    QPoint slot(int i) const { return points_[size_t(i - 1)]; } // 1 <= i <= count()

    void clear() { count_ = 0; }
    void add(QPoint point)
    {
        if (count_ < StrokePathSlots)
            ++count_;
        points_[size_t(count_ - 1)] = point;
    }

private:
    int count_ = 0;
    std::array<QPoint, StrokePathSlots> points_{};
};

} // namespace tesmo
