/*
 * Tests a game's club lists and resume marks against the rules of play, changing nothing. Both
 * public checks first map each club to its division, then walk the day's rows through EveryRow,
 * which stops at the first row that fails. Missing lists and null items count as keeping the
 * rules, so a check that needs something to be present has to ask for it separately.
 */
#include "league/game_invariants.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "league/division.h"
#include "league/game.h"
#include "league/game_state.h"
#include "league/match_days.h"
#include "league/team.h"

namespace {

using DivisionOfClub = std::unordered_map<const TTeam*, int>;

// Where each club plays; nothing when a club is listed twice.
std::optional<DivisionOfClub> DivisionsOfClubs(const GameState& game) {
  // The key is the club's handle, so emplace also refuses a club listed twice within one division.
  // Without divisions the map is empty, which is a valid answer and differs from nullopt.
  DivisionOfClub divisions;
  if (game.Divisions == nullptr) return divisions;
  for (int i = 0; i < game.Divisions->Count(); ++i)
    for (const Handle item : game.Divisions->Divisions(i)->Teams.Handles())
      if (item != nullptr && !divisions.emplace(static_cast<const TTeam*>(item), i).second)
        return std::nullopt;
  return divisions;
}

bool Distinct(const TTorList& list) {
  std::unordered_set<Handle> seen;
  return std::all_of(list.Handles().begin(), list.Handles().end(),
                     [&seen](Handle item) { return item == nullptr || seen.insert(item).second; });
}

// `holds` for every row of the day, stopping at the first that fails it.
template <class Test>
bool EveryRow(const GameState& game, Test holds) {
  if (game.DayGames == nullptr) return true;
  const auto& rows = game.DayGames->Handles();
  return std::all_of(rows.begin(), rows.end(), [&holds](Handle item) {
    return item == nullptr || holds(*static_cast<const TGame*>(item));
  });
}

bool IsMatch(const TGame& row) { return row.Kind != CaptionRow; }

bool CupDayOfThisRound(const GameState& game) {
  return game.CurrentRound % 2 == 0 && CupDayDue(game.CurrentRound, game.AllTeams.Count());
}

}  // namespace

bool ClubListsHold(const GameState& game) {
  if (!DivisionsOfClubs(game) || !Distinct(game.CupTeams)) return false;
  // One set serves both sides: after A against B, a row C against A fails when A is inserted
  // again.
  std::unordered_set<const TTeam*> playing;
  return EveryRow(game, [&playing](const TGame& row) {
    if (!IsMatch(row)) return row.Home == nullptr && row.Away == nullptr;
    return row.Home != nullptr && row.Away != nullptr && row.Home != row.Away &&
           playing.insert(row.Home).second && playing.insert(row.Away).second;
  });
}

bool ResumeMarksFitTheDay(const GameState& game) {
  // Id 0 stands for no resume club, and then only caption rows may be in the day.
  if (game.ResumeTeamId == 0)
    return game.LeagueDayDone == 0 &&
           EveryRow(game, [](const TGame& row) { return !IsMatch(row); });
  const bool cupDay = game.LeagueDayDone != 0;
  const std::optional<DivisionOfClub> divisions = DivisionsOfClubs(game);
  if (!divisions || (cupDay && !CupDayOfThisRound(game))) return false;
  // The club's league division, or -1 when it is in none or in one at or past kLeagueDivisions.
  // Callers must test for -1 as well as for equality, or two clubs outside the league would seem
  // to share a division.
  const auto leagueDivision = [&divisions](const TTeam* club) {
    const auto found = divisions->find(club);
    return found != divisions->end() && found->second < TListOfDivisions::kLeagueDivisions
               ? found->second
               : -1;
  };
  const auto inCup = [&game](TTeam* club) { return game.CupTeams.IndexOf(club) >= 0; };
  bool resumedClubPlays = false;
  const bool rowsFit = EveryRow(game, [&](const TGame& row) {
    // A caption row fits a league day but fails a cup day.
    if (!IsMatch(row)) return !cupDay;
    if (row.Home == nullptr || row.Away == nullptr) return false;
    // Gathered across rows, so the club may appear in any of them; the result counts only when
    // every row was visited.
    resumedClubPlays =
        resumedClubPlays || row.Home->Id == game.ResumeTeamId || row.Away->Id == game.ResumeTeamId;
    if (cupDay) return row.Kind == CupGameKind && inCup(row.Home) && inCup(row.Away);
    return row.Kind == LeagueGame && leagueDivision(row.Home) >= 0 &&
           leagueDivision(row.Home) == leagueDivision(row.Away);
  });
  // A day with no rows passes EveryRow, so this second condition is what rejects it.
  return rowsFit && resumedClubPlays;
}
