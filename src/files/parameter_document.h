#pragma once

#include "parameter_record.h"
#include "parameter_staging.h"

namespace tesmo {

// What the designer's controls hold for a document, as the parameter file
// stores them: each control text as the control shows its field (numbers in
// the general number format, the fields of the current line and the current
// picture), each state and position as the field sets it, the blobs as BMP
// and RTF files. The working values of the last render (LayoutLine,
// RenderCreate, LayoutLower, InnerRadiusMm, TextPathLengthMm, EditStepValue),
// which every render sets afresh, are written as at start-up.
ParameterRecord parameterRecord(const SealDocument& doc);

// The same without its files (the pictures as BMP, the texts as RTF, which
// stay empty): the fields alone, for what reads only them (the JSON dump,
// the controls after an open) and need not encode every picture.
ParameterRecord parameterFields(const SealDocument& doc);

// Replaces the design by a staged file, with the result of the designer's
// reading: the controls' texts, states and positions set the fields they
// edit, the raw fields then overwrite theirs, so the raw fields win. With
// "Угловые кавычки" ticked before or after, the texts' straight quotes
// become angle quotes, as the editors' change handlers do. The pictures are
// moved out of `staged`. LoadingParameters is left set: the designer then
// fills its controls, whose kind arrangement must keep what the file holds,
// and clears it at the end.
void readParameters(StagedParameters&& staged, SealDocument& doc);

// The whole read where no controls follow: readParameters, with
// LoadingParameters cleared.
void applyParameters(StagedParameters&& staged, SealDocument& doc);

} // namespace tesmo
