#pragma once

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/bitmap.h"
#include "platform/colors.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/geometry.h"

// The least contrast of a caption a person reads at a glance.
constexpr int kLegibleContrast = 100;

// How a person sees a caption in `rect` of a window's picture: how far in
// luminance (0..255) the pixel that differs most lies from the colour most of
// the rect has, its face. Plain text on its face measures well above
// kLegibleContrast; text nearly the colour of its face, a few points.
inline int Contrast(const TBitmap& shot, const TRect& rect) {
  const auto luminance = [](TColor color) {
    return (299 * RedOf(color) + 587 * GreenOf(color) + 114 * BlueOf(color)) / 1000;
  };
  std::map<TColor, int> counts;
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (int x = rect.Left; x < rect.Right; ++x) ++counts[shot.Pixel(x, y)];
  if (counts.empty()) return 0;
  const TColor face =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  int most = 0;
  for (const auto& [color, count] : counts)
    most = std::max(most, std::abs(luminance(color) - luminance(face)));
  return most;
}

// The control's rectangle in its form's client area.
inline TRect FormRect(const Control& control) {
  TRect rect = control.BoundsRect();
  for (const Control* parent = control.Parent(); parent != nullptr && parent->Parent() != nullptr;
       parent = parent->Parent()) {
    rect = Rect(rect.Left + parent->Left(), rect.Top + parent->Top(), rect.Right + parent->Left(),
                rect.Bottom + parent->Top());
  }
  return rect;
}

// The contrast of a button's caption as the window shows it now: the right
// half of the face inside its frame, where neither the frame nor a glyph left
// of the caption lies.
inline int ButtonCaptionContrast(Form& form, const Control& button) {
  const TRect rect = FormRect(button);
  constexpr int kFrame = 4;
  return Contrast(form.Snapshot(), Rect(rect.Left + rect.Width() / 2, rect.Top + kFrame,
                                        rect.Right - kFrame, rect.Bottom - kFrame));
}
