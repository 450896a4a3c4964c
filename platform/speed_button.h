#pragma once

#include <string>

#include "platform/control.h"

// A button that stays down: a click toggles Down and then runs OnClick;
// setting Down in code runs no event. It takes no focus, as the old speed
// buttons did, and is neither a default nor a cancel button. Its face, like a
// push button's, is the system's, and so is its caption's colour.
class SpeedButton : public Control {
 public:
  SpeedButton(Control& parent, std::string name);

  bool Down() const { return down_; }
  void SetDown(bool down);

 protected:
  void DoClick() override;
  bool ClicksOnMouseUp() const override { return false; }
  void ApplyText() override;
  void ApplyColor() override {}
  TColor TextColor() const override { return clBtnText; }
  TColor FaceColor() const override { return clBtnFace; }

 private:
  bool down_ = false;
};
