/*
 * Shows the reasons that keep a team from being saved in a modal box with an OK button. The
 * constructor lays out the form once; each Run replaces the rows with the reasons it is given and
 * waits until the box is closed.
 */
#include "foundation/cant_save_team_dlg.h"

#include "platform/cp1252.h"

namespace {
constexpr int kClientWidth = 340;
constexpr int kMargin = 8;
constexpr int kListTop = 28;
constexpr int kListHeight = 140;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
}  // namespace

std::unique_ptr<TCantSaveTeamDlg> CantSaveTeamDlg;

TCantSaveTeamDlg::TCantSaveTeamDlg() : Form("CantSaveTeamDlg") {
  SetCaption("Erro");
  Label1.SetBounds(kMargin, kMargin, 0, 0);
  Label1.SetCaption("Não se pode gravar a equipa porque:"_cp);
  listOfReasons.SetBounds(kMargin, kListTop, kClientWidth - 2 * kMargin, kListHeight);
  // 28 + 140 + 8 = 176, which makes the frame 176 + 25 + 8 = 209 high.
  const int buttonTop = kListTop + kListHeight + kMargin;
  OKBtn.SetCaption("OK");
  OKBtn.SetDefault(true);
  OKBtn.SetModalResult(mrOk);
  OKBtn.SetBounds((kClientWidth - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
  SetDialogFrame(kClientWidth, buttonTop + kButtonHeight + kMargin);
}

void TCantSaveTeamDlg::Run(const std::vector<std::string>& reasons) {
  // The rows of the last call are still there and would be shown with the new ones.
  listOfReasons.Items().Clear();
  for (const std::string& reason : reasons) listOfReasons.Items().Add(reason);
  SetActiveControl(&OKBtn);
  ShowModal();
}
