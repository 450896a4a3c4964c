#pragma once

#include <cstdint>

#include "league/game.h"
#include "league/penalty_kick.h"

class TGame;
class TPlayer;
class TShootOut;
class TTeam;

// The match windows the game's GameUi forwards to: the substitution
// dialogs, the penalty window and the shoot-out window. Each window is made
// at start-up and kept in its global.
class MatchUi {
 public:
  void RunSubstitution(SubstitutionReason reason, TTeam& club, TGame& game);
  void RunForcedSubstitution(TPlayer& injured, TTeam& club, TGame& game);
  PenaltyOutcome RunPenaltyKick(TTeam& shooter, TTeam& defender, TPlayer*& taker);
  void ShowShootOut(TShootOut& shootOut);
};
