#include "screens/match_ui.h"

#include <memory>

#include "screens/forced_substitution_dlg.h"
#include "screens/penalties_dlg.h"
#include "screens/penalty_dlg.h"
#include "screens/substitution_dlg.h"

namespace {
// Start-up creates the windows with the others; until then make them here.
template <typename T>
T& Made(std::unique_ptr<T>& window) {
  if (!window) window = CreateForm<T>();
  return *window;
}
}  // namespace

void MatchUi::RunSubstitution(std::int16_t reason, TTeam& club, TGame& game) {
  Made(substitutionDlg).Run(reason, club, game);
}

void MatchUi::RunForcedSubstitution(TPlayer& injured, TTeam& club, TGame& game) {
  Made(forcedSubstitutionDlg).Run(injured, club, game);
}

std::uint8_t MatchUi::RunPenaltyKick(TTeam& shooter, TTeam& defender, TPlayer*& taker) {
  return Made(penaltyDlg).Run(shooter, defender, taker);
}

void MatchUi::ShowShootOut(TShootOut& shootOut) { Made(PenaltiesDlg).Run(shootOut); }
