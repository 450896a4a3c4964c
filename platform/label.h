#pragma once

#include <string>

#include "platform/control.h"

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// A text on the window. With AutoSize (the default) the label takes the size
// of its text; with WordWrap the text wraps within the label's width.
class Label : public Control {
 public:
  Label(Control& parent, std::string name);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  // A label fills its box with its colour, hiding what the form drew below,
  // unless it is transparent.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 protected:
  void ApplyText() override;
  void ApplyFont() override;
  void ApplyColor() override;

 private:
  void FitText();

  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
};
