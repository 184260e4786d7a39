#pragma once

#include <QStringList>

namespace tesmo {

// True when the arguments (without the program name) ask for a command-line
// verb rather than the designer window.
bool isCommandLineVerb(const QStringList& arguments);

// Runs a command-line verb; returns the process exit code. Needs a
// QGuiApplication; draws nothing on screen.
int runCommandLine(const QStringList& arguments);

// The saved design to open in the designer ("tesmo FILE.t80"), or an empty
// text when the arguments name none.
QString designFileArgument(const QStringList& arguments);

} // namespace tesmo
