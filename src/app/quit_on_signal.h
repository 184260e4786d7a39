#pragma once

#include <functional>

namespace tesmo {

// Makes SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal)
// end the application's event loop, so that the
// private temporary directory is removed on the way out; beforeQuit runs
// first (the designer keeps an unsaved design for recovery there). Call
// once, after the application object exists.
void quitOnTerminationSignals(std::function<void()> beforeQuit = {});

// Whether such a signal came: the event loops it ended (a question's among
// them) must not be taken for the user's answer.
bool terminationRequested();

// Runs `keep` should the program be ended by exit() while it is set, as the
// toolkit ends it when the connection to its display breaks. An empty one
// clears it: set it only while what it keeps exists.
void keepOnExit(std::function<void()> keep);

} // namespace tesmo
