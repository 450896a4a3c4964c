/*
 * Passes each decision to its global dialog and hands the dialog's bool answer back unchanged. The
 * dialogs must exist before the first call, since the pointers are not tested, and each call waits
 * on the Run of its dialog.
 */
#include "screens/decision_ui.h"

#include "screens/ask_more_salary_dlg.h"
#include "screens/coach_options_dlg.h"
#include "screens/invite_coach_dlg.h"
#include "screens/sell_player_dlg.h"

bool DecisionUi::RunPlayerAuction(TTeam& seller, TPlayer& player, std::int32_t basePrice) {
  return sellPlayerDlg->Run(seller, player, basePrice);
}

bool DecisionUi::RunSalaryDemand(TTeam& club, TPlayer& player, std::int32_t amount,
                                 SalaryDemandKind kind) {
  return askMoreSalaryDlg->Run(club, player, amount, kind);
}

bool DecisionUi::RunJobOffer(TCoach& coach, TTeam& club) {
  return inviteCoachDlg->Run(coach, club);
}

bool DecisionUi::RunCoachProfile(TCoach& coach) { return coachOptionsDlg->Run(coach); }
