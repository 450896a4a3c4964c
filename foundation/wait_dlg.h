#pragma once

#include <cstdint>
#include <memory>

#include "platform/form.h"
#include "platform/timer.h"

// The invisible window of a short pause: while it waits, the message loop
// keeps painting windows and serving timers.
class TwaitDlg : public Form {
 public:
  TwaitDlg();

  // Waits `tenths` tenths of a second (at most 65.535 s); returns at once for
  // 0 or less.
  void Run(std::int32_t tenths);
  void Timer1Timer();

  Timer Timer1;
};

extern std::unique_ptr<TwaitDlg> waitDlg;

// Runs waitDlg; nothing happens when the window does not exist.
void Pause(std::int32_t tenths);
