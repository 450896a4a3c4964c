/*
 * Keeps a timer's deadline against the shared clock and runs its handler, registering the timer
 * with the queue for exactly its lifetime.
 */
#include "platform/timer.h"

#include "platform/clock.h"
#include "platform/timer_queue.h"

Timer::Timer() : alive_(std::make_shared<bool>(true)) {
  Restart();
  AddTimer(this);
}

Timer::~Timer() {
  *alive_ = false;
  RemoveTimer(this);
}

void Timer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  Restart();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Restart();
}

void Timer::Restart() { deadline_ = Clock::Now() + interval_; }

bool Timer::Waiting() const { return enabled_ && interval_ > 0 && OnTimer && !running_; }

bool Timer::Due(long long now) const { return Waiting() && deadline_ <= now; }

void Timer::Tick() {
  // This copy outlives the timer: if the handler destroys it, the flag reads false and running_ is
  // left untouched.
  const std::shared_ptr<bool> alive = alive_;
  running_ = true;
  Restart();
  Fire(OnTimer);
  if (*alive) running_ = false;
}
