#pragma once

#include <cstdint>

class TListOfPlayers;
class TPlayer;

// The goals that rank a player: his career total, or this season's.
std::int32_t PlayerGoals(const TPlayer& player, bool allTime);

// The best scorers of the season or of all time, best first: every player
// within reach of the best total, reaching further down when that leaves
// fewer than six. Appended to `list`; empty when nobody has scored.
void CollectTopScorers(bool allTime, TListOfPlayers& list);
// Shows those scorers in the object list window; answers the player chosen
// there by a double click, or nil.
TPlayer* ShowTopScorers(bool allTime);

// The most goals any player scored this season; 0 when nobody scored.
std::int32_t BestSeasonGoals();
// The players who scored that many, in the order of the list of all players;
// nobody when nobody scored.
void CollectBestSeasonScorers(TListOfPlayers& list);
