#pragma once

#include <QtGlobal>

#include <algorithm>

namespace tesmo {

// How a typed value becomes a field's value: the pages' handlers correct
// what is out of range, as their controls do. The command line refuses a
// value outside its control's range (below).
namespace fieldRules {

constexpr qint32 MinSealSizeMm = 1;
constexpr qint32 MaxSealSizeMm = 200;

// The corners of a regular polygon (spinedit2 while the polygon is chosen).
constexpr qint32 MinCornerCount = 3;
constexpr qint32 MaxCornerCount = 100;

// The ranges of the designer's controls, which the command line holds its
// typed values to. No length in a seal is longer than the largest seal;
// an outline is at least a tenth of a millimetre across its half.
constexpr double MaxLengthMm = MaxSealSizeMm;
constexpr double MinOutlineSizeMm = 0.1;
constexpr qint32 MinCharScalePct = 1; // UpDown18, UpDown19
constexpr qint32 MaxCharScalePct = 999;
constexpr qint32 MaxShiftPct = 100; // UpDown13, either way
constexpr qint32 MaxUnderlinePictureCount = 999; // UpDown17
constexpr qint32 MaxFramePictureCount = 1000;    // UpDown5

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

inline bool isSealSizeMm(qint32 value)
{
    return value >= MinSealSizeMm && value <= MaxSealSizeMm;
}

} // namespace fieldRules
} // namespace tesmo
