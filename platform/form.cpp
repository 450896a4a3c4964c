/*
 * Runs a window as a frame of fixed metrics around a backing image, on top of a QDialog. Geometry
 * set by the program goes through SetBounds to the stored bounds, the dialog, the surface and the
 * menu bar; geometry changed by the window system comes back through HandleResize and HandleMove,
 * which only store it. Showing and hiding keep a shared list of shown forms, whose last entry gets
 * OnActivate when the form above it goes. ShowModal runs a nested loop that ends once a modal
 * result is set and OnCloseQuery agrees, or when the form is hidden or the program terminates.
 */
#include "platform/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/qt_support.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "platform/test_driver.h"

// The window of a form: shows the backing image and hands the window's
// events to the form.
class FormWidget : public QDialog {
 public:
  // The form's image covers the window below the menu bar: the window system
  // need not erase what it paints over.
  explicit FormWidget(Form* form) : form_(form) { setAttribute(Qt::WA_OpaquePaintEvent); }

  // QDialog calls this for Escape and would hide itself; the override leaves that decision to the
  // form.
  void reject() override { form_->HandleEscape(); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const Surface& surface = form_->BackingSurface();
    const QRect image(0, form_->MenuBarHeight(), surface.Width(), surface.Height());
    // Whatever the image leaves uncovered (while it follows a new size).
    for (const QRect& bare : event->region().subtracted(image))
      painter.fillRect(bare, ToQColor(form_->Color()));
    // The painter moves down to the image's origin and the exposed rectangle moves up by as much.
    // With a menu bar of 20 pixels, window row 50 shows image row 30.
    painter.translate(image.topLeft());
    form_->BackingSurface().Show(painter, event->rect().translated(-image.topLeft()));
  }
  void closeEvent(QCloseEvent* event) override {
    // The event is refused first, so Qt never hides the window by itself; if the form agrees to
    // close, it hides the window through Conceal.
    event->ignore();
    form_->HandleCloseRequest();
  }
  void resizeEvent(QResizeEvent* event) override {
    QDialog::resizeEvent(event);
    form_->HandleResize(width(), height() - form_->MenuBarHeight());
  }
  void moveEvent(QMoveEvent* event) override {
    QDialog::moveEvent(event);
    // geometry() leaves out the window manager's frame, so this is the corner of the inside area,
    // which HandleMove turns back into the outer corner.
    form_->HandleMove(geometry().x(), geometry().y());
  }

 private:
  Form* form_;
};

// The client area of a form with a menu bar: it holds the controls over the
// form's image and hands its mouse events to the form, with positions of the
// client area.
class ClientHost : public QWidget {
 public:
  // Without tracking, Qt reports moves only while a button is held down.
  explicit ClientHost(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

 protected:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The copy keeps the position relative to this widget, so the form gets client coordinates
        // without the menu bar's height. Answering true keeps Qt from passing the original on to
        // the parent as well.
        QMouseEvent moved(mouse->type(), mouse->position(), mouse->scenePosition(),
                          mouse->globalPosition(), mouse->button(), mouse->buttons(),
                          mouse->modifiers());
        QCoreApplication::sendEvent(parentWidget(), &moved);
        return true;
      }
      default:
        return QWidget::event(event);
    }
  }
};

namespace {
// The forms on screen, the active one last.
std::vector<Form*>& ShownForms() {
  // The pointers are not owned: SetVisible adds a form, and Conceal and the destructor take it
  // out.
  static std::vector<Form*> forms;
  return forms;
}

Form* ActiveForm() { return ShownForms().empty() ? nullptr : ShownForms().back(); }
}  // namespace

Form::Form(std::string name) : Control(nullptr, std::move(name), new FormWidget(this)) {
  // The surface must exist before the calls below, since SetBounds, ApplyColor and ApplyFont all
  // use it. Its callbacks read the colour and the menu bar height when they run, so later changes
  // are seen.
  surface_ = std::make_unique<Surface>(
      Widget(), [this] { return Color(); }, [this] { Fire(OnPaint); },
      [this] {
        return TPoint{0, MenuBarHeight()};
      });
  StoreVisible(false);
  Control::SetColor(clBtnFace);
  Font() = TFont("MS Sans Serif", 11);
  Font().SetColor(clWindowText);
  SetBounds(0, 0, 400, 300);
  ApplyFrame();
  Initialize();
}

// Leaving the list here keeps Conceal from activating a destroyed form. No OnActivate runs for the
// form below.
Form::~Form() { std::erase(ShownForms(), this); }

// The cast holds because the constructor gives Control a FormWidget.
FormWidget* Form::Dialog() const { return static_cast<FormWidget*>(Widget()); }

TCanvas& Form::Canvas() { return surface_->Canvas(); }

void Form::RunCreate() {
  // The flag is set before OnCreate runs, so a handler that shows the form does not start OnCreate
  // again.
  if (created_) return;
  created_ = true;
  Fire(OnCreate);
}

void Form::SetDialogFrame(int clientWidth, int clientHeight, TBorderIcons icons) {
  SetBorderStyle(TBorderStyle::bsDialog);
  SetBorderIcons(icons);
  SetPosition(TPosition::poScreenCenter);
  SetClientWidth(clientWidth);
  SetClientHeight(clientHeight);
}

int Form::CaptionBarHeight() const {
  return borderStyle_ == TBorderStyle::bsNone ? 0 : CaptionHeight();
}

int Form::BorderWidth() const {
  switch (borderStyle_) {
    case TBorderStyle::bsNone:
      return 0;
    case TBorderStyle::bsSizeable:
      return SizeableBorderWidth();
    default:
      return FixedBorderWidth();
  }
}

// Never negative: an outer width smaller than both borders gives a client width of 0.
int Form::ClientWidth() const { return std::max(0, Width() - 2 * BorderWidth()); }

int Form::ClientHeight() const {
  return std::max(0, Height() - CaptionBarHeight() - MenuBarHeight() - 2 * BorderWidth());
}

void Form::SetClientWidth(int width) {
  SetBounds(Left(), Top(), width + 2 * BorderWidth(), Height());
}

void Form::SetClientHeight(int height) {
  SetBounds(Left(), Top(), Width(),
            height + CaptionBarHeight() + MenuBarHeight() + 2 * BorderWidth());
}

QWidget* Form::ChildHost() const { return clientHost_ != nullptr ? clientHost_ : Widget(); }

void Form::SetMenuBar(QWidget* bar, int height) {
  // Measured before the bar's height changes, then restored by SetClientHeight. With a client
  // height of 300, a first bar of 20 makes the outer height grow by 20 and the client area stay at
  // 300.
  const int clientHeight = ClientHeight();
  menuBar_ = bar;
  menuBarHeight_ = bar != nullptr ? height : 0;
  if (bar != nullptr && clientHost_ == nullptr) {
    // Made once, with the first bar, and kept after the bar is removed; PlaceMenuBar then puts it
    // at the top with a bar height of 0.
    clientHost_ = new ClientHost(Widget());
    clientHost_->show();
    for (Control* child : Children()) {
      child->Widget()->setParent(clientHost_);
      // Qt hides a widget when its parent changes, so the visibility the control has stored is
      // applied again.
      child->Widget()->setVisible(child->Visible());
    }
  }
  SetClientHeight(clientHeight);
}

void Form::PlaceMenuBar() {
  if (clientHost_ == nullptr) return;
  const int height = MenuBarHeight();
  if (menuBar_ != nullptr) menuBar_->setGeometry(0, 0, ClientWidth(), height);
  clientHost_->setGeometry(0, height, ClientWidth(), ClientHeight());
}

void Form::SetBounds(int left, int top, int width, int height) {
  StoreBounds(left, top, width, height);
  const int clientWidth = ClientWidth();
  const int clientHeight = ClientHeight();
  if (borderStyle_ == TBorderStyle::bsSizeable) {
    // An earlier fixed style may have left equal minimum and maximum sizes, which would block
    // resizing; both limits are lifted.
    Dialog()->setMinimumSize(0, 0);
    Dialog()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    Dialog()->setFixedSize(clientWidth, clientHeight + MenuBarHeight());
  }
  Dialog()->setGeometry(left + BorderWidth(), top + CaptionBarHeight() + BorderWidth(), clientWidth,
                        clientHeight + MenuBarHeight());
  surface_->Resize(clientWidth, clientHeight);
  PlaceMenuBar();
}

void Form::HandleResize(int clientWidth, int clientHeight) {
  // A resize that SetBounds caused arrives with the size already stored and must not write it
  // again: an outer width below the two borders would otherwise be replaced by exactly their sum.
  if (clientWidth != ClientWidth() || clientHeight != ClientHeight()) {
    StoreBounds(Left(), Top(), clientWidth + 2 * BorderWidth(),
                clientHeight + CaptionBarHeight() + MenuBarHeight() + 2 * BorderWidth());
  }
  surface_->Resize(clientWidth, clientHeight);
  PlaceMenuBar();
}

// The inverse of the offsets in SetBounds. With a border of 4 and a caption of 20, an inside
// corner at (104, 124) is stored as (100, 100). Only stores, so the window is not moved again.
void Form::HandleMove(int clientLeft, int clientTop) {
  StoreBounds(clientLeft - BorderWidth(), clientTop - CaptionBarHeight() - BorderWidth(), Width(),
              Height());
}

void Form::SetBorderStyle(TBorderStyle style) {
  const int clientWidth = ClientWidth();
  const int clientHeight = ClientHeight();
  borderStyle_ = style;
  ApplyFrame();
  // The client area keeps its size; the frame grows or shrinks around it.
  SetBounds(Left(), Top(), clientWidth + 2 * BorderWidth(),
            clientHeight + CaptionBarHeight() + 2 * BorderWidth());
}

void Form::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  ApplyFrame();
}

void Form::ApplyFrame() {
  // CustomizeWindowHint turns off Qt's default title bar buttons, so each one wanted has to be
  // named below.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (borderStyle_ == TBorderStyle::bsNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::WindowTitleHint;
    if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons_ & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons_ & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
  }
  // Qt hides a visible window when its flags change, so the earlier state is noted and the window
  // shown again.
  const bool shown = Dialog()->isVisible();
  Dialog()->setWindowFlags(flags);
  if (shown) Dialog()->show();
}

void Form::SetPosition(TPosition position) { position_ = position; }

void Form::SetWindowState(TWindowState state) {
  windowState_ = state;
  // A hidden form is placed later, when SetVisible shows it.
  if (Visible()) PlaceOnScreen();
}

// Other positions, and a minimised state, leave the bounds as they are. Centring a 400 by 300 form
// on a 1024 by 768 screen puts it at (312, 234).
void Form::PlaceOnScreen() {
  if (windowState_ == TWindowState::wsMaximized) {
    // As the old system maximised: the client area spans the screen below the
    // caption bar, the border lies outside the screen.
    SetBounds(-BorderWidth(), -BorderWidth(), ScreenWidth() + 2 * BorderWidth(),
              ScreenHeight() + 2 * BorderWidth());
  } else if (position_ == TPosition::poScreenCenter) {
    SetBounds((ScreenWidth() - Width()) / 2, (ScreenHeight() - Height()) / 2, Width(), Height());
  }
}

void Form::ApplyText() { Dialog()->setWindowTitle(ToQString(Text())); }

void Form::ApplyColor() {
  Control::ApplyColor();
  Canvas().Brush().Color = Color();
  surface_->Invalidate();
}

void Form::ApplyFont() {
  Control::ApplyFont();
  Canvas().Font() = Font();
}

void Form::SetVisible(bool visible) {
  // Showing a form that is already visible only raises it; OnShow and OnActivate do not run again.
  if (visible == Visible()) {
    if (visible) BringToFront();
    return;
  }
  if (!visible) {
    Conceal();
    return;
  }
  RunCreate();
  PlaceOnScreen();
  // OnShow runs after placement and before the window appears, so a handler may still change the
  // bounds, and Visible() still answers false in it.
  Fire(OnShow);
  StoreVisible(true);
  Dialog()->show();
  BringToFront();
  ShownForms().push_back(this);
  Activate();
  surface_->PaintIfDirty();
}

void Form::Activate() { Fire(OnActivate); }

void Form::BringToFront() {
  // The offscreen platform of the tests has no stacking order to change.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  Dialog()->raise();
  Dialog()->activateWindow();
}

// Hides without asking OnCloseQuery or running OnClose; callers that want them run them first.
void Form::Conceal() {
  StoreVisible(false);
  Dialog()->hide();
  // Must be read before the form leaves the list. With A and B shown in that order, hiding B
  // activates A, while hiding A activates nobody.
  const bool wasActive = ActiveForm() == this;
  std::erase(ShownForms(), this);
  if (wasActive && ActiveForm() != nullptr) ActiveForm()->Activate();
}

bool Form::QueryClose() {
  // Starts as true so that a handler which leaves it alone agrees. A false answer from Fire counts
  // as a refusal.
  bool canClose = true;
  if (!Fire(OnCloseQuery, canClose)) return false;
  return canClose;
}

void Form::Close() {
  // Only records the result; the loop in ShowModal sees it, asks OnCloseQuery and does the hiding.
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (!Visible() || !QueryClose()) return;
  Fire(OnClose);
  Conceal();
}

bool Form::HasCloseBox() const {
  return borderStyle_ != TBorderStyle::bsNone && (borderIcons_ & biSystemMenu) != 0;
}

void Form::HandleCloseRequest() {
  if (HasCloseBox()) Close();
}

void Form::HandleEscape() {
  // The first cancel button in the order of Controls() that is showing and enabled takes the key,
  // and no other is clicked.
  for (Control* control : Controls()) {
    auto* button = dynamic_cast<Button*>(control);
    if (button != nullptr && button->Cancel() && button->Showing() && button->Enabled()) {
      button->Click();
      return;
    }
  }
  // Otherwise Escape is the keyboard's close box.
  if (HasCloseBox()) Close();
}

TModalResult Form::ShowModal() {
  if (modal_ || Visible()) throw std::logic_error("A janela " + Name() + " já está aberta"_cp);
  // Cleared before the form is shown, so a result set in OnShow already counts and ends the loop.
  modalResult_ = mrNone;
  modal_ = true;
  // Set while the window is hidden, because Qt applies a new modality only when a window is next
  // shown.
  Dialog()->setWindowModality(Qt::ApplicationModal);
  SetVisible(true);
  TestDriver::RunModalHandler(*this);
  const std::int64_t start = Clock::Now();
  bool given_up = false;
  const auto giveUp = [&](const std::string& why) {
    TestDriver::ReportFailure("The window " + Name() + " (" + Caption() + ") " + why + ".");
    given_up = true;
    modalResult_ = mrCancel;
  };
  RunMessageLoop(
      [&] {
        // The order of the tests matters: giving up and program termination end the loop without
        // asking OnCloseQuery, so a handler cannot refuse them.
        if (given_up) return true;
        if (Application::Terminated()) {
          modalResult_ = mrCancel;
          return true;
        }
        if (modalResult_ != mrNone) {
          if (QueryClose()) return true;
          // A refusal clears the result; otherwise the next test would ask OnCloseQuery again
          // without a new request to close.
          modalResult_ = mrNone;
        }
        if (!Visible()) {
          modalResult_ = mrCancel;
          return true;
        }
        if (TestDriver::Strict() && Clock::IsVirtual() &&
            Clock::Now() - start > TestDriver::ModalTimeLimit()) {
          giveUp("stayed open past the time limit");
          return true;
        }
        return false;
      },
      [&] { giveUp("waits for an answer that nobody gives"); });
  // A form that a handler has already hidden skips OnClose here.
  if (Visible()) {
    Fire(OnClose);
    Conceal();
  }
  Dialog()->setWindowModality(Qt::NonModal);
  modal_ = false;
  return modalResult_;
}

void Form::Invalidate() { surface_->Invalidate(); }

void Form::Update() {
  surface_->PaintIfDirty();
  Control::Update();
}

// Walks the containers with a stack, so the last one is opened first: with A holding a1 and B
// holding b1, the order is A, B, b1, a1. FindControl answers the first match in this order when
// names repeat.
std::vector<Control*> Form::Controls() const {
  std::vector<Control*> all;
  std::vector<const Control*> pending{this};
  while (!pending.empty()) {
    const Control* control = pending.back();
    pending.pop_back();
    for (Control* child : control->Children()) {
      all.push_back(child);
      pending.push_back(child);
    }
  }
  return all;
}

Control* Form::FindControl(const std::string& name) const {
  for (Control* control : Controls()) {
    if (control->Name() == name) return control;
  }
  return nullptr;
}

Control* Form::ActiveControl() const {
  // A match needs the control's own widget to have the focus; focus on a widget inside it answers
  // nullptr.
  QWidget* focus = Dialog()->focusWidget();
  for (Control* control : Controls()) {
    if (control->Widget() == focus) return control;
  }
  return nullptr;
}

void Form::SetActiveControl(Control* control) {
  if (control != nullptr) control->SetFocus();
}

TBitmap Form::Snapshot() {
  surface_->PaintIfDirty();
  // Every control paints what is pending (a paint box's OnPaint, a list's rows).
  for (Control* control : Controls()) control->Update();
  Canvas().Flush();
  // Starts below the menu bar, so the bar is left out here, while SaveScreenshot grabs the whole
  // dialog with it.
  const QRect client(0, MenuBarHeight(), ClientWidth(), ClientHeight());
  return TBitmap(Dialog()->grab(client).toImage());
}

bool Form::SaveScreenshot(const std::string& path) {
  Snapshot();  // paints what is pending
  return TBitmap(Dialog()->grab().toImage()).SaveToPng(path);
}
