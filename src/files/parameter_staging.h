#pragma once

#include "editing/rtf_reader.h"
#include "parameter_record.h"

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <array>
#include <variant>

namespace tesmo {

// A parameter file read whole, checked and decoded, ready to replace a design.
struct StagedParameters {
    ParameterRecord record; // without the blobs, which are decoded below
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

} // namespace tesmo
