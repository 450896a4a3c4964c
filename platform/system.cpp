#include "platform/system.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {
int beeps = 0;
int fixedWidth = 0;
int fixedHeight = 0;
}  // namespace

void MessageBeepAsterisk(bool sound) {
  if (!sound) return;
  ++beeps;
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) QApplication::beep();
}

int BeepCount() { return beeps; }

void UseFixedScreen(int width, int height) {
  fixedWidth = width;
  fixedHeight = height;
}

int ScreenWidth() {
  if (fixedWidth > 0) return fixedWidth;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().width() : 1024;
}

int ScreenHeight() {
  if (fixedHeight > 0) return fixedHeight;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().height() : 768;
}

int CaptionHeight() { return 20; }
int SizeableBorderWidth() { return 4; }
int FixedBorderWidth() { return 3; }

HourglassCursor::HourglassCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

HourglassCursor::~HourglassCursor() { QApplication::restoreOverrideCursor(); }
