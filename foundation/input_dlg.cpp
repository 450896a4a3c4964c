/*
 * Asks for one line of text in a modal window and gives it back only when OK was pressed. The
 * constructor sets up what stays the same, and Run sets the rest on each call. There the order
 * counts: flags_ must be set before inputTextChange reads it, and the cancel button's visibility
 * before PlaceButtons does. The button handlers record the answer in accepted_, which both the
 * close query and Run read.
 */
#include "foundation/input_dlg.h"

#include <algorithm>

#include "platform/text.h"

namespace {
constexpr int kClientWidth = 360;
constexpr int kClientHeight = 104;
constexpr int kMargin = 8;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonTop = 68;
}  // namespace

TInputDlg::TInputDlg() : Form("InputDlg") {
  SetDialogFrame(kClientWidth, kClientHeight);

  textLabel.SetAutoSize(false);
  textLabel.SetWordWrap(true);
  textLabel.SetBounds(kMargin, kMargin, kClientWidth - 2 * kMargin, 26);
  inputText.SetBounds(kMargin, 38, kClientWidth - 2 * kMargin, 21);
  inputText.OnChange = [this] { inputTextChange(); };

  OKBtn.SetCaption("OK");
  OKBtn.SetDefault(true);
  OKBtn.SetModalResult(mrOk);
  OKBtn.OnClick = [this] { OKBtnClick(); };
  CancelBtn.SetCaption("Cancelar");
  CancelBtn.SetCancel(true);
  CancelBtn.SetModalResult(mrCancel);
  CancelBtn.OnClick = [this] { CancelBtnClick(); };

  // Without a cancel button the person must answer.
  OnCloseQuery = [this](bool& canClose) { canClose = accepted_ || CancelBtn.Visible(); };
}

bool TInputDlg::Run(std::string& text, std::size_t capacity, const std::string& prompt,
                    const std::string& caption, std::int16_t maxLength, std::int32_t flags) {
  // Cleared on each run, or an earlier OK would let this one close without an answer.
  accepted_ = false;
  SetCaption(caption);
  textLabel.SetCaption(prompt);
  flags_ = flags;
  inputText.SetCharCase((flags & kInputUpperCase) != 0 ? TEditCharCase::ecUpperCase
                                                       : TEditCharCase::ecNormal);
  CancelBtn.SetVisible((flags & kInputCancelShown) != 0);
  PlaceButtons();
  // A negative limit is taken as 0.
  inputText.SetMaxLength(std::max<int>(0, maxLength));
  inputText.SetText(text);
  inputText.SelectAll();
  SetActiveControl(&inputText);
  // Called directly so that OK matches the starting text, whether or not setting the text raised
  // OnChange.
  inputTextChange();
  ShowModal();
  // maxLength limits only the edit, so the result is cut to the caller's capacity as well. On
  // cancel `text` keeps its old value.
  if (accepted_) text = CutToCapacity(inputText.Text(), capacity);
  return accepted_;
}

void TInputDlg::PlaceButtons() {
  // The right-hand place starts at 360 - 8 - 75 = 277. OK takes it when it stands alone, and
  // otherwise moves to 277 - 8 - 75 = 194, to the left of Cancel.
  const int right = kClientWidth - kMargin - kButtonWidth;
  const int okLeft = CancelBtn.Visible() ? right - kMargin - kButtonWidth : right;
  OKBtn.SetBounds(okLeft, kButtonTop, kButtonWidth, kButtonHeight);
  CancelBtn.SetBounds(right, kButtonTop, kButtonWidth, kButtonHeight);
}

void TInputDlg::inputTextChange() {
  OKBtn.SetEnabled((flags_ & kInputEmptyAllowed) != 0 || !inputText.Text().empty());
}

void TInputDlg::OKBtnClick() { accepted_ = true; }

void TInputDlg::CancelBtnClick() { accepted_ = false; }

bool InputText(std::string& text, std::size_t capacity, const std::string& prompt,
               const std::string& caption, std::int16_t maxLength, std::int32_t flags) {
  const auto window = CreateForm<TInputDlg>();
  return window->Run(text, capacity, prompt, caption, maxLength, flags);
}
