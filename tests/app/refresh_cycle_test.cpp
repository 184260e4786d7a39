#include "app/refresh_cycle.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tesmo;

// The cycle is driven by calling the timers' handlers directly: the timers'
// state shows the stage without waiting in real time.
TEST(RefreshCycle, ABurstOfChangesGivesOneRender)
{
    RefreshCycle cycle;
    QSignalSpy renders(&cycle, &RefreshCycle::renderDue);
    cycle.showr();
    const int firstTimer = cycle.timer1().timerId();
    cycle.showr();
    cycle.showr();
    // Changes in the 600 ms stage do not restart it.
    EXPECT_EQ(cycle.timer1().timerId(), firstTimer);
    EXPECT_TRUE(cycle.timer1().isActive());
    EXPECT_FALSE(cycle.timer2().isActive());

    cycle.Timer1Timer();
    EXPECT_FALSE(cycle.timer1().isActive());
    EXPECT_TRUE(cycle.timer2().isActive());
    EXPECT_EQ(renders.count(), 0);

    cycle.Timer2Timer();
    EXPECT_FALSE(cycle.timer2().isActive());
    EXPECT_EQ(renders.count(), 1);
}

TEST(RefreshCycle, AChangeInTheShortStageStartsTheWholeCycleAgain)
{
    RefreshCycle cycle;
    QSignalSpy renders(&cycle, &RefreshCycle::renderDue);
    cycle.showr();
    cycle.Timer1Timer();
    cycle.showr(); // inside the 250 ms stage
    EXPECT_TRUE(cycle.timer1().isActive());
    EXPECT_FALSE(cycle.timer2().isActive());
    EXPECT_EQ(renders.count(), 0);
    cycle.Timer1Timer();
    cycle.Timer2Timer();
    EXPECT_EQ(renders.count(), 1);
}

TEST(RefreshCycle, IntervalsAre600And250Milliseconds)
{
    RefreshCycle cycle;
    EXPECT_EQ(cycle.timer1().interval(), 600);
    EXPECT_EQ(cycle.timer2().interval(), 250);
    // Coarse timers may fire up to 5 % early: the render would come before 850 ms.
    EXPECT_EQ(cycle.timer1().timerType(), Qt::PreciseTimer);
    EXPECT_EQ(cycle.timer2().timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(cycle.timer1().isActive());
}

TEST(RefreshCycle, RendersOnceInRealTime)
{
    RefreshCycle cycle;
    QSignalSpy renders(&cycle, &RefreshCycle::renderDue);
    cycle.showr();
    cycle.showr();
    EXPECT_TRUE(renders.wait(3000));
    EXPECT_EQ(renders.count(), 1);
}
