#pragma once

#include "document/seal_document.h"

#include <QImage>
#include <QString>

namespace tesmo {

// A seal with the state emblem (ГОСТ Р 51511): round, 40 to 50 mm across,
// its first text line a ring of micro-text inverted on the rim.
inline constexpr double OfficialMinDiameterMm = 40.0;
inline constexpr double OfficialMaxDiameterMm = 50.0;

// True for a design laid out as such a seal, which is how a template of it is
// known (a user's copy of the shipped one too).
bool isOfficialSeal(const SealDocument& doc);

// The diameter typed for it: a number of mm from 40 to 50 (either decimal
// separator), or why it is not one.
std::optional<double> officialDiameter(const QString& text, QString* error);

// The picture's side for a seal `diameterMm` across: the seal with a
// millimetre of margin all round, in whole millimetres.
qint32 sealSizeForDiameter(double diameterMm);

// Makes a round design `diameterMm` across: the outline's circle and the
// picture's side (sealSizeForDiameter). Every
// ring keeps its thickness and every letter its size: only the rings'
// lengths change.
void setRoundDiameter(SealDocument& doc, double diameterMm);

// Puts the emblem into centre picture slot 1 as a halftone of 80 lines a
// centimetre (the standard's protective element), made for the size at which
// the slot is drawn on the design's raster: `picture`, or the built-in emblem
// when it is null, its black drawn as 70 % grey so that the screen shows
// everywhere. Call it once the rest of the design is made: the slot's size
// follows from the rings around it. Returns why it cannot be drawn (a raster
// too coarse for the screen, no room left in the centre), or an empty text.
QString setOfficialEmblem(SealDocument& doc, const QImage& picture);

} // namespace tesmo
