#pragma once

#include <QString>

class QCommandLineParser;

namespace tesmo {

// A message on standard error, after the program's name and the verb (none: "").
void warn(const QString& message, const char* verb);

// The same, for an error: returns the exit status 2.
int fail(const QString& message, const char* verb);

// A verb's help on standard output, its first line the verb's usage (the
// toolkit would name the program by its file path).
void printVerbHelp(const QCommandLineParser& parser, const QString& usage);

} // namespace tesmo
