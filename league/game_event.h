#pragma once

#include <cstdint>

#include "foundation/tor_object.h"
#include "league/match_row.h"

class TPlayer;

enum GameEventKind : std::int16_t {
  GoalEvent = 1,
  PenaltyGoalEvent = 2,
  RedCardEvent = 4,
  InjuryEvent = 5,
  AnnulledGoalEvent = 6,
};

// The side of a match a club plays on.
enum GameSide : std::int16_t { HomeSide = 0, AwaySide = 1 };

// One goal, penalty goal, red card, injury or annulled goal of a match.
class TGameEvent : public TTorObject {
 public:
  // The player's id and his position at the time are kept.
  TGameEvent(GameSide side, std::int16_t minute, GameEventKind kind, const TPlayer& player);

  // Appends the event's cell of the match-day window, filling `cell`.
  void Draw(RowPicture& picture, const TRect& cell) const;

  GameSide Side = HomeSide;
  std::int16_t Minute = 0;  // 1 to 120
  GameEventKind Kind = GoalEvent;
  std::int16_t PlayerId = 0;
  std::uint8_t Position = 0;
};
