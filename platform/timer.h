#pragma once

#include <memory>

#include "platform/event.h"

// A timer as the old class library had it: enabled with an interval of
// 1000 ms when made; OnTimer runs once per interval through the message loop,
// also inside nested modal loops, by the clock of platform/clock.h.
//
// Changing the interval restarts the count; the timer can be disabled and
// enabled from inside its own handler; and it is never re-entered: while its
// handler runs (say, in a modal window it opened), its ticks wait, and one
// tick follows once the handler returns when the interval has passed by then.
// A timer without a handler does not tick.
class Timer {
 public:
  Timer();
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  NotifyEvent OnTimer;

  // For the clock.
  bool Due(long long now) const;
  long long Deadline() const { return deadline_; }
  bool Waiting() const;
  void Tick();

 private:
  void Restart();

  int interval_ = 1000;
  bool enabled_ = true;
  bool running_ = false;
  long long deadline_ = 0;
  // Lets a tick notice that its handler destroyed the timer.
  std::shared_ptr<bool> alive_;
};
