/*
 * Wraps a checkable QPushButton whose look follows down_. A click first undoes Qt's own toggle,
 * then goes through Click; DoClick flips the state before it fires OnClick, so the handler reads
 * the new value.
 */
#include "platform/speed_button.h"

#include <QPushButton>

#include "platform/qt_support.h"

SpeedButton::SpeedButton(Control& parent, std::string name)
    : Control(&parent, std::move(name), new QPushButton) {
  auto* button = static_cast<QPushButton*>(Widget());
  button->setCheckable(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  // The button shows Down; every change goes through SetDown.
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    // Qt has already toggled the check when clicked arrives.
    static_cast<QPushButton*>(Widget())->setChecked(down_);
    Click();
  });
  SetBounds(0, 0, 25, 25);
  Initialize();
}

void SpeedButton::SetDown(bool down) {
  down_ = down;
  static_cast<QPushButton*>(Widget())->setChecked(down);
}

void SpeedButton::DoClick() {
  SetDown(!down_);
  Fire(OnClick);
}

void SpeedButton::ApplyText() { static_cast<QPushButton*>(Widget())->setText(ToQString(Text())); }
