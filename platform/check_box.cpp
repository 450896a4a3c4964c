/*
 * Keeps the checked state in checked_ and makes the Qt widget follow it. A click first undoes Qt's
 * own change and then goes through Click, so user and program changes both end in SetChecked,
 * which runs OnClick only when the state changes.
 */
#include "platform/check_box.h"

#include <QCheckBox>
#include <QRadioButton>

#include "platform/qt_support.h"

CheckBox::CheckBox(Control& parent, std::string name)
    : Control(&parent, std::move(name), new QCheckBox) {
  // The box shows Checked; every change goes through SetChecked.
  auto* box = static_cast<QCheckBox*>(Widget());
  QObject::connect(box, &QCheckBox::clicked, box, [this] {
    // Qt has already switched the box when it emits clicked. Putting it back lets DoClick make the
    // change from checked_.
    static_cast<QCheckBox*>(Widget())->setChecked(checked_);
    Click();
  });
  SetBounds(0, 0, 97, 17);
  Initialize();
}

void CheckBox::SetChecked(bool checked) {
  static_cast<QCheckBox*>(Widget())->setChecked(checked);
  if (checked_ == checked) return;
  checked_ = checked;
  Fire(OnClick);
}

void CheckBox::DoClick() { SetChecked(!checked_); }

void CheckBox::ApplyText() { static_cast<QCheckBox*>(Widget())->setText(ToQString(Text())); }

RadioButton::RadioButton(Control& parent, std::string name)
    : Control(&parent, std::move(name), new QRadioButton) {
  auto* radio = static_cast<QRadioButton*>(Widget());
  // Exclusion is done here, over the siblings, so that every change of
  // Checked is seen.
  radio->setAutoExclusive(false);
  QObject::connect(radio, &QRadioButton::clicked, radio, [this] {
    static_cast<QRadioButton*>(Widget())->setChecked(checked_);
    Click();
  });
  SetBounds(0, 0, 113, 17);
  Initialize();
}

void RadioButton::SetChecked(bool checked) {
  static_cast<QRadioButton*>(Widget())->setChecked(checked);
  if (checked_ == checked) return;
  checked_ = checked;
  // Switching off runs no OnClick, and it ends the recursion from the sibling loop below.
  if (!checked) return;
  if (Parent() != nullptr) {
    for (Control* sibling : Parent()->Children()) {
      auto* other = dynamic_cast<RadioButton*>(sibling);
      if (other != nullptr && other != this) other->SetChecked(false);
    }
  }
  // Runs after the siblings are off, so a handler finds one button checked in the group.
  Fire(OnClick);
}

// Clicking a button that is already checked changes nothing and runs no OnClick.
void RadioButton::DoClick() { SetChecked(true); }

void RadioButton::ApplyText() { static_cast<QRadioButton*>(Widget())->setText(ToQString(Text())); }
