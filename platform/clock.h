#pragma once

#include <cstdint>
#include <functional>

// The clock of the timers and the message loop.
//
// The real clock follows the machine. Under the virtual clock (tests,
// benchmarks) time stands still while anything is pending and jumps to the
// next timer's deadline whenever nothing else is, so timed windows run as fast
// as the processor allows, with the same ticks in the same order.
class Clock {
 public:
  static void UseVirtual();
  static void UseReal();
  static bool IsVirtual();
  // Milliseconds since the program started (or since the virtual clock was
  // chosen).
  static std::int64_t Now();
};

// The message loop. Runs events and due timers until `done` answers true.
// Under the virtual clock, when nothing is pending and no timer waits,
// `stalled` runs (it must make `done` true) and the loop ends.
void RunMessageLoop(const std::function<bool()>& done, const std::function<void()>& stalled);
