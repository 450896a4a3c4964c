#pragma once

#include <string>

#include "platform/bitmap.h"
#include "platform/control.h"
#include "platform/form.h"

// A push button. A click sets the form's ModalResult to the button's (when it
// is not mrNone) and then runs OnClick. Enter presses the default button (or
// the focused one); Escape presses a visible, enabled cancel button.
//
// The face is always the system's button face, so the caption is always the
// system's button text, whatever colours the window around it takes.
class Button : public Control {
 public:
  Button(Control& parent, std::string name);

  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }

 protected:
  void DoClick() override;
  bool ClicksOnMouseUp() const override { return false; }
  void ApplyText() override;
  void ApplyColor() override {}
  TColor TextColor() const override { return clBtnText; }
  TColor FaceColor() const override { return clBtnFace; }

 private:
  bool default_ = false;
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
};

// The kinds of bitmap button: each sets a caption, a glyph and a modal result,
// as the class library's did; bkClose closes the form instead.
enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkYes, bkNo, bkClose };

// A button with a glyph left of its caption.
class BitBtn : public Button {
 public:
  BitBtn(Control& parent, std::string name);

  TBitBtnKind Kind() const { return kind_; }
  // Sets the kind's caption ("OK", "Cancelar", "Sim", "Não", "Fechar"),
  // glyph and modal result; set the caption after it to change the text.
  void SetKind(TBitBtnKind kind);
  const TBitmap& Glyph() const { return glyph_; }
  void SetGlyph(const TBitmap& glyph);

 protected:
  void DoClick() override;

 private:
  TBitBtnKind kind_ = TBitBtnKind::bkCustom;
  TBitmap glyph_;
};
