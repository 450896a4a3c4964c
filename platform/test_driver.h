#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/event.h"
#include "platform/form.h"
#include "platform/geometry.h"
#include "platform/keys.h"

class MenuItem;

// Drives the windows in tests as a person would.
//
// A modal handler runs each time a form goes modal (after OnShow and
// OnActivate, inside its loop); it can set controls and click buttons. Under
// test conditions (PrepareTestEnvironment) a modal form that can no longer
// close (nothing pending, no timer waiting) or that stays open longer than the
// time limit of the virtual clock is reported as a failure and closed with
// mrCancel, so a test never hangs.
class TestDriver {
 public:
  using ModalHandler = std::function<void(Form& form)>;
  // Answers the handler it replaces.
  static ModalHandler SetModalHandler(ModalHandler handler);
  static void RunModalHandler(Form& form);

  // Where failures go (the test framework's failure); by default they end the
  // program with a message.
  static void SetFailureReporter(std::function<void(const std::string& message)> reporter);
  static void ReportFailure(const std::string& message);

  // True under test conditions: unanswered modal forms fail.
  static bool Strict();
  static void SetStrict(bool strict);
  // The longest a modal loop may run in virtual milliseconds (1 hour by default).
  static long long ModalTimeLimit();
  static void SetModalTimeLimit(long long milliseconds);

  // A key pressed on the control that has the focus in `form` (the form itself
  // when none has).
  static void PressKey(Form& form, Word key, TShiftState shift = 0);
  // Text typed into the focused control of `form`, one key press per
  // character (Windows-1252), as the keyboard gives it.
  static void TypeText(Form& form, std::string_view text);
  // The window manager's close request: the close box or Alt+F4.
  static void RequestClose(Form& form);
  // A mouse button (the left one unless named) pressed and released at
  // (x, y) of the control, the focus moving as a click moves it.
  static void ClickMouse(Control& control, int x, int y, MouseButton button = MouseButton::mbLeft);
  // The mouse moved, no button pressed, to (x, y) of `form`'s client area.
  static void MoveMouse(Form& form, int x, int y);

  // The drop-down of a menu of the bar as a person sees it when it opens
  // (empty for an entry without items), and where one of its items lies in
  // that picture.
  static TBitmap SnapshotMenu(const MenuItem& menu);
  static TRect MenuItemRect(const MenuItem& item);
};

// Installs a modal handler for a scope and restores the previous one after.
class ScopedModalHandler {
 public:
  explicit ScopedModalHandler(TestDriver::ModalHandler handler);
  ~ScopedModalHandler();
  ScopedModalHandler(const ScopedModalHandler&) = delete;
  ScopedModalHandler& operator=(const ScopedModalHandler&) = delete;

 private:
  TestDriver::ModalHandler previous_;
};

// Saves a window test's screenshot as <name>.png in the folder that
// TORVALO_SCREENSHOTS names; does nothing when it is unset. Answers the path
// written, or an empty text.
std::string SaveTestScreenshot(Form& form, const std::string& name);
