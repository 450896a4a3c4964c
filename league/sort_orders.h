#pragma once

#include "foundation/tor_object.h"

// The orders of the game's lists, for SortList (InOrder(earlier, later):
// false exchanges the two neighbours) and BestOf (Better(candidate, best):
// true makes the candidate the best). What each answers on equal keys is
// part of the order: SortList exchanges equal neighbours whenever the answer
// is false, and BestOf lets the last of equal items win whenever it is true.

// Players by position, then by displayed name; false on equal keys.
bool PlayerOrder(Handle a, Handle b);
// Players by season goals (most first), then skill; true on equal keys.
bool SeasonScorerOrder(Handle a, Handle b);
// Players by skill plus season goals, highest first; true on equal keys.
bool LineUpOrder(Handle a, Handle b);
// Players by career goals (most first), then skill; true on equal keys.
bool CareerScorerOrder(Handle a, Handle b);
// Clubs by their slot in the current round's pairing order; false on equal slots.
bool RoundSlotOrder(Handle a, Handle b);
// Clubs by points, goal difference, goals scored; true on equal keys, so
// clubs level on all three keep their order.
bool LeagueTableOrder(Handle a, Handle b);
// Clubs by short name; true on equal names.
bool TeamNameOrder(Handle a, Handle b);
// Matches with active human coaches first (weight: per club 1 unless its
// coach is on holiday, plus 3 for a human coach); true on equal weights.
bool HumanGamesFirstOrder(Handle a, Handle b);
// Coaches by league titles, cup titles, points; true on equal keys.
bool CoachRankingOrder(Handle a, Handle b);
// Human coaches first, then by points; true on equal keys.
bool HumanCoachFirstOrder(Handle a, Handle b);
// Coaches by name; false on equal names.
bool CoachNameOrder(Handle a, Handle b);
// Players on the pitch first, by penalty rating; those off the pitch keep
// their order. As a BestOf test: the best penalty taker on the pitch, the
// last of equal ones.
bool PenaltyTakerOrder(Handle a, Handle b);

// BestOf test: the player on the pitch who faces a penalty, the lowest
// position first, then the highest skill; the first of equal players.
bool BetterGoalkeeper(Handle candidate, Handle best);
