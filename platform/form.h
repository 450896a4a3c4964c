#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/cp1252.h"

class Surface;

enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
using TBorderIcons = unsigned;
constexpr TBorderIcons biSystemMenu = 1;  // the system menu and the close box
constexpr TBorderIcons biMinimize = 2;
constexpr TBorderIcons biMaximize = 4;
enum class TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

class FormWidget;

// The base of every window, over a QDialog.
//
// Geometry: Left, Top, Width and Height are the outer frame (caption bar and
// border included, by the fixed metrics of system.h); ClientWidth and
// ClientHeight the area inside, where controls and the canvas lie.
//
// Closing: Close, Escape (when no cancel button takes it), the window
// manager's close box and Alt+F4 all go through OnCloseQuery; a refusal keeps
// the window open. A window without the system menu has no close box: neither
// Escape (unless a cancel button takes it) nor the window manager closes it,
// only its own logic does. A modal form closes when its ModalResult becomes
// non-zero and OnCloseQuery agrees; ShowModal then answers that result. Close
// on a modal form sets ModalResult to mrCancel.
//
// Painting: the form draws into its own backing image through Canvas() at any
// time; paint events show the image. OnPaint runs, after the image is erased
// with the form's colour, when the form is first shown and after Invalidate,
// a resize or a colour change.
//
// OnActivate runs each time the form becomes the active window: when it is
// shown, and again when a modal form shown above it closes.
class Form : public Control {
 public:
  explicit Form(std::string name);
  ~Form() override;

  // Runs OnCreate, once; CreateForm calls it after construction, and Show and
  // ShowModal call it when nobody did.
  void RunCreate();

  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  void SetBounds(int left, int top, int width, int height) override;

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons);
  // The caption bar shows the system menu and its close box.
  bool HasCloseBox() const;
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position);
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);
  // The frame of a dialog: fixed, centred on the screen, with a client area
  // of this size, and no border icons but those given (biSystemMenu for the
  // close box).
  void SetDialogFrame(int clientWidth, int clientHeight, TBorderIcons icons = 0);
  // The height of the caption bar and the width of the border of this form.
  int CaptionBarHeight() const;
  int BorderWidth() const;
  // The bar of a main menu (platform/main_menu.h), `height` pixels high, or
  // nullptr to remove it. It lies above the client area, in the frame, which
  // grows by its height: the client area keeps its size, and the controls and
  // the canvas their places.
  void SetMenuBar(QWidget* bar, int height);
  int MenuBarHeight() const { return menuBarHeight_; }
  QWidget* ChildHost() const override;

  TCanvas& Canvas();

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  bool Modal() const { return modal_; }
  // Shows the form and runs a nested message loop until it closes; callable
  // from any handler at any depth. Answers the modal result.
  TModalResult ShowModal();
  void SetVisible(bool visible) override;
  void Close();
  // Raises the window above the others and activates it.
  void BringToFront() override;

  void Invalidate() override;
  void Update() override;

  // Every control of the form, its containers' controls included.
  std::vector<Control*> Controls() const;
  // The control of this form with that object name, or nullptr.
  Control* FindControl(const std::string& name) const;
  // The same, typed; throws std::logic_error when there is none of that type.
  template <typename T>
  T& Find(const std::string& name) const {
    T* found = dynamic_cast<T*>(FindControl(name));
    if (found == nullptr)
      throw std::logic_error("A janela " + Name() + " não tem o controlo "_cp + name);
    return *found;
  }
  Control* ActiveControl() const;
  void SetActiveControl(Control* control);

  // The client area as it shows now, controls included.
  TBitmap Snapshot();
  // Renders the form to a PNG file; answers the outcome.
  bool SaveScreenshot(const std::string& path);

  NotifyEvent OnCreate;
  NotifyEvent OnShow;
  NotifyEvent OnActivate;
  NotifyEvent OnPaint;
  NotifyEvent OnClose;
  CloseQueryEvent OnCloseQuery;

  // For the platform: the widget's events.
  void HandleCloseRequest();
  void HandleEscape();
  void HandleResize(int clientWidth, int clientHeight);
  void HandleMove(int clientLeft, int clientTop);
  Surface& BackingSurface() { return *surface_; }
  // Runs OnActivate through the trampoline.
  void Activate();

 protected:
  void ApplyText() override;
  void ApplyColor() override;
  void ApplyFont() override;

 private:
  FormWidget* Dialog() const;
  bool QueryClose();
  void Conceal();
  void PlaceOnScreen();
  void ApplyFrame();
  void PlaceMenuBar();

  TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TPosition position_ = TPosition::poDesigned;
  TWindowState windowState_ = TWindowState::wsNormal;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool created_ = false;
  std::unique_ptr<Surface> surface_;
  QWidget* menuBar_ = nullptr;
  int menuBarHeight_ = 0;
  QWidget* clientHost_ = nullptr;  // holds the controls below a menu bar
};

// Builds a window and runs its OnCreate, as the class library's CreateForm
// did at start-up.
template <typename T, typename... Args>
std::unique_ptr<T> CreateForm(Args&&... args) {
  auto form = std::make_unique<T>(std::forward<Args>(args)...);
  form->RunCreate();
  return form;
}

// Windows made into their globals with CreateForm, as a program's start-up
// makes them, and freed in the reverse order by Free or when the set goes.
class FormSet {
 public:
  template <typename... T>
  explicit FormSet(std::unique_ptr<T>&... globals) {
    (Create(globals), ...);
  }
  ~FormSet() { Free(); }
  FormSet(const FormSet&) = delete;
  FormSet& operator=(const FormSet&) = delete;

  template <typename T, typename... Args>
  void Create(std::unique_ptr<T>& global, Args&&... args) {
    global = CreateForm<T>(std::forward<Args>(args)...);
    frees_.push_back([&global] { global.reset(); });
  }
  void Free() {
    while (!frees_.empty()) {
      frees_.back()();
      frees_.pop_back();
    }
  }

 private:
  std::vector<std::function<void()>> frees_;
};
