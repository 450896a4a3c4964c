/*
 * Puts a job offer to a coach and does not let go until he has answered. Run resets the flags,
 * shows the window and returns Answer; the two answer buttons set Answer and MayClose before they
 * call Close. Each attempt to close passes through FormCloseQuery, so one made by other means is
 * refused while MayClose is false.
 */
#include "screens/invite_coach_dlg.h"

#include "league/coach.h"
#include "league/team.h"
#include "screens/squad_ui.h"

namespace {
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 150;
constexpr int kMargin = 10;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 27;
}  // namespace

std::unique_ptr<TinviteCoachDlg> inviteCoachDlg;

TinviteCoachDlg::TinviteCoachDlg() : Form("inviteCoachDlg") {
  SetCaption("Convite");
  SetDialogFrame(kClientWidth, kClientHeight);
  Font() = TFont("Arial", 13, false);

  textCoachName.Font() = TFont("Arial", 15, true);
  textCoachName.SetBounds(kMargin, kMargin, kClientWidth - 2 * kMargin, 20);
  Label1.SetCaption("Quer vir treinar o");
  Label1.SetBounds(kMargin, 40, kClientWidth - 2 * kMargin, 18);
  textTeamName.Font() = TFont("Arial", 18, true);
  textTeamName.SetBounds(kMargin, 62, kClientWidth - 2 * kMargin, 26);

  const int buttonTop = kClientHeight - kMargin - kButtonHeight;
  yesBtn.SetKind(TBitBtnKind::bkYes);
  // Cleared after the kind is set, so that the button closes the window through its handler alone,
  // where MayClose is set first.
  yesBtn.SetModalResult(mrNone);
  yesBtn.SetBounds(kMargin, buttonTop, kButtonWidth, kButtonHeight);
  yesBtn.OnClick = [this] { yesBtnClick(); };
  noBtn.SetKind(TBitBtnKind::bkNo);
  noBtn.SetModalResult(mrNone);
  // Escape counts as a refusal.
  noBtn.SetCancel(true);
  noBtn.SetBounds(kMargin + kButtonWidth + 10, buttonTop, kButtonWidth, kButtonHeight);
  noBtn.OnClick = [this] { noBtnClick(); };
  plantelBtn.SetCaption("Plantel...");
  plantelBtn.SetBounds(kClientWidth - kMargin - kButtonWidth, buttonTop, kButtonWidth,
                       kButtonHeight);
  plantelBtn.OnClick = [this] { plantelBtnClick(); };

  // Held as a replaceable function; this default opens the squad with a short-lived SquadUi.
  ShowSquad = [](TTeam& club) { SquadUi().RunSquad(club, nullptr, nullptr); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

bool TinviteCoachDlg::Run(TCoach& coach, TTeam& club) {
  // The previous answer left this true, which would let the window close unanswered.
  MayClose = false;
  Answer = false;
  club_ = &club;
  textCoachName.SetCaption(coach.Attr.Name.str());
  textTeamName.SetCaption(club.Attr.ShortName.str() + " ?");
  plantelBtn.SetVisible(true);
  ShowModal();
  // The club is borrowed for the length of the modal window; afterwards plantelBtnClick finds null
  // and does nothing.
  club_ = nullptr;
  return Answer;
}

void TinviteCoachDlg::yesBtnClick() {
  Answer = true;
  MayClose = true;
  Close();
}

void TinviteCoachDlg::noBtnClick() {
  Answer = false;
  MayClose = true;
  Close();
}

void TinviteCoachDlg::plantelBtnClick() {
  if (club_ != nullptr) ShowSquad(*club_);
}

void TinviteCoachDlg::FormCloseQuery(bool& canClose) { canClose = MayClose; }
