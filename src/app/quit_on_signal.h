#pragma once

namespace tesmo {

// Makes SIGTERM and SIGINT end the application's event loop as closing the
// main window does, so that the private temporary directory is removed on
// the way out. Call once, after the application object exists.
void quitOnTerminationSignals();

} // namespace tesmo
