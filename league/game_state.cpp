#include "league/game_state.h"

#include <limits>
#include <stdexcept>

#include "foundation/settings.h"
#include "league/coach.h"
#include "league/division.h"
#include "league/player.h"
#include "league/team.h"
#include "platform/cp1252.h"

namespace {
std::unique_ptr<GameState>& RunningGame() {
  static std::unique_ptr<GameState> game = std::make_unique<GameState>();
  return game;
}

bool SquadHoldsPlayerId(const TTeam& team, std::int32_t id) {
  for (Handle item : team.Squad.Handles())
    if (item != nullptr && static_cast<const TPlayer*>(item)->Id == id) return true;
  return false;
}
}  // namespace

GameState& Game() { return *RunningGame(); }

std::unique_ptr<GameState> ReplaceGame(std::unique_ptr<GameState> game) {
  if (!game) throw std::invalid_argument("Falta o jogo que substitui o jogo em curso");
  std::swap(game, RunningGame());
  return game;
}

void InitLeagueModel() {
  ReplaceGame(std::make_unique<GameState>());
  viewGetTeams = 1;
}

std::int16_t GameState::NextObjectId() {
  // Ids are positive and must fit the 16 bits the files store them in.
  if (NextId < 1 || NextId == std::numeric_limits<std::int16_t>::max())
    throw std::overflow_error(
        "O jogo não pode criar mais objectos: os números de identificação "
        "esgotaram-se"_cp);
  return NextId++;
}

TTeam* GameState::FindTeam(LookUp kind, std::int32_t id) {
  const auto find = [this](auto test) {
    return static_cast<TTeam*>(AllTeams.FirstThat([&test](Handle item) {
      return item != nullptr && test(*static_cast<const TTeam*>(item));
    }));
  };
  switch (kind) {
    case LookUp::ById:
      return find([id](const TTeam& team) { return team.Id == id; });
    case LookUp::ByCoachId:
      return find(
          [id](const TTeam& team) { return team.Coach != nullptr && team.Coach->Id == id; });
    case LookUp::ByPlayerId:
      return find([id](const TTeam& team) { return SquadHoldsPlayerId(team, id); });
    default:
      return nullptr;
  }
}

TPlayer* GameState::FindPlayer(LookUp kind, std::int32_t id) {
  if (kind != LookUp::ById) return nullptr;
  return static_cast<TPlayer*>(AllPlayers.FirstThat([id](Handle item) {
    return item != nullptr && static_cast<const TPlayer*>(item)->Id == id;
  }));
}

TCoach* GameState::FindCoach(LookUp kind, std::int32_t id) {
  if (kind != LookUp::ById) return nullptr;
  return static_cast<TCoach*>(Coaches.FirstThat(
      [id](Handle item) { return item != nullptr && static_cast<const TCoach*>(item)->Id == id; }));
}

TReferee* GameState::FindReferee(LookUp kind, std::int32_t id) {
  if (kind != LookUp::ById || Referees == nullptr) return nullptr;
  return static_cast<TReferee*>(Referees->FirstThat([id](Handle item) {
    return item != nullptr && static_cast<const TReferee*>(item)->Id == id;
  }));
}

TDivision* GameState::FindDivisionOfTeam(LookUp kind, std::int32_t id) {
  if (kind != LookUp::ById || Divisions == nullptr) return nullptr;
  return static_cast<TDivision*>(Divisions->FirstThat([id](Handle item) {
    if (item == nullptr) return false;
    for (const Handle club : static_cast<const TDivision*>(item)->Teams.Handles())
      if (club != nullptr && static_cast<const TTeam*>(club)->Id == id) return true;
    return false;
  }));
}
