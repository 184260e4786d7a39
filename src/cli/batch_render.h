#pragma once

#include "document/seal_document.h"
#include "finishing_arguments.h"

#include <QString>

#include <functional>

class QCommandLineParser;

namespace tesmo {

// --data TABLE, for tesmo render and tesmo check.
void addDataOption(QCommandLineParser& parser);

// Makes a run's design and reads its finishing steps; returns an error text or an empty one.
using DesignMaker = std::function<QString(SealDocument& doc, FinishingOptions& finishing)>;

// Writes one seal to a file; returns an error text or an empty one.
using SealWriter
    = std::function<QString(const SealDocument& doc, const FinishingOptions& finishing, const QString& output)>;

// tesmo render --data TABLE -o PATTERN: one file for each row of the table,
// the design's placeholders and the pattern's filled from the row, its
// folder made where missing; each row's progress on standard error. A table
// that cannot be read, or lacks a column that the design or the pattern
// asks for, makes nothing. Returns the exit status: 0 when every row was
// written, 1 when a row failed, 2 when nothing could be made.
int renderTable(const QString& tablePath, const QString& outputPattern, const DesignMaker& makeDesign,
                const SealWriter& write);

} // namespace tesmo
