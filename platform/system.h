#pragma once

// Sound and screen of the machine.

// The information beep (the asterisk sound); silent under the offscreen
// platform's tests.
void MessageBeepAsterisk();
// The primary screen in pixels (1024 x 768 in tests).
int ScreenWidth();
int ScreenHeight();
// The hourglass cursor while an object of this class lives.
class HourglassCursor {
 public:
  HourglassCursor();
  ~HourglassCursor();
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;
};
