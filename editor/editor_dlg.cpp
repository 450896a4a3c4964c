/*
 * Gives its derived dialogs an OK and Cancel pair and turns the ways of closing into one yes-or-no
 * answer. PlaceButtons has to run before RunModal, which uses okLeft_; Accept and Refuse record
 * the answer in accepted_ and set the modal result that ends the dialog.
 */
#include "editor/editor_dlg.h"

namespace {
constexpr int kMargin = 8;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
}  // namespace

TEditorDlg::TEditorDlg(std::string name, const std::string& caption) : Form(std::move(name)) {
  SetCaption(caption);
  OKBtn.SetCaption("OK");
  OKBtn.SetDefault(true);
  CancelBtn.SetCaption("Cancelar");
  CancelBtn.SetCancel(true);
  OKBtn.OnClick = [this] { OKBtnClick(); };
  CancelBtn.OnClick = [this] { CancelBtnClick(); };
  OnCloseQuery = [this](bool& canClose) {
    // Accept has set mrOk by now, so that close passes; another close goes through CancelBtnClick,
    // so an override of it runs too.
    if (ModalResult() == mrOk) return;
    if (!CancelBtn.Visible()) {
      canClose = false;
      return;
    }
    CancelBtnClick();
  };
}

void TEditorDlg::OKBtnClick() { Accept(); }

void TEditorDlg::CancelBtnClick() { Refuse(); }

bool TEditorDlg::RunModal() {
  accepted_ = false;
  // Alone, OK takes Cancel's place at the right.
  OKBtn.SetLeft(CancelBtn.Visible() ? okLeft_ : CancelBtn.Left());
  ShowModal();
  return accepted_;
}

void TEditorDlg::Accept() {
  accepted_ = true;
  SetModalResult(mrOk);
}

void TEditorDlg::Refuse() {
  accepted_ = false;
  SetModalResult(mrCancel);
}

void TEditorDlg::PlaceButtons(int clientWidth, int top, TBorderIcons icons) {
  // A width of 330 puts OK at 330 - 2 * 83 = 164 and Cancel at 247, with 8 between them.
  okLeft_ = clientWidth - 2 * (kButtonWidth + kMargin);
  OKBtn.SetBounds(okLeft_, top, kButtonWidth, kButtonHeight);
  CancelBtn.SetBounds(clientWidth - kButtonWidth - kMargin, top, kButtonWidth, kButtonHeight);
  SetDialogFrame(clientWidth, top + kButtonHeight + kMargin, icons);
}
