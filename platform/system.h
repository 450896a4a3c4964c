#pragma once

// Sound, cursor and screen of the machine. With no application object (a
// headless run) the beep is only counted, the cursor stays as it is and the
// screen is the fixed one, or 1024 x 768.

// The information beep (the asterisk sound), only when `sound` is true (the
// game's sound option); silent under the offscreen platform, but counted.
void MessageBeepAsterisk(bool sound = true);
// How many beeps have sounded since the program started (tests check the
// sound option with it).
int BeepCount();

// The primary screen in pixels (1024 x 768 in tests and without a screen).
int ScreenWidth();
int ScreenHeight();
// Makes the screen metrics fixed, whatever the machine's screen (tests).
void UseFixedScreen(int width, int height);
// The fixed window metrics forms are laid out with: the caption bar's height
// and the border widths of a sizeable and of a fixed frame.
int CaptionHeight();
int SizeableBorderWidth();
int FixedBorderWidth();

// The hourglass cursor while an object of this class lives.
class HourglassCursor {
 public:
  HourglassCursor();
  ~HourglassCursor();
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;

 private:
  bool shown_;
};
