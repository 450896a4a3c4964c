#pragma once

#include <cstdint>

class TTeam;

// The season windows the game's GameUi forwards to: the league table, the
// cup draw and the end-of-season report. Each window is made at start-up
// and kept in its global.
class SeasonUi {
 public:
  void ShowLeagueTable(std::int16_t round, bool autoClose, TTeam* viewer);
  void ShowCupDraw();
  // The season's prizes are booked before the report opens.
  void ShowEndOfSeason(TTeam& champion, TTeam& cupWinner);
};
