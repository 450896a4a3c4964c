/*
 * Gives the rules and forms their beep, screen size and wait cursor, with fallbacks when no GUI
 * application exists. The beep count and the fixed screen size are shared by the whole process.
 */
#include "platform/system.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {
int beeps = 0;
int fixedWidth = 0;
int fixedHeight = 0;

// The rules run with no application object at all (the benchmark, the fuzz
// targets, headless tools): then there is no sound, cursor or screen to use.
bool HasGuiApplication() {
  // The cast also gives null for a plain QCoreApplication, which has no screen or cursor.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

bool Audible() {
  return HasGuiApplication() && QGuiApplication::platformName() != QLatin1String("offscreen");
}

const QScreen* PrimaryScreen() {
  return HasGuiApplication() ? QGuiApplication::primaryScreen() : nullptr;
}
}  // namespace

void MessageBeepAsterisk(bool sound) {
  if (!sound) return;
  ++beeps;
  if (Audible()) QApplication::beep();
}

int BeepCount() { return beeps; }

// Each size counts only when above 0, so passing 0 returns that dimension to the real screen.
void UseFixedScreen(int width, int height) {
  fixedWidth = width;
  fixedHeight = height;
}

int ScreenWidth() {
  if (fixedWidth > 0) return fixedWidth;
  const QScreen* screen = PrimaryScreen();
  return screen != nullptr ? screen->geometry().width() : 1024;
}

int ScreenHeight() {
  if (fixedHeight > 0) return fixedHeight;
  const QScreen* screen = PrimaryScreen();
  return screen != nullptr ? screen->geometry().height() : 768;
}

int CaptionHeight() { return 20; }
int SizeableBorderWidth() { return 4; }
int FixedBorderWidth() { return 3; }

// shown_ remembers whether a cursor was pushed, so the destructor pops only its own; Qt stacks
// override cursors, so these objects can nest.
HourglassCursor::HourglassCursor() : shown_(HasGuiApplication()) {
  if (shown_) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

HourglassCursor::~HourglassCursor() {
  if (shown_) QApplication::restoreOverrideCursor();
}
