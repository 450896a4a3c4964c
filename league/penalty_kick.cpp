/*
 * Decides the result of a penalty from two random draws, one for the taker and one for the
 * goalkeeper. TakePenalty leads either to the window or to ComputerPenalty, which picks the taker
 * and hands him to KickPenalty.
 */
#include "league/penalty_kick.h"

#include "league/game_ui.h"
#include "league/player.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "platform/cp1252.h"
#include "platform/random.h"

// Indexed by PenaltyOutcome, so the order must match the enum.
const std::array<const char*, 7> PenaltyOutcomeNames = {
    "", "GOLO", "Defendeu", "Ao poste", "À barra"_cp, "Ao lado", "Por cima"};

PenaltyOutcome KickPenalty(const TPlayer& taker, const TPlayer* goalkeeper) {
  const std::int32_t shot = Random(taker.PenaltyRating());
  const std::int32_t save = Random(goalkeeper != nullptr ? goalkeeper->Skill : 0);
  // A quarter of the kicks may miss the target; a strong shot hits it anyway.
  if (Random(4) == 0) {
    // Rising limits: a shot of 10 or 11 hits the bar, 12 the post, and 13 or more goes on to the
    // goalkeeper.
    if (shot < 4) return PenaltyWide;
    if (shot < 10) return PenaltyOver;
    if (shot < 12) return PenaltyHitBar;
    if (shot < 13) return PenaltyHitPost;
  }
  // A tie scores.
  return shot < save ? PenaltySaved : PenaltyScored;
}

PenaltyOutcome TakePenalty(TTeam& shooter, TTeam& defender, TPlayer*& taker) {
  if (TTeam::IsActiveHumanTeam(&shooter) || TTeam::IsActiveHumanTeam(&defender))
    return Ui().RunPenaltyKick(shooter, defender, taker);
  return ComputerPenalty(shooter, defender, taker);
}

PenaltyOutcome ComputerPenalty(TTeam& shooter, TTeam& defender, TPlayer*& taker) {
  taker = static_cast<TPlayer*>(BestOf(shooter.Squad, PenaltyTakerOrder));
  if (taker == nullptr) return NoPenaltyKick;
  return KickPenalty(*taker, defender.PenaltyGoalkeeper());
}
