#pragma once

#include <functional>

namespace tesmo {

// Makes SIGTERM and SIGINT end the application's event loop, so that the
// private temporary directory is removed on the way out; beforeQuit runs
// first (the designer keeps an unsaved design for recovery there). Call
// once, after the application object exists.
void quitOnTerminationSignals(std::function<void()> beforeQuit = {});

} // namespace tesmo
