/*
 * Counts, adds and removes the human coaches in the running game's coach list, and lets the
 * computer redo a club's line-up. AddHumanCoach and RemoveHumanCoach do not test the limits
 * themselves, so a caller has to ask MayAddHumanCoach or MayRemoveHumanCoach first. A coach's club
 * is found through his id, so two coaches must not share one.
 */
#include "league/coach_manager.h"

#include "league/coach.h"
#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/history.h"
#include "league/new_game.h"
#include "league/team.h"

namespace {
bool HasClub(const TCoach& coach) { return FindTeam(LookUp::ByCoachId, coach.Id) != nullptr; }
}  // namespace

std::int16_t CountHumanCoaches() {
  std::int16_t count = 0;
  ForEachItem<TCoach>(Game().Coaches, [&count](const TCoach& coach) {
    if (coach.Human != 0) ++count;
  });
  return count;
}

bool MayAddHumanCoach() { return CountHumanCoaches() < kHumanPlayers; }

bool MayRemoveHumanCoach() { return CountHumanCoaches() >= 2; }

TCoach* AddHumanCoach(std::string_view name) {
  TCoach* coach = Game().New<TCoach>();
  coach->Human = 1;
  coach->Attr.Name = name;
  Game().Coaches.Add(coach);
  return coach;
}

TCoach* FreeComputerCoach() {
  for (const Handle item : Game().Coaches.Handles()) {
    auto* coach = static_cast<TCoach*>(item);
    if (coach != nullptr && coach->Human == 0 && !HasClub(*coach)) return coach;
  }
  return nullptr;
}

bool RemoveHumanCoach(TCoach& coach) {
  GameState& game = Game();
  if (TTeam* club = FindTeam(LookUp::ByCoachId, coach.Id)) {
    TCoach* successor = FreeComputerCoach();
    // Tested before the first write, so a refusal leaves the club, its coach and the list as they
    // were.
    if (successor == nullptr) return false;
    club->Coach = successor;
    successor->MatchesManaged = 0;
    club->ResetFinances();
    successor->History.Add(game.New<TCoachEvent>(JoinedAsHuman, game.SeasonYear, club->Id));
  }
  game.Coaches.Remove(&coach);
  game.Coaches.Pack();
  return true;
}

bool HandOverToComputer(TTeam& club) {
  if (TTeam::IsActiveHumanTeam(&club)) return false;
  club.RedoAutoLineUp();
  return true;
}
