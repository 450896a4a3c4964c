#pragma once

#include <string>

#include "platform/control.h"

// A check box. A click toggles it; any change of Checked, clicked or set, runs
// OnClick, as in the old class library.
class CheckBox : public Control {
 public:
  CheckBox(Control& parent, std::string name);

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 protected:
  void DoClick() override;
  bool ClicksOnMouseUp() const override { return false; }
  void ApplyText() override;

 private:
  bool checked_ = false;
};

// A radio button. The radio buttons of one parent exclude each other; a click
// checks it, and becoming checked, clicked or set, runs OnClick.
class RadioButton : public Control {
 public:
  RadioButton(Control& parent, std::string name);

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 protected:
  void DoClick() override;
  bool ClicksOnMouseUp() const override { return false; }
  void ApplyText() override;

 private:
  bool checked_ = false;
};
