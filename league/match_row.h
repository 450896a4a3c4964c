#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/colors.h"
#include "platform/geometry.h"

// A row of the match-day window as drawing steps in window pixels, which the
// window replays on its canvas in order, all in the row's font size.
struct RowFill {
  TRect Rect;
  TColor Color = clGreen;
  bool operator==(const RowFill&) const = default;
};

// A pen line of width 1 that leaves out its last pixel.
struct RowLine {
  TPoint From;
  TPoint To;
  TColor Color = clBlack;
  bool operator==(const RowLine&) const = default;
};

// Text drawn on its background colour with its top-left corner at `At`, or,
// right-aligned, ending at At.X.
struct RowText {
  RowText(TPoint at, std::string text, TColor color = clYellow, TColor background = clGreen,
          bool bold = false)
      : At(at), Text(std::move(text)), Color(color), Background(background), Bold(bold) {}

  TPoint At;
  std::string Text;
  TColor Color;
  TColor Background;
  bool Bold;
  bool RightAligned = false;
  std::optional<TRect> Clip;  // drawing stays inside it
  bool operator==(const RowText&) const = default;
};

using RowStep = std::variant<RowFill, RowLine, RowText>;

struct RowPicture {
  int FontSize = 0;
  std::vector<RowStep> Steps;
};
