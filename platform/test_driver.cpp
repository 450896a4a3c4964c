/*
 * Drives forms as a person would, by sending Qt key, mouse and close events straight to their
 * widgets; sendEvent returns after the event is handled, so a test can check the result at once.
 * It also holds the process-wide test settings: the modal handler, the failure reporter,
 * strictness and the modal time limit. An exception from the modal handler ends up in
 * ReportFailure. Screenshots and menu pictures complete the tools.
 */
#include "platform/test_driver.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "platform/main_menu.h"
#include "platform/qt_support.h"

namespace {
// Built on first use, so it is ready even for a caller that runs during static initialization.
TestDriver::ModalHandler& Handler() {
  static TestDriver::ModalHandler handler;
  return handler;
}

std::function<void(const std::string&)>& Reporter() {
  static std::function<void(const std::string&)> reporter;
  return reporter;
}

bool strict = false;
// In milliseconds: 3,600,000, one hour.
long long modalTimeLimit = 60LL * 60 * 1000;

QWidget* KeyTarget(Form& form) {
  // The form's own focus widget, which Qt remembers even while the window is not active, so keys
  // arrive without the window being in front.
  QWidget* focus = form.Widget()->focusWidget();
  return focus != nullptr ? focus : form.Widget();
}

Qt::KeyboardModifiers ModifiersOf(TShiftState shift) {
  Qt::KeyboardModifiers modifiers;
  if (shift & ssShift) modifiers |= Qt::ShiftModifier;
  if (shift & ssCtrl) modifiers |= Qt::ControlModifier;
  if (shift & ssAlt) modifiers |= Qt::AltModifier;
  return modifiers;
}

void SendKey(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
  QCoreApplication::sendEvent(target, &release);
}
}  // namespace

TestDriver::ModalHandler TestDriver::SetModalHandler(ModalHandler handler) {
  // The old handler is moved out and returned, so the caller can put it back later, as
  // ScopedModalHandler does.
  ModalHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

void TestDriver::RunModalHandler(Form& form) {
  if (!Handler()) return;
  // A copy: the handler may replace itself.
  const ModalHandler handler = Handler();
  try {
    handler(form);
  } catch (const std::exception& error) {
    // Reported here, so that a std::exception does not unwind through the code that is showing the
    // form.
    ReportFailure("The modal handler for " + form.Name() + " threw: " + error.what());
  }
}

void TestDriver::SetFailureReporter(std::function<void(const std::string&)> reporter) {
  Reporter() = std::move(reporter);
}

void TestDriver::ReportFailure(const std::string& message) {
  if (Reporter()) {
    Reporter()(message);
    return;
  }
  // With no reporter installed, a failure ends the process, so it cannot pass unnoticed.
  std::fprintf(stderr, "%s\n", message.c_str());
  std::abort();
}

bool TestDriver::Strict() { return strict; }
void TestDriver::SetStrict(bool isStrict) { strict = isStrict; }
long long TestDriver::ModalTimeLimit() { return modalTimeLimit; }
void TestDriver::SetModalTimeLimit(long long milliseconds) { modalTimeLimit = milliseconds; }

void TestDriver::PressKey(Form& form, Word key, TShiftState shift) {
  // Return, Escape and Space carry the character a keyboard would send with them; other keys go
  // with empty text, so text input belongs in TypeText.
  QString text;
  if (key == VK_RETURN) text = QStringLiteral("\r");
  if (key == VK_ESCAPE) text = QString(QChar(0x1B));
  if (key == VK_SPACE) text = QStringLiteral(" ");
  SendKey(KeyTarget(form), QtKeyFromVirtualKey(key), ModifiersOf(shift), text);
}

void TestDriver::TypeText(Form& form, std::string_view text) {
  for (char c : text) {
    const QString typed = ToQString(std::string_view(&c, 1));
    // Qt's codes for letters and digits equal their ASCII capitals: 'a' is sent as key 0x41 with
    // the text "a". A character such as '.' goes as Key_unknown and counts by its text alone.
    // Shift is not reported, even for capitals.
    const char16_t upper = typed.toUpper().at(0).unicode();
    const int qtKey = (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9')
                          ? upper
                          : static_cast<int>(Qt::Key_unknown);
    // The target is looked up again for each character, so typing follows a focus that moves
    // midway.
    SendKey(KeyTarget(form), qtKey, Qt::NoModifier, typed);
  }
}

// Sends just the event. QWidget::close, which would also hide the window once the event is
// accepted, is not called, so the outcome rests with the form's close handling.
void TestDriver::RequestClose(Form& form) {
  QCloseEvent close;
  QCoreApplication::sendEvent(form.Widget(), &close);
}

void TestDriver::ClickMouse(Control& control, int x, int y, MouseButton button) {
  QWidget* widget = control.Widget();
  // x and y are relative to the control, but the event goes to the innermost child there, in that
  // child's coordinates: for a direct child at (10, 5), a click at (12, 9) arrives as (2, 4).
  QWidget* target = widget->childAt(x, y);
  if (target == nullptr) target = widget;
  const QPointF local = target->mapFrom(widget, QPointF(x, y));
  const QPointF global = widget->mapToGlobal(QPointF(x, y));
  // As with a real click, the nearest widget that takes the focus by a click
  // takes it before the press arrives.
  for (QWidget* taker = target; taker != nullptr;
       taker = taker->isWindow() ? nullptr : taker->parentWidget()) {
    if (taker->isEnabled() && (taker->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
      taker->setFocus(Qt::MouseFocusReason);
      break;
    }
  }
  // Whatever is neither right nor middle counts as left.
  const Qt::MouseButton pressed = button == MouseButton::mbRight    ? Qt::RightButton
                                  : button == MouseButton::mbMiddle ? Qt::MiddleButton
                                                                    : Qt::LeftButton;
  QMouseEvent press(QEvent::MouseButtonPress, local, global, pressed, pressed, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  // Qt's buttons argument is the state after the event, so the button is still listed in the press
  // but no longer in the release.
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, pressed, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

void TestDriver::MoveMouse(Form& form, int x, int y) {
  const QPointF at(x, y);
  QMouseEvent move(QEvent::MouseMove, at, form.Widget()->mapToGlobal(at), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // Goes to the form's widget itself, even when a child lies at that point.
  QCoreApplication::sendEvent(form.Widget(), &move);
}

ScopedModalHandler::ScopedModalHandler(TestDriver::ModalHandler handler)
    : previous_(TestDriver::SetModalHandler(std::move(handler))) {}

// Nested scopes unwind in reverse order, each restoring the handler it replaced.
ScopedModalHandler::~ScopedModalHandler() { TestDriver::SetModalHandler(std::move(previous_)); }

std::string SaveTestScreenshot(Form& form, const std::string& name) {
  const char* folder = std::getenv("TORVALO_SCREENSHOTS");
  // Without the variable no file is written and the answer is empty, the same as for a failed
  // save.
  if (folder == nullptr || *folder == '\0') return {};
  std::error_code ignored;
  // An error here does not throw; the result depends on SaveScreenshot alone.
  std::filesystem::create_directories(folder, ignored);
  const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
  return form.SaveScreenshot(path) ? path : std::string();
}

TBitmap TestDriver::SnapshotMenu(const MenuItem& menu) {
  if (menu.submenu_ == nullptr) return TBitmap();
  // A menu that has not been shown may lack its final size, so it is laid out before grab renders
  // it off screen.
  menu.submenu_->adjustSize();
  return TBitmap(menu.submenu_->grab().toImage());
}

TRect TestDriver::MenuItemRect(const MenuItem& item) {
  // The rectangle is relative to the parent's menu; an item without a parent, or whose parent has
  // no submenu, gets an empty one.
  const QMenu* items = item.Parent() != nullptr ? item.Parent()->submenu_ : nullptr;
  if (items == nullptr) return {};
  const QRect rect = items->actionGeometry(item.action_);
  // QRect's right and bottom are inclusive and TRect's exclusive: left 0 and width 10 give right()
  // 9, stored as 10.
  return Rect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
}
