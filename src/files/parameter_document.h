#pragma once

#include "editing/rtf_reader.h"
#include "parameter_record.h"

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <array>
#include <variant>

namespace tesmo {

// What the designer's controls hold for a document, as the parameter file
// stores them: each control text as the control shows its field (numbers in
// the general number format, the fields of the current line and the current
// picture), each state and position as the field sets it, the blobs as BMP
// and RTF files. The working values of the last render (LayoutLine,
// RenderCreate, LayoutLower, InnerRadiusMm, TextPathLengthMm, EditStepValue),
// which every render sets afresh, are written as at start-up.
ParameterRecord parameterRecord(const SealDocument& doc);

// A parameter file read whole, checked and decoded, ready to replace a design.
struct StagedParameters {
    ParameterRecord record;
    std::array<QImage, CentrePictureCount> pictureMasks;
    std::array<QImage, TextLineCount> underlinePictures;
    std::array<RichText, RichTextCount> richTexts; // Editor1, Editor2, editorc
};

// Reads the bytes of a parameter file. Every length is checked against the
// file, every picture and text must decode, and the fields that index the
// design (current line, picture and editor, outline kind, corner count) and
// the seal size must lie in their ranges, reals must be finite; otherwise
// the problem, in words for the user. Number texts come back with this
// machine's decimal separator, whichever of ',' and '.' the file has.
std::variant<StagedParameters, QString> stageParameters(QByteArrayView bytes);

// Replaces the design by a staged file, with the result of the designer's
// reading: the controls' texts, states and positions set the fields they
// edit, the raw fields then overwrite theirs, so the raw fields win. With
// "Угловые кавычки" ticked before or after, the texts' straight quotes
// become angle quotes, as the editors' change handlers do.
void applyParameters(const StagedParameters& staged, SealDocument& doc);

} // namespace tesmo
