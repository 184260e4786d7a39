#pragma once

#include "check_context.h"

namespace tesmo {

// Every clause of ГОСТ Р 51511 in the standard's order, each finding naming
// its clause (check_rules.h lists them). Marks the characters of micro-text
// in `check`, which the letters' and strokes' rules of the information
// field pass over.
void checkStandard(const SealDocument& doc, CheckContext& check, const BitMask& ink,
                   std::vector<Finding>& findings);

} // namespace tesmo
