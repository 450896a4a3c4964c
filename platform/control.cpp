/*
 * Wraps a Qt widget as a control with the old library's events, and keeps bounds, font, colour,
 * text and state in the object, pushing them to the widget through the Apply methods. A registry
 * maps widgets back to controls. An application-wide filter offers key presses to the form and the
 * control and tracks the focus, while a filter on each control's widget produces the mouse events
 * and clicks. Fonts and colours flow down to children that follow their parent. Initialize sends
 * the first state to the widget once the derived object can receive virtual calls.
 */
#include "platform/control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <unordered_map>

#include "platform/form.h"
#include "platform/qt_support.h"

namespace {
std::unordered_map<const QWidget*, Control*>& Registry() {
  static std::unordered_map<const QWidget*, Control*> registry;
  return registry;
}

// The control a widget belongs to: the nearest one among it and its parents.
Control* ControlOf(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    auto found = Registry().find(widget);
    if (found != Registry().end()) return found->second;
  }
  return nullptr;
}

MouseButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::RightButton) return MouseButton::mbRight;
  if (button == Qt::MiddleButton) return MouseButton::mbMiddle;
  return MouseButton::mbLeft;
}

// The focus widget each window had when last looked at.
std::unordered_map<const QWidget*, const QWidget*>& FocusSeen() {
  static std::unordered_map<const QWidget*, const QWidget*> seen;
  return seen;
}

// Runs OnEnter of the control that has taken the focus of `window` since it
// was last looked at. The focus is followed here rather than by the window
// system's focus events, which a window that is not active (every window of
// the offscreen tests) never gets.
void FollowFocus(const QWidget* window) {
  const QWidget* focus = window->focusWidget();
  // A reference into the map, so the assignment below records the new focus. It is recorded before
  // OnEnter fires, so a handler that moves the focus again does not cause a second run for this
  // control.
  const QWidget*& seen = FocusSeen()[window];
  if (focus == seen) return;
  seen = focus;
  if (Control* control = ControlOf(focus)) Fire(control->OnEnter);
}

bool MovesFocus(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease ||
         type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::FocusIn;
}

// Sees every key press once, where it first arrives (the focus widget of its
// window, or the window itself), and gives it to the form and the control
// before the widget handles it, as the old forms' key preview did. It also
// follows the focus: a click has moved it before the press is seen here, a
// key (Tab) by the time its release is.
class KeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (MovesFocus(event->type())) FollowFocus(widget->window());
    if (event->type() != QEvent::KeyPress) return false;
    if (!IsWhereKeyArrives(widget)) return false;
    Control* control = ControlOf(widget);
    if (control == nullptr) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Word code = VirtualKeyFromQt(key->key());
    if (code == 0) return false;
    return control->DeliverKeyDown(code, ShiftFromQt(key->modifiers()));
  }
};

void InstallKeyFilter() {
  static bool installed = false;
  // With no application yet, nothing is marked as installed, and the next control made tries
  // again.
  if (installed || QCoreApplication::instance() == nullptr) return;
  QCoreApplication::instance()->installEventFilter(new KeyFilter(QCoreApplication::instance()));
  installed = true;
}
}  // namespace

// Turns the mouse events of a control's widget into its events.
class ControlEventFilter : public QObject {
 public:
  explicit ControlEventFilter(Control* control) : control_(control) {}

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        pressed_ = mouse->button() == Qt::LeftButton;
        Fire(control_->OnMouseDown, ButtonOf(mouse->button()), Shift(mouse), X(mouse), Y(mouse));
        break;
      }
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A click needs a left press and a left release inside the widget; dragging out before
        // letting go cancels it, though OnMouseUp still fires.
        const bool click = pressed_ && mouse->button() == Qt::LeftButton &&
                           control_->Widget()->rect().contains(mouse->position().toPoint());
        pressed_ = false;
        Fire(control_->OnMouseUp, ButtonOf(mouse->button()), Shift(mouse), X(mouse), Y(mouse));
        if (click && control_->ClicksOnMouseUp()) control_->Click();
        break;
      }
      case QEvent::MouseButtonDblClick:
        // Qt sends this in place of the second press, so clearing the flag keeps the second
        // release from making another click.
        pressed_ = false;
        Fire(control_->OnDblClick);
        break;
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        Fire(control_->OnMouseMove, Shift(mouse), X(mouse), Y(mouse));
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  static TShiftState Shift(const QMouseEvent* mouse) {
    // On a release Qt's buttons() no longer holds the button let go, so button() is added back.
    return ShiftFromQt(mouse->modifiers(), mouse->buttons() | mouse->button());
  }
  static int X(const QMouseEvent* mouse) { return mouse->position().toPoint().x(); }
  static int Y(const QMouseEvent* mouse) { return mouse->position().toPoint().y(); }

  Control* control_;
  bool pressed_ = false;
};

Control::Control(Control* parent, std::string name, QWidget* widget)
    : parent_(parent), name_(std::move(name)), widget_(widget) {
  InstallKeyFilter();
  Registry()[widget_] = this;
  widget_->setObjectName(QString::fromStdString(name_));
  widget_->setMouseTracking(true);
  // A control's mouse events are its own, as with the old windows.
  widget_->setAttribute(Qt::WA_NoMousePropagation);
  filter_ = std::make_unique<ControlEventFilter>(this);
  widget_->installEventFilter(filter_.get());
  if (parent_ != nullptr) {
    widget_->setParent(parent_->ChildHost());
    parent_->AddChild(this);
    // Set before the hook exists, so starting with the parent's font does not count as a font of
    // its own.
    font_ = parent_->font_;
    color_ = parent_->color_;
  }
  // Runs on a change of font_. A direct change detaches the control from its parent's font; one
  // made by InheritFont does not, thanks to inheriting_. Children that still follow get the font
  // in turn, and their hooks pass it further down.
  font_.SetChangeHook([this] {
    if (!inheriting_) parentFont_ = false;
    ApplyFont();
    for (Control* child : children_) {
      if (child->parentFont_) child->InheritFont(font_);
    }
  });
}

Control::~Control() {
  // Children that outlive this control keep their widgets to themselves.
  for (Control* child : children_) {
    child->parent_ = nullptr;
    // Qt deletes child widgets with their parent, and the child control would then delete its
    // widget a second time.
    child->widget_->setParent(nullptr);
  }
  if (parent_ != nullptr) parent_->RemoveChild(this);
  Registry().erase(widget_);
  // Entries are cleared both where this widget is the window and where it had the focus; a later
  // widget at the same address would otherwise look already seen and miss its OnEnter.
  FocusSeen().erase(widget_);
  for (auto& [window, focus] : FocusSeen())
    if (focus == widget_) focus = nullptr;
  widget_->removeEventFilter(filter_.get());
  delete widget_;
}

// Calls virtual methods that derived classes override, which the Control constructor could not
// reach. A control without a parent is not shown here, so a window does not appear while it is
// being built.
void Control::Initialize() {
  SetBounds(left_, top_, width_, height_);
  ApplyFont();
  ApplyColor();
  ApplyText();
  ApplyEnabled();
  if (parent_ != nullptr) ApplyVisible();
}

// Climbs to the topmost parent, which must be a Form: for anything else the cast gives null and
// there is no form to return.
Form& Control::OwnerForm() const {
  const Control* control = this;
  while (control->parent_ != nullptr) control = control->parent_;
  return *const_cast<Form*>(dynamic_cast<const Form*>(control));
}

void Control::AddChild(Control* child) { children_.push_back(child); }

void Control::RemoveChild(Control* child) { std::erase(children_, child); }

void Control::StoreBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

void Control::SetBounds(int left, int top, int width, int height) {
  StoreBounds(left, top, width, height);
  widget_->setGeometry(left_, top_, width_, height_);
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  ApplyVisible();
}

void Control::ApplyVisible() { widget_->setVisible(visible_); }

bool Control::Showing() const { return visible_ && (parent_ == nullptr || parent_->Showing()); }

void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  ApplyEnabled();
}

void Control::ApplyEnabled() { widget_->setEnabled(enabled_); }

void Control::SetColor(TColor color) {
  parentColor_ = false;
  color_ = color;
  ApplyColor();
  ApplyTextColor();
  for (Control* child : children_) {
    if (child->parentColor_) child->InheritColor(color_);
  }
}

void Control::SetParentColor(bool parentColor) {
  parentColor_ = parentColor;
  if (parentColor_ && parent_ != nullptr) InheritColor(parent_->color_);
}

void Control::InheritColor(TColor color) {
  color_ = color;
  ApplyColor();
  ApplyTextColor();
  for (Control* child : children_) {
    if (child->parentColor_) child->InheritColor(color_);
  }
}

void Control::SetParentFont(bool parentFont) {
  parentFont_ = parentFont;
  if (parentFont_ && parent_ != nullptr) InheritFont(parent_->font_);
}

void Control::InheritFont(const TFont& font) {
  inheriting_ = true;
  font_ = font;
  inheriting_ = false;
}

void Control::ApplyFont() {
  widget_->setFont(ToQFont(font_));
  ApplyTextColor();
}

void Control::ApplyTextColor() {
  const QColor text = ToQColor(TextColor());
  // Halfway between text and face: black on 0xC0C0C0 gives 0x606060.
  const QColor faded = ToQColor(DisabledTextColor(TextColor(), FaceColor()));
  QPalette palette = widget_->palette();
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, text);
    palette.setColor(QPalette::Inactive, role, text);
    palette.setColor(QPalette::Disabled, role, faded);
  }
  widget_->setPalette(palette);
}

void Control::ApplyColor() {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, ToQColor(color_));
  widget_->setPalette(palette);
  // With the parent's colour the parent's own background shows through.
  widget_->setAutoFillBackground(!parentColor_);
}

void Control::SetText(const std::string& text) {
  text_ = text;
  ApplyText();
}

void Control::SetHint(const std::string& hint) {
  hint_ = hint;
  widget_->setToolTip(ToQString(hint));
}

void Control::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
  FollowFocus(widget_->window());
}

// True for the focus widget of its window even when that window is not active, where Qt's hasFocus
// would say no.
bool Control::Focused() const { return widget_->window()->focusWidget() == widget_; }

void Control::BringToFront() { widget_->raise(); }

void Control::Invalidate() { widget_->update(); }

void Control::Update() {
  if (widget_->isVisible()) widget_->repaint();
}

void Control::Repaint() {
  Invalidate();
  Update();
}

void Control::Click() {
  // The widget's own flag is asked because Qt also turns it off when a parent is disabled, which
  // enabled_ does not show.
  if (!Showing() || !widget_->isEnabled()) return;
  DoClick();
}

void Control::DoClick() { Fire(OnClick); }

// Offers the key to the form first, then to the control. A handler that sets the key to 0 has used
// it up: the rest is skipped and the true answer makes the filter keep the press from the widget.
// For the form itself the second step is left out, or its handler would run twice.
bool Control::DeliverKeyDown(Word key, TShiftState shift) {
  Form& form = OwnerForm();
  Fire(form.OnKeyDown, key, shift);
  if (key == 0) return true;
  if (this != &form) {
    Fire(OnKeyDown, key, shift);
    if (key == 0) return true;
  }
  return false;
}
