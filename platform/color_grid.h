#pragma once

#include <string>

#include "platform/colors.h"
#include "platform/control.h"
#include "platform/event.h"

// The 16 standard Windows colours in a 4 x 4 grid, black first and white last.
// The left mouse button picks the foreground colour (its cell marked "T"), the
// right button the background colour (marked "F"); OnChange runs when the
// person's pick changes either. Setting an index in code runs no event.
class ColorGrid : public Control {
 public:
  static constexpr int kColorCount = 16;
  // The colour of a cell, 0 to 15.
  static TColor GridColor(int index);

  ColorGrid(Control& parent, std::string name);

  int ForegroundIndex() const { return foregroundIndex_; }
  // An index outside 0..15 is ignored.
  void SetForegroundIndex(int index);
  int BackgroundIndex() const { return backgroundIndex_; }
  void SetBackgroundIndex(int index);
  TColor ForegroundColor() const { return GridColor(foregroundIndex_); }
  TColor BackgroundColor() const { return GridColor(backgroundIndex_); }

  // The cell at a point of the control, or -1.
  int CellAt(int x, int y) const;
  TRect CellRect(int index) const;
  // A mouse button pressed at (x, y): what the person's pick does.
  void HandleMouseDown(MouseButton button, int x, int y);

  NotifyEvent OnChange;

 private:
  friend class ColorGridWidget;
  int foregroundIndex_ = 0;
  int backgroundIndex_ = kColorCount - 1;
};
