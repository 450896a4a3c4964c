/*
 * Keeps time and drives the message loop that ticks the timers. Timers are held in one shared list
 * as plain pointers, added by AddTimer and dropped by RemoveTimer, and are not owned here.
 * RunMessageLoop alternates between handling events and ticking the earliest waiting timer:
 * virtual time jumps to its deadline, while real time sleeps in Qt until then. ProcessMessagesNow
 * makes one pass without waiting.
 */
#include "platform/clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/timer.h"
#include "platform/timer_queue.h"

namespace {
bool virtualClock = false;
std::int64_t virtualNow = 0;

std::int64_t RealNow() {
  // The first call fixes the start, so it returns about 0 and later calls count from there.
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start)
      .count();
}

std::vector<Timer*>& Timers() {
  static std::vector<Timer*> timers;
  return timers;
}

// The waiting timer with the earliest deadline; among equal deadlines the one
// made first, so ticks come in the same order on every run.
Timer* NextTimer() {
  Timer* next = nullptr;
  for (Timer* timer : Timers()) {
    if (timer->Waiting() && (next == nullptr || timer->Deadline() < next->Deadline())) {
      next = timer;
    }
  }
  return next;
}

// Sends the posted events and the window system's events that are pending,
// including those that handling them posts.
void ProcessPendingEvents() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  constexpr int kRounds = 3;
  constexpr int kMostRounds = 50;
  for (int round = 0; round < kMostRounds; ++round) {
    QCoreApplication::sendPostedEvents();
    const bool handled = dispatcher != nullptr && dispatcher->processEvents(QEventLoop::AllEvents);
    // An idle queue still gets three rounds, and 50 is the limit, so handlers that keep posting
    // events cannot hold the caller here for good.
    if (!handled && round + 1 >= kRounds) break;
  }
}

// Wakes the real loop's wait at the next timer's deadline.
QTimer& WakeTimer() {
  static QTimer* wake = [] {
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
  }();
  return *wake;
}
}  // namespace

void Clock::UseVirtual() {
  virtualClock = true;
  virtualNow = 0;
}

void Clock::UseReal() { virtualClock = false; }

bool Clock::IsVirtual() { return virtualClock; }

std::int64_t Clock::Now() { return virtualClock ? virtualNow : RealNow(); }

void AddTimer(Timer* timer) { Timers().push_back(timer); }

void RemoveTimer(Timer* timer) { std::erase(Timers(), timer); }

void RunDueTimers() {
  const std::int64_t now = Clock::Now();
  // Collected first because a tick may add or remove timers, which would upset a loop over the
  // shared list.
  std::vector<Timer*> due;
  for (Timer* timer : Timers()) {
    if (timer->Due(now)) due.push_back(timer);
  }
  for (Timer* timer : due) {
    // A handler may have stopped or destroyed a later one.
    if (std::find(Timers().begin(), Timers().end(), timer) != Timers().end() && timer->Due(now)) {
      timer->Tick();
    }
  }
}

void ProcessMessagesNow() {
  ProcessPendingEvents();
  RunDueTimers();
}

void RunMessageLoop(const std::function<bool()>& done, const std::function<void()>& stalled) {
  while (!done()) {
    if (virtualClock) {
      ProcessPendingEvents();
      // Handling the events may have ended the wait; without this check time would jump and one
      // more timer would tick.
      if (done()) break;
      Timer* next = NextTimer();
      if (next == nullptr) {
        stalled();
        break;
      }
      // A deadline already passed must not turn time back: at 120 with a deadline of 100 it stays
      // 120.
      virtualNow = std::max<std::int64_t>(virtualNow, next->Deadline());
      next->Tick();
      continue;
    }
    Timer* next = NextTimer();
    const std::int64_t now = RealNow();
    if (next != nullptr && next->Deadline() <= now) {
      next->Tick();
      ProcessPendingEvents();
      continue;
    }
    if (next != nullptr) {
      // The cap, about 12 days in milliseconds, keeps the value within int; waking early just
      // sends the loop round again.
      WakeTimer().start(static_cast<int>(std::min<std::int64_t>(next->Deadline() - now, 1 << 30)));
    } else {
      WakeTimer().stop();
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}
