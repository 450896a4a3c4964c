#include "screens/decision_ui.h"

#include "screens/ask_more_salary_dlg.h"
#include "screens/coach_options_dlg.h"
#include "screens/invite_coach_dlg.h"
#include "screens/sell_player_dlg.h"

namespace {
template <typename T>
T& Made(std::unique_ptr<T>& window) {
  if (!window) window = CreateForm<T>();
  return *window;
}
}  // namespace

bool DecisionUi::RunPlayerAuction(TTeam& seller, TPlayer& player, std::int32_t basePrice) {
  return Made(sellPlayerDlg).Run(seller, player, basePrice);
}

bool DecisionUi::RunSalaryDemand(TTeam& club, TPlayer& player, std::int32_t amount,
                                 std::uint8_t kind) {
  return Made(askMoreSalaryDlg).Run(club, player, amount, kind);
}

bool DecisionUi::RunJobOffer(TCoach& coach, TTeam& club) {
  return Made(inviteCoachDlg).Run(coach, club);
}

bool DecisionUi::RunCoachProfile(TCoach& coach) { return Made(coachOptionsDlg).Run(coach); }
