#pragma once

#include <string>

#include "platform/control.h"
#include "platform/label.h"

// The rows in which a window shows a caption and, beside it, a value (a
// label, an edit, a combo box, a gauge), one layout for all of a block:
//
//   constexpr CaptionRowLayout kRows{
//       .left = 8, .valueLeft = 130, .right = 340, .height = 17, .boldValues = true};
//   kRows.Place(28, labelSeasonGoals, "Golos esta época"_cp, textSeasonGoals);
struct CaptionRowLayout {
  int left = 0;       // where the captions begin
  int valueLeft = 0;  // where the values begin
  int right = 0;      // where the values end
  int height = 0;     // of a row
  int gap = 0;        // between the end of a caption and its value
  // How a value label shows its text.
  bool boldValues = false;
  TAlignment valueAlignment = TAlignment::taLeftJustify;

  // Lays out the row at `top`. A value label keeps the width of its column
  // (no AutoSize), so the texts it is given later stay aligned.
  void Place(int top, Label& caption, Control& value) const;
  // The same, captioned `text`.
  void Place(int top, Label& caption, const std::string& text, Control& value) const;
};
