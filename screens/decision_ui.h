#pragma once

#include <cstdint>

#include "league/transfers.h"

class TCoach;
class TPlayer;
class TTeam;

// The windows of a human coach's decisions that the game's GameUi forwards
// to: the auction, the salary demand, the job offer and the coach profile.
// Each window is made at start-up and kept in its global.
class DecisionUi {
 public:
  bool RunPlayerAuction(TTeam& seller, TPlayer& player, std::int32_t basePrice);
  bool RunSalaryDemand(TTeam& club, TPlayer& player, std::int32_t amount, SalaryDemandKind kind);
  bool RunJobOffer(TCoach& coach, TTeam& club);
  bool RunCoachProfile(TCoach& coach);
};
