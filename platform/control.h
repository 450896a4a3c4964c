#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/event.h"
#include "platform/font.h"
#include "platform/geometry.h"

class Form;
class QObject;
class QWidget;

// The base of every control and of Form. A control lies on a parent (the form
// or a container control such as a panel, a group box or a notebook page) at
// left, top, width and height in pixels relative to the parent's client area,
// and carries the object name of its field, so tests and screenshots can find
// it (Form::Find).
//
// As in the old class library, a control takes its parent's font and colour
// until its own are set (ParentFont, ParentColor), Visible is the control's own
// flag, and setting a property repaints what needs it. Every event handler
// runs through the handler trampoline (platform/event.h).
//
// A control owns its widget. Controls are members of their window class (or
// owned by it) and must not outlive their form.
class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Children() const { return children_; }
  // The form the control lies on; a form's own form is itself.
  Form& OwnerForm() const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  // The area children are placed in, from the control's top-left corner.
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }

  // The control's own Visible flag; Showing() is true when it and all its
  // parents are visible.
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  virtual void Show() { SetVisible(true); }
  virtual void Hide() { SetVisible(false); }
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);

  // The window text (Windows-1252): a label's, button's or form's caption, an
  // edit's contents. Caption and Text are the same.
  virtual std::string Text() const { return text_; }
  virtual void SetText(const std::string& text);
  std::string Caption() const { return Text(); }
  void SetCaption(const std::string& caption) { SetText(caption); }

  // Shown as a tool tip while the mouse rests on the control.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  void SetFocus();
  bool Focused() const;
  virtual void BringToFront();
  // Marks the control for repainting; Update paints what is pending now;
  // Repaint is both.
  virtual void Invalidate();
  virtual void Update();
  void Repaint();

  // Does what a click of the user does; nothing when the control is disabled
  // or not showing.
  void Click();

  NotifyEvent OnClick;
  NotifyEvent OnDblClick;
  // The control has taken the focus: by a click, a key (Tab, or Enter where
  // a window moves it) or SetFocus.
  NotifyEvent OnEnter;
  MouseEvent OnMouseDown;
  MouseEvent OnMouseUp;
  MouseMoveEvent OnMouseMove;
  KeyEvent OnKeyDown;

  // For the platform's control classes.
  QWidget* Widget() const { return widget_; }
  // Where child controls are placed (a container's client widget).
  virtual QWidget* ChildHost() const { return widget_; }
  // Delivers a key press: the form's OnKeyDown first, then the control's;
  // answers true when one of them consumed the key.
  bool DeliverKeyDown(Word key, TShiftState shift);

 protected:
  // `widget` becomes the control's; it is placed into the parent's ChildHost.
  // A form passes no parent.
  Control(Control* parent, std::string name, QWidget* widget);

  // The click itself, after the checks of Click (a button sets the modal
  // result, a check box toggles). The default runs OnClick.
  virtual void DoClick();
  // Whether a release of the left button over the control is a click (labels,
  // images, panels, forms); controls with a click of their own answer false.
  virtual bool ClicksOnMouseUp() const { return true; }
  // Show the properties on the widget.
  virtual void ApplyFont();
  virtual void ApplyColor();
  virtual void ApplyText() {}
  // The colour the text is drawn in (the font's), and the colour behind it,
  // into which a disabled control's text fades.
  virtual TColor TextColor() const { return font_.Color(); }
  virtual TColor FaceColor() const { return color_; }
  // Applies every property to the widget; each control class calls it at the
  // end of its constructor, when its own Apply functions are in place.
  void Initialize();
  void StoreBounds(int left, int top, int width, int height);
  void StoreVisible(bool visible) { visible_ = visible; }

 private:
  friend class ControlEventFilter;
  void AddChild(Control* child);
  void RemoveChild(Control* child);
  void InheritFont(const TFont& font);
  void InheritColor(TColor color);
  void ApplyVisible();
  void ApplyEnabled();
  void ApplyTextColor();

  Control* parent_;
  std::string name_;
  QWidget* widget_;
  std::unique_ptr<QObject> filter_;
  std::vector<Control*> children_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clBtnFace;
  bool parentColor_ = true;
  TFont font_;
  bool parentFont_ = true;
  bool inheriting_ = false;
  std::string text_;
  std::string hint_;
  int tag_ = 0;
};
