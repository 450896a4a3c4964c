/*
 * Edits a team's two names through team_, which points at the caller's record only while Run is
 * active. Run sets the length limits, Setup loads the names, and the OK handler writes both back
 * before it calls Accept. Cancel leaves the record untouched.
 */
#include "editor/set_team_name_dlg.h"

#include "foundation/settings.h"
#include "foundation/team_file_records.h"

namespace {
constexpr int kClientWidth = 330;
constexpr int kMargin = 8;
constexpr int kEditHeight = 22;
}  // namespace

std::unique_ptr<TSetTeamNameDlg> SetTeamNameDlg;

TSetTeamNameDlg::TSetTeamNameDlg() : TEditorDlg("SetTeamNameDlg", "Nome") {
  const int editWidth = kClientWidth - 2 * kMargin;
  Label1.SetCaption("Nome completo");
  Label1.SetLeft(kMargin);
  Label1.SetTop(kMargin);
  TeamLongName.SetCharCase(TEditCharCase::ecUpperCase);
  TeamLongName.SetHint("Ex: Boavista Futebol Clube");
  TeamLongName.SetBounds(kMargin, 26, editWidth, kEditHeight);
  Label2.SetCaption("Nome abreviado");
  Label2.SetLeft(kMargin);
  Label2.SetTop(58);
  TeamShortName.SetCharCase(TEditCharCase::ecUpperCase);
  TeamShortName.SetHint("Ex: Boavista");
  // Room for 20 capitals without scrolling.
  TeamShortName.SetBounds(kMargin, 76, editWidth * 2 / 3, kEditHeight);
  PlaceButtons(kClientWidth, 112);
  TeamLongName.OnChange = [this] { UpdateControls(); };
  TeamShortName.OnChange = [this] { UpdateControls(); };
}

bool TSetTeamNameDlg::Run(TTeamAttr& team) {
  team_ = &team;
  // The limits come from the fields themselves, so the edits follow if a capacity changes.
  TeamLongName.SetMaxLength(static_cast<int>(team.LongName.kCapacity));
  TeamShortName.SetMaxLength(static_cast<int>(team.ShortName.kCapacity));
  Setup();
  const bool accepted = RunModal();
  team_ = nullptr;
  return accepted;
}

// Reads through team_, so it must be called after Run has set it.
void TSetTeamNameDlg::Setup() {
  OKBtn.SetEnabled(false);
  TeamLongName.SetText(team_->LongName);
  TeamShortName.SetText(team_->ShortName);
  CancelBtn.SetVisible(true);
  // Replaces the disabled state set above: a team that already has both names opens with OK
  // enabled.
  UpdateControls();
  SetActiveControl(&TeamLongName);
}

void TSetTeamNameDlg::UpdateControls() {
  OKBtn.SetEnabled(!TeamLongName.Text().empty() && !TeamShortName.Text().empty());
}

void TSetTeamNameDlg::OKBtnClick() {
  team_->LongName = TeamLongName.Text();
  team_->ShortName = TeamShortName.Text();
  Accept();
}

void TSetTeamNameDlg::CancelBtnClick() {
  // Cleared before Refuse, so the flag already says the wizard is over when Run returns to its
  // caller.
  WizardRunning = false;
  Refuse();
}
