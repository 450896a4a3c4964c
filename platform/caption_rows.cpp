/*
 * Turns the shared column positions into bounds for one caption and its value.
 */
#include "platform/caption_rows.h"

void CaptionRowLayout::Place(int top, Label& caption, Control& value) const {
  // With left 8, valueLeft 130, right 340 and no gap, the caption is 122 wide and the value 210.
  caption.SetBounds(left, top, valueLeft - gap - left, height);
  if (auto* label = dynamic_cast<Label*>(&value)) {
    label->SetAutoSize(false);
    label->SetAlignment(valueAlignment);
    if (boldValues) label->Font().SetBold(true);
  }
  value.SetBounds(valueLeft, top, right - valueLeft, height);
}

void CaptionRowLayout::Place(int top, Label& caption, const std::string& text,
                             Control& value) const {
  caption.SetCaption(text);
  Place(top, caption, value);
}
