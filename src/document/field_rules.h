#pragma once

#include <QtGlobal>

#include <algorithm>

namespace tesmo {

// How a typed value becomes a field's value: out-of-range values are
// corrected, not refused. The pages' handlers and the command line share
// these, so that a value means the same wherever it is typed.
namespace fieldRules {

constexpr qint32 MinSealSizeMm = 1;
constexpr qint32 MaxSealSizeMm = 200;

// The corners of a regular polygon (spinedit2 while the polygon is chosen).
constexpr qint32 MinCornerCount = 3;
constexpr qint32 MaxCornerCount = 100;

// A line's character width or height in percent: 0 or less becomes 1.
inline qint32 charScalePct(qint32 typed)
{
    return typed <= 0 ? 1 : typed;
}

// An underline's thickness and the spacing between characters: never below 0 mm.
inline double notBelowZeroMm(double typed)
{
    return std::max(typed, 0.0);
}

// An underline's picture count: a negative count becomes 1; 0 stays 0, and
// then the band draws nothing.
inline qint32 underlinePictureCount(qint32 typed)
{
    return typed < 0 ? 1 : typed;
}

// The frame's picture count: at least 1.
inline qint32 framePictureCount(qint32 typed)
{
    return std::max(typed, 1);
}

// A line's placement: 0 "Снизу", 1 "Сверху", 2 "Посередине".
inline bool isPlacement(qint32 value)
{
    return value >= 0 && value <= 2;
}

inline bool isSealSizeMm(qint32 value)
{
    return value >= MinSealSizeMm && value <= MaxSealSizeMm;
}

} // namespace fieldRules
} // namespace tesmo
