#pragma once

#include "check/check_rules.h"
#include "document/seal_document.h"

#include <QString>

#include <functional>

namespace tesmo {

// tesmo check --data TABLE: checks the design once for each row of the
// table, its placeholders filled from the row. Each finding is printed with
// its row («строка 3: …»), or in JSON with a key "row"; a row that cannot be
// filled is said on standard error. `makeDesign` makes the design of the
// run (an error text or an empty one). Returns 0 when no row has a finding
// or failed, 1 when one has, 2 when nothing could be checked.
int checkTable(const QString& tablePath, const std::function<QString(SealDocument&)>& makeDesign,
               const CheckRules& rules, bool json);

} // namespace tesmo
