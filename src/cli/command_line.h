#pragma once

#include <QStringList>

#include <optional>

namespace tesmo {

// True when the arguments (without the program name) ask for a command-line
// verb rather than the designer window.
bool isCommandLineVerb(const QStringList& arguments);

// Runs a command-line verb; returns the process exit code. Needs a
// QGuiApplication; draws nothing on screen.
int runCommandLine(const QStringList& arguments);

// Answers what needs neither the designer nor a display: the help, the
// version, a first argument that is no verb, and the designer asked for
// where there is no display to show it (`hasDisplay`). Returns the exit code,
// or nothing when the designer is to start.
std::optional<int> answerWithoutDesigner(const QStringList& arguments, bool hasDisplay);

// The saved design to open in the designer ("tesmo FILE.t80"), or an empty
// text when the arguments name none.
QString designFileArgument(const QStringList& arguments);

} // namespace tesmo
