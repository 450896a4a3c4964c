/*
 * Sets and checks the line-up stored in each player's MatchStatus. The selecting functions clear
 * the old choice, shuffle, let SelectLineUp mark the players and then sort the squad back for
 * display. SelectLineUp counts players already marked, so clearing must come first, and
 * SelectAutomatic relies on the same counting to build its team in two passes.
 */
#include "league/line_up_choice.h"

#include <algorithm>

#include "league/player.h"
#include "league/sort_orders.h"
#include "league/team.h"

namespace {
constexpr int kOutfieldStarters = 10;
constexpr int kMaxBench = 5;
constexpr int kMaxSubstitutions = 3;
constexpr int kMaxCore = 3;
// Asks SelectLineUp for as many of a line as the pitch takes.
constexpr std::int16_t kAnyNumber = 10;

void ClearSelection(TTeam& club) {
  ForEachItem<TPlayer>(club.Squad, [](TPlayer& player) { player.MatchStatus = NotSelected; });
}
}  // namespace

const std::array<Formation, 12> Formations = {{
    {"3-3-4", 3, 3, 4},
    {"3-4-3", 3, 4, 3},
    {"4-2-4", 4, 2, 4},
    {"4-3-3", 4, 3, 3},
    {"4-4-2", 4, 4, 2},
    {"4-5-1", 4, 5, 1},
    {"5-2-3", 5, 2, 3},
    {"5-3-2", 5, 3, 2},
    {"5-4-1", 5, 4, 1},
    {"5-5-0", 5, 5, 0},
    {"6-3-1", 6, 3, 1},
    {"6-4-0", 6, 4, 0},
}};

bool FormationAvailable(const TTeam& club, const Formation& formation) {
  return club.HasFitPlayers(1, formation.Defenders, formation.Midfielders, formation.Forwards);
}

bool CheckSelection(TTeam& club) {
  int fitOutfield = 0;
  int goalkeepersOnPitch = 0;
  int outfieldOnPitch = 0;
  int substitutes = 0;
  bool unfitSelected = false;
  ForEachItem<const TPlayer>(club.Squad, [&](const TPlayer& player) {
    const bool goalkeeper = player.Attr.Position == Goalkeeper;
    // A player sold this match day is still listed but plays for nobody.
    if (player.MayPlay() && !goalkeeper) ++fitOutfield;
    if (player.MatchStatus == NotSelected) return;
    if (!player.MayPlay()) unfitSelected = true;
    if (player.MatchStatus == Substitute)
      ++substitutes;
    else if (goalkeeper)
      ++goalkeepersOnPitch;
    else
      ++outfieldOnPitch;
  });
  club.SubstitutionsLeft = static_cast<std::int16_t>(std::min(substitutes, kMaxSubstitutions));
  // With only 8 fit outfield players, exactly 8 must be on the pitch; with 14, exactly 10.
  return !unfitSelected && goalkeepersOnPitch == 1 &&
         outfieldOnPitch == std::min(kOutfieldStarters, fitOutfield) && substitutes <= kMaxBench;
}

void SelectPlayers(TTeam& club, std::int16_t goalkeepers, std::int16_t defenders,
                   std::int16_t midfielders, std::int16_t forwards, bool bench) {
  ClearSelection(club);
  ShuffleList(club.Squad);
  club.SelectLineUp(goalkeepers, defenders, midfielders, forwards, bench);
  SortList(club.Squad, PlayerOrder);
}

void SelectFormation(TTeam& club, const Formation& formation) {
  SelectPlayers(club, 1, formation.Defenders, formation.Midfielders, formation.Forwards, true);
}

// Ten wanted per line leaves SelectLineUp's limit of ten outfield starters as the only bound, so
// the sort order decides who plays.
void SelectBest(TTeam& club) { SelectPlayers(club, 1, kAnyNumber, kAnyNumber, kAnyNumber, true); }

std::int16_t LineCore(int players) {
  // Five players give min(3, 4) = 3, three give 2, and an empty line gives max(0, -1) = 0.
  return static_cast<std::int16_t>(std::max(0, std::min(kMaxCore, players - 1)));
}

void SelectAutomatic(TTeam& club) {
  ClearSelection(club);
  ShuffleList(club.Squad);
  club.SelectLineUp(0, LineCore(club.PositionCounts[Defender]),
                    LineCore(club.PositionCounts[Midfielder]),
                    LineCore(club.PositionCounts[Forward]), false);
  // The second pass keeps the core and fills the rest: cores of 3, 3 and 2 leave two outfield
  // places, besides the goalkeeper and bench held back until now.
  club.SelectLineUp(1, kAnyNumber, kAnyNumber, kAnyNumber, true);
  SortList(club.Squad, PlayerOrder);
}
