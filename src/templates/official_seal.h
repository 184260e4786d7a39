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

// Makes a round design `diameterMm` across: the outline's circle and the
// picture's side (the seal with a millimetre of margin all round). Every
// ring keeps its thickness and every letter its size: only the rings'
// lengths change.
void setRoundDiameter(SealDocument& doc, double diameterMm);

// Puts the user's emblem picture into centre picture slot 1, made one-colour
// at the design's brightness as "Открыть" does; a null picture keeps the
// template's own emblem.
void setOfficialEmblem(SealDocument& doc, const QImage& picture);

} // namespace tesmo
