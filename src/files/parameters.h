#pragma once

#include "parameter_record.h"
#include "parameter_stream.h"

namespace tesmo {

// The one walk over a parameter file: the 17 parts in the order and layout
// of the file, writing the record into the stream or reading it from the
// stream. Reading stops at the first field the file cannot hold (a point
// count beyond the segment array, a length beyond the file), leaving the
// stream failed and the record partly read.
void parameters(ParameterWriter& stream, ParameterRecord& record);
void parameters(ParameterReader& stream, ParameterRecord& record);

} // namespace tesmo
