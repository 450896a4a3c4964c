/*
 * Plays the user interface's part with no person present: substitutions, penalties and line-ups go
 * to the computer's own routines, while shoot-outs and match days are looped to their end.
 */
#include "league/headless_ui.h"

#include "foundation/country.h"
#include "league/game_state.h"
#include "league/match_day_clock.h"
#include "league/match_days.h"
#include "league/penalty_kick.h"
#include "league/shoot_out.h"
#include "league/team.h"

void HeadlessUi::RunForcedSubstitution(TPlayer& injured, TTeam& club, TGame& /*game*/) {
  club.AutoSubstitute(injured, ReplaceInjured);
}

PenaltyOutcome HeadlessUi::RunPenaltyKick(TTeam& shooter, TTeam& defender, TPlayer*& taker) {
  return ComputerPenalty(shooter, defender, taker);
}

void HeadlessUi::ShowShootOut(TShootOut& shootOut) {
  while (!shootOut.Decided()) shootOut.TakeKick();
}

bool HeadlessUi::RunSelectGame(std::string& /*name*/) {
  StartAborted = true;
  return false;
}

void HeadlessUi::RunPrepareGame(TGame& /*game*/, TTeam& club, std::int32_t /*round*/) {
  club.AutoSelectLineUp();
}

bool HeadlessUi::RunMatchDay(TMatchDayClock::Mode mode, const std::string& /*caption*/) {
  // Building the clock already counts an appearance for each player on the pitch, so line-ups must
  // be set before.
  TMatchDayClock clock(mode);
  while (!clock.Over()) clock.Advance();
  // DayGames must exist here; it is counted as the finished day left it.
  return HumanSidesToday(*Game().DayGames) > 0;
}
