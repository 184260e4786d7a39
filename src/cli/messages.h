#pragma once

#include "canvas/progress.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace tesmo {

// A message on standard error, after the program's name and the verb (none: "").
void warn(const QString& message, const char* verb);

// The same, for an error: returns the exit status 2.
int fail(const QString& message, const char* verb);

// Parses a verb's arguments. Returns the exit status when the run ends
// here: 2 after saying what is wrong, 0 after printing the help (its first
// line the verb's usage: the toolkit would name the program by its file path).
std::optional<int> parseVerbArguments(QCommandLineParser& parser, const QStringList& arguments,
                                      const char* verb, const QString& usage);

// A long run's progress on standard error, a line each step.
class StandardErrorProgress : public ProgressSink {
public:
    void showProgress(const QString& text) override;
};

} // namespace tesmo
