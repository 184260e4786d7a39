#pragma once

#include "check/finding.h"

#include <QJsonObject>
#include <QStringList>

namespace tesmo {

// tesmo check [FILE.t80] [design options] [--rules maker|gost] [--json]:
// checks the design for making, one finding a line on standard output (or
// a JSON list). Returns 0 with no findings, 1 with findings, 2 on an error.
int runCheck(const QStringList& arguments);

// One finding as tesmo check --json lists it: {rule, where, value_mm, limit_mm}.
QJsonObject findingJson(const Finding& finding);

} // namespace tesmo
