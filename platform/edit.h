#pragma once

#include <string>

#include "platform/control.h"
#include "platform/form.h"

enum class TEditCharCase { ecNormal, ecUpperCase };

// A one-line text entry. MaxLength (0 = no limit) bounds what can be typed or
// set; with ecUpperCase typed letters become upper case (Windows-1252 letters,
// accented ones included); a read-only edit shows its text but takes no
// typing. OnChange runs at every change of the text, typed or set; OnClick
// when the left button is pressed and released in the edit. An edit of
// BorderStyle bsNone is flat, without a border.
class Edit : public Control {
 public:
  Edit(Control& parent, std::string name);

  std::string Text() const override;
  void SetText(const std::string& text) override;
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int maxLength);
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase charCase);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  // Shows every character as this one; '\0' shows the text itself.
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char passwordChar);
  void SelectAll();
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);

  NotifyEvent OnChange;

 protected:
  void ApplyColor() override;

 private:
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  int maxLength_ = 0;
  TEditCharCase charCase_ = TEditCharCase::ecNormal;
  bool readOnly_ = false;
  char passwordChar_ = '\0';
};

// A number entry with up and down arrows. MinValue and MaxValue bound the
// value unless both are 0; the arrows step by Increment. OnChange runs at every
// change of the value.
class SpinEdit : public Control {
 public:
  SpinEdit(Control& parent, std::string name);

  int Value() const;
  void SetValue(int value);
  int MinValue() const { return minValue_; }
  void SetMinValue(int minValue);
  int MaxValue() const { return maxValue_; }
  void SetMaxValue(int maxValue);
  int Increment() const { return increment_; }
  void SetIncrement(int increment);
  std::string Text() const override;

  NotifyEvent OnChange;

 protected:
  bool ClicksOnMouseUp() const override { return false; }
  void ApplyColor() override;

 private:
  void ApplyRange();

  int minValue_ = 0;
  int maxValue_ = 0;
  int increment_ = 1;
};
