/*
 * Checks that timers run on a virtual clock, which jumps from one deadline to the next instead of
 * waiting. The clock advances while ShowModal runs, so each test sets up its timers, records the
 * clock in their handlers, and lets one handler end the loop through the modal result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/timer.h"

TEST(VirtualClock, TenThousandTicksRunFastAndInOrder) {
  Form form("journeyDlg");
  Timer timer;
  timer.SetInterval(100);
  std::vector<std::int64_t> times;
  timer.OnTimer = [&] {
    times.push_back(Clock::Now());
    if (times.size() == 10000) form.SetModalResult(mrOk);
  };
  const auto start = std::chrono::steady_clock::now();
  // Virtual time stands still until the loop runs, so this is also the moment the timer was
  // started.
  const std::int64_t virtualStart = Clock::Now();
  EXPECT_EQ(form.ShowModal(), mrOk);
  const auto elapsed = std::chrono::steady_clock::now() - start;

  // The ticks span 10000 x 100 = 1000000 units of virtual time, yet may take no more than a second
  // of real time.
  EXPECT_LT(elapsed, std::chrono::milliseconds(1000));
  ASSERT_EQ(times.size(), 10000u);
  for (std::size_t i = 0; i < times.size(); ++i) {
    ASSERT_EQ(times[i], virtualStart + 100 * static_cast<std::int64_t>(i + 1)) << "tick " << i;
  }
}

TEST(VirtualClock, TimersInterleaveByDeadlineThenByAge) {
  Form form("journeyDlg");
  Timer fast;
  Timer slow;
  fast.SetInterval(100);
  slow.SetInterval(150);
  std::vector<std::string> log;
  const std::int64_t start = Clock::Now();
  const auto note = [&](const char* who) {
    log.push_back(who + std::to_string(Clock::Now() - start));
    // At 300 and 600 both timers are due and the older goes first. Only the slow one may close the
    // form, so that "s600" is still logged after "f600".
    if (Clock::Now() - start >= 600 && log.back()[0] == 's') form.SetModalResult(mrOk);
  };
  fast.OnTimer = [&] { note("f"); };
  slow.OnTimer = [&] { note("s"); };
  form.ShowModal();
  EXPECT_EQ(log, (std::vector<std::string>{"f100", "s150", "f200", "f300", "s300", "f400", "s450",
                                           "f500", "f600", "s600"}));
}

TEST(Timer, IntervalChangesAndSwitchingInsideItsOwnTick) {
  Form form("waitDlg");
  Timer timer;
  timer.SetInterval(100);
  std::vector<std::int64_t> times;
  const std::int64_t start = Clock::Now();
  timer.OnTimer = [&] {
    times.push_back(Clock::Now() - start);
    // The first tick at 100 sets 300, which gives 400 and 700. Switching off and on at 700 starts
    // a full interval again, so the fourth comes at 1000.
    switch (times.size()) {
      case 1:
        timer.SetInterval(300);  // restarts the count from now
        break;
      case 3:
        timer.SetEnabled(false);
        timer.SetEnabled(true);  // restarts as well
        break;
      case 4:
        timer.SetEnabled(false);  // must stay off although the tick is still running
        break;
    }
  };
  Timer closer;
  // Late enough to catch a timer that failed to stop at 1000: its next tick would come at 1300.
  closer.SetInterval(1500);
  closer.OnTimer = [&] { form.SetModalResult(mrOk); };
  form.ShowModal();
  EXPECT_EQ(times, (std::vector<std::int64_t>{100, 400, 700, 1000}));
  EXPECT_FALSE(timer.Enabled());
}
