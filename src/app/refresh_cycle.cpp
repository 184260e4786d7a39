#include "refresh_cycle.h"

namespace tesmo {

namespace {

// Switching on a timer that already runs leaves its interval running.
void switchOn(QTimer& timer)
{
    if (!timer.isActive())
        timer.start();
}

} // namespace

RefreshCycle::RefreshCycle(QObject* parent)
    : QObject(parent)
{
    // Precise timers: the coarse kind may fire up to 5 % early, and the
    // preview is promised 850 ms after the first change.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer2.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(600);
    Timer2.setInterval(250);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer2.setObjectName(QStringLiteral("Timer2"));
    connect(&Timer1, &QTimer::timeout, this, &RefreshCycle::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &RefreshCycle::Timer2Timer);
}

void RefreshCycle::showr()
{
    switchOn(Timer1);
    Timer2.stop();
}

void RefreshCycle::Timer1Timer()
{
    Timer1.stop();
    switchOn(Timer2);
}

void RefreshCycle::Timer2Timer()
{
    Timer2.stop();
    emit renderDue();
}

} // namespace tesmo
