#include "quit_on_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <utility>
#include <sys/socket.h>
#include <unistd.h>

namespace tesmo {

namespace {

// The handler may only write to a descriptor; the event loop reads the
// other end and quits in its own time.
int signalSockets[2] = {-1, -1};
bool terminating = false;

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

std::function<void()>& exitKeeper()
{
    static std::function<void()> keep;
    return keep;
}

void runExitKeeper()
{
    if (const std::function<void()> keep = std::exchange(exitKeeper(), {}))
        keep();
}

} // namespace

void quitOnTerminationSignals(std::function<void()> beforeQuit)
{
    terminating = false; // called again (by tests), it starts anew
    if (signalSockets[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0)
        return;
    auto* notifier
        = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [beforeQuit = std::move(beforeQuit)] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalSockets[1], &byte, 1);
        terminating = true;
        if (beforeQuit)
            beforeQuit();
        // exit, not quit: quit would first ask each window to close, and a
        // window with unsaved changes would ask the user, who may be gone.
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

void keepOnExit(std::function<void()> keep)
{
    std::function<void()>& keeper = exitKeeper(); // made first, so it outlives the handler below
    [[maybe_unused]] static const bool registered = std::atexit(runExitKeeper) == 0;
    keeper = std::move(keep);
}

bool terminationRequested()
{
    return terminating;
}

} // namespace tesmo
