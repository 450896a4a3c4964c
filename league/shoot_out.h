#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "league/penalty_kick.h"

class TCalendarEntry;
class TGame;
class TPlayer;
class TTeam;

// The shoot-out of a cup tie still level after extra time, one kick at a
// time: the home club kicks first, each club's players on the pitch in
// order of penalty rating, over and over; five kicks each, then sudden
// death, stopping as soon as one club can no longer be caught. When neither
// club has anybody on the pitch no kick can ever score: one draw decides the
// tie at once, with no kick taken.
class TShootOut {
 public:
  struct Side {
    std::int16_t Kicks = 0;
    std::int16_t Goals = 0;
    std::int16_t NextKicker = 0;  // squad index where the search for the next kicker starts
    TTeam* Team = nullptr;
  };
  struct Kick {
    std::int16_t Side = 0;  // 0 home, 1 away
    TPlayer* Kicker = nullptr;
    PenaltyOutcome Outcome = NoPenaltyKick;
  };

  // Sorts both squads for kicking (players on the pitch first, best-rated
  // first); they stay in that order. Draws the lot when nobody can kick.
  TShootOut(TTeam& home, TTeam& away);

  // The next kick; none once decided.
  Kick TakeKick();
  bool Decided() const { return decided_; }
  // The away club goes through on equal goals too, unless the lot decided.
  bool AwayGoesThrough() const {
    return lotWinner_ ? *lotWinner_ == 1 : Sides[1].Goals >= Sides[0].Goals;
  }

  std::array<Side, 2> Sides;
  std::uint8_t KickingSide = 0;

 private:
  TPlayer* NextKicker(Side& side) const;

  bool decided_ = false;
  std::optional<std::uint8_t> lotWinner_;  // the side the lot sent through
};

// After a kick of `kickingSide`: one club can no longer be caught within
// the first five kicks, or a pair of sudden-death kicks was decided.
bool ShootOutOver(std::uint8_t kickingSide, const TShootOut::Side& home,
                  const TShootOut::Side& away);

// Decides a level cup tie: shown kick by kick in the shoot-out window when a
// person's club plays, when the computer's penalties are to be seen or in the
// final; computed from the clubs' skills otherwise. Marks the two calendar
// entries (either may be nil) won or lost on penalties. True when the away
// club goes through.
bool ShootOut(TGame& game, TCalendarEntry* homeEntry, TCalendarEntry* awayEntry);
