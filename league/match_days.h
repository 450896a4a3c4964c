#pragma once

#include <cstdint>
#include <string>

class TListOfGames;

// The match days of a round: the league day of every round and the cup day
// that an even round may add. Both run headless when GameUi is scripted.

// The league match day of CurrentRound: the matches made (or taken over from
// the saved game), the clubs prepared, the live match day, the results
// booked, the coach changes shown, player development, the league table when
// due, the drift of the inflation level.
void PlayLeagueDay();
// The cup match day of CurrentRound when one is due: the draw, the ties, the
// live match day, the losers out of the cup.
void PlayCupDay();

// A cup day is due in `round` when the game holds more clubs than the cup
// keeps after that round's ties (64 after round 2 down to 1 after round 14).
bool CupDayDue(std::int16_t round, std::int32_t clubs);

// One day of the cup with `clubs` clubs still in it.
struct CupRound {
  std::int32_t Remaining = 1;  // the clubs that stay in the cup after the day
  std::int32_t Ties = 0;       // clubs beyond 2 x Ties have a bye
};
CupRound CupRoundOf(std::int32_t clubs);
// "FINAL", "Meias-finais", ... by the clubs that stay in the cup.
std::string CupRoundName(std::int32_t remaining);

// Finishes every match of DayGames in list order and empties the list.
void SettleDayGames();
// Every bought player joins his buyer at the salary he asks of it.
void CompleteTransfers();
// The four league divisions in league-table order; the pool is not sorted.
void SortLeagueTables();
// The inflation level's random walk after a league day, kept in 0.5 to 10.
void DriftInflation();
// The sides of the day's matches whose coach is an active human.
std::int16_t HumanSidesToday(const TListOfGames& games);
