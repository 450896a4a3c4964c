/*
 * Builds a message dialog for one call, runs it modally and returns the modal result it closed
 * with. ButtonsOf turns the button set into a list of specs, and the form's constructor uses that
 * list to size the frame and create the buttons. Layout runs from the content outwards: the label
 * is measured first, then the client size is worked out, then the buttons are centred below. The
 * icon is no control of its own but is drawn on the form's canvas at each paint.
 */
#include "platform/message_box.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/button.h"
#include "platform/cp1252.h"
#include "platform/label.h"

namespace {
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kTextWidth = 360;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;

struct ButtonSpec {
  const char* name;
  const char* caption;
  TModalResult result;
};

// The order of a list counts: LayOut places the buttons from left to right in it and takes the
// first as the default when the caller names none.
std::vector<ButtonSpec> ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel:
      return {{"OKBtn", "OK", mrOk}, {"CancelBtn", "Cancelar", mrCancel}};
    case MessageButtons::YesNo:
      return {{"YesBtn", "Sim", mrYes}, {"NoBtn", "Não"_cp, mrNo}};
    // Leaves the switch for the return below, which also gives any value without a case a lone OK
    // button.
    case MessageButtons::Ok:
      break;
  }
  return {{"OKBtn", "OK", mrOk}};
}

class MessageBoxForm : public Form {
 public:
  MessageBoxForm(const std::string& text, const std::string& caption, MessageIcon icon,
                 MessageButtons buttons, TModalResult defaultButton)
      : Form("MessageBox"), icon_(icon), message_(*this, "Message") {
    SetCaption(caption);
    LayOut(text, buttons, defaultButton);
    OnPaint = [this] { DrawIcon(); };
    if (buttons == MessageButtons::YesNo) {
      // Only an answer closes a question.
      OnCloseQuery = [this](bool& canClose) {
        canClose = ModalResult() == mrYes || ModalResult() == mrNo;
      };
    }
  }

 private:
  void LayOut(const std::string& text, MessageButtons buttons, TModalResult defaultButton) {
    // With an icon the text starts at 2 * 12 + 32 = 56, leaving a margin on both sides of the
    // icon; without one it starts at 12.
    const int textLeft = icon_ == MessageIcon::None ? kMargin : 2 * kMargin + kIconSize;
    message_.SetLeft(textLeft);
    message_.SetTop(kMargin);
    message_.SetCaption(text);
    // The width is tested after the caption is set and wrapping is settled before the height is
    // read below, so contentBottom is computed from the label's final shape.
    if (message_.Width() > kTextWidth) {
      message_.SetWidth(kTextWidth);
      message_.SetWordWrap(true);
    }
    const std::vector<ButtonSpec> specs = ButtonsOf(buttons);
    // Takes off the gap after the last button: two buttons need 2 * (75 + 8) - 8 = 158 pixels.
    const int buttonsWidth =
        static_cast<int>(specs.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
    // The icon's lower edge, 12 + 32 = 44, is a lower bound here, so a single line of text does
    // not let the buttons ride up over the icon.
    const int contentBottom = std::max(message_.Top() + message_.Height(),
                                       icon_ == MessageIcon::None ? 0 : kMargin + kIconSize);
    // The widest of three needs wins: OK and Cancelar with a short text need 158 + 24 = 182, while
    // a lone button needs 99 and gets the minimum of 180.
    const int clientWidth =
        std::max({message_.Left() + message_.Width() + kMargin, buttonsWidth + 2 * kMargin, 180});
    const int buttonsTop = contentBottom + 2 * kMargin;
    // Only an answer closes a question: it has no close box.
    SetDialogFrame(clientWidth, buttonsTop + kButtonHeight + kMargin,
                   buttons == MessageButtons::YesNo ? 0 : biSystemMenu);
    int left = (clientWidth - buttonsWidth) / 2;
    // A defaultButton that is not in the set matches no spec, so no button is then made the
    // default or the active control.
    const TModalResult chosen = defaultButton == mrNone ? specs.front().result : defaultButton;
    for (const ButtonSpec& spec : specs) {
      auto button = std::make_unique<Button>(*this, spec.name);
      button->SetBounds(left, buttonsTop, kButtonWidth, kButtonHeight);
      button->SetCaption(spec.caption);
      button->SetModalResult(spec.result);
      button->SetDefault(spec.result == chosen);
      // A lone OK doubles as the cancel button. The yes/no pair has no cancel button, in keeping
      // with its OnCloseQuery rule.
      button->SetCancel(spec.result == mrCancel ||
                        (buttons == MessageButtons::Ok && spec.result == mrOk));
      if (spec.result == chosen) SetActiveControl(button.get());
      left += kButtonWidth + kButtonGap;
      // Moving the unique_ptr does not move the button itself, so the pointer given to
      // SetActiveControl stays valid.
      buttons_.push_back(std::move(button));
    }
  }

  void DrawIcon() {
    if (icon_ == MessageIcon::None) return;
    TCanvas& canvas = Canvas();
    const int l = kMargin;
    const int t = kMargin;
    TColor face = clBlue;
    std::string mark = "i";
    if (icon_ == MessageIcon::Warning) {
      face = clYellow;
      mark = "!";
    } else if (icon_ == MessageIcon::Error) {
      face = clRed;
      mark = "X";
    } else if (icon_ == MessageIcon::Question) {
      // A question keeps the blue face set above and changes just the mark.
      mark = "?";
    }
    canvas.Pen().Color = clBlack;
    canvas.Pen().Width = 1;
    canvas.Brush().Color = face;
    canvas.Brush().Style = BrushStyle::bsSolid;
    canvas.Ellipse(l, t, l + kIconSize, t + kIconSize);
    canvas.Font() = TFont("Arial", 22, true);
    canvas.Font().SetColor(icon_ == MessageIcon::Warning ? clBlack : clWhite);
    // The brush is cleared after the disc is filled, so that the mark is drawn without a
    // background box over it.
    canvas.Brush().Style = BrushStyle::bsClear;
    canvas.TextOut(l + (kIconSize - canvas.TextWidth(mark)) / 2,
                   t + (kIconSize - canvas.TextHeight(mark)) / 2, mark);
  }

  MessageIcon icon_;
  Label message_;
  // Owns the buttons. As members, they and the label are destroyed before the Form base they were
  // made on.
  std::vector<std::unique_ptr<Button>> buttons_;
};
}  // namespace

TModalResult MessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                        MessageButtons buttons, TModalResult defaultButton) {
  MessageBoxForm box(text, caption, icon, buttons, defaultButton);
  return box.ShowModal();
}
