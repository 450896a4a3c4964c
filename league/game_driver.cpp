#include "league/game_driver.h"

#include <stdexcept>
#include <string>

#include "foundation/country.h"
#include "foundation/settings.h"
#include "league/coach.h"
#include "league/currency.h"
#include "league/division.h"
#include "league/end_of_season.h"
#include "league/fixture_tables.h"
#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/history.h"
#include "league/match_days.h"
#include "league/new_game.h"
#include "league/player.h"
#include "league/saved_game.h"
#include "league/team.h"
#include "platform/random.h"

namespace {

bool Stopped() { return Game().QuitGame != 0 || StartAborted; }

// The saved-game dialog, and the chosen game read when it is to be
// continued. The name chosen for a new game is kept for its saves.
bool LoadGame() {
  StartAborted = false;
  std::string name;
  const bool continueGame = Ui().RunSelectGame(name);
  Game().SavedGameName = name;
  if (!continueGame) return false;
  LoadSavedGame(Game().SavedGameName.str());
  return true;
}

void ChooseCurrency() {
  const std::size_t chosen = Ui().ChooseCurrency();
  if (chosen >= CurrencyTable.size()) throw std::out_of_range("Moeda inexistente");
  Game().CurrentCurrency = CurrencyTable[chosen];
}

// Countries, currency, the league and its human coaches. Stops early when
// the selection is abandoned or the league cannot be built.
void StartNewGame() {
  if (!Ui().SelectCountries()) {
    StartAborted = true;
    Game().QuitGame = 1;
    return;
  }
  ChooseCurrency();
  NewGame();
  if (Stopped()) return;
  Ui().GetHumanPlayers();
  AddCareerStartEvents();
}

}  // namespace

void RunGame() {
  Randomize();
  Ui().ShowAbout();
  Game().QuitGame = 0;
  LoadCountries();
  if (!LoadGame() && !StartAborted) StartNewGame();
  if (Stopped()) return;
  ReadGameOptions();
  while (!Stopped()) PlaySeason();
}

void PlaySeason() {
  GameState& game = Game();
  if (game.ResumeTeamId == 0)
    StartSeason();
  else
    game.SavedThisRound = 1;  // the round the game was loaded in is not saved again
  for (game.CurrentRound = game.FirstRound; game.CurrentRound <= kLeagueRounds;
       ++game.CurrentRound) {
    if (game.QuitGame != 0) break;
    if (game.LeagueDayDone == 0) PlayLeagueDay();
    if (game.QuitGame == 0 && game.CurrentRound % 2 == 0) PlayCupDay();
    game.LeagueDayDone = 0;
    game.SavedThisRound = 0;
  }
  if (game.QuitGame == 0) {
    EndSeason();
    // The season's matches and whatever the lists dropped are gone for good.
    game.FreeDroppedRecords();
  } else {
    WriteOptions();
  }
}

void StartSeason() {
  GameState& game = Game();
  game.CupTeams.Clear();
  ForEachItem<TTeam>(game.AllTeams, [&](TTeam& club) {
    game.CupTeams.Add(&club);
    club.OutOfCup = 0;
  });
  for (int i = 0; i < TListOfDivisions::kDivisions; ++i)
    game.Divisions->Divisions(i)->NewSeason(i < TListOfDivisions::kLeagueDivisions);
  ForEachItem<TPlayer>(game.AllPlayers, [](TPlayer& player) {
    player.SeasonGoals = 0;
    player.MovedThisSeason = 0;
  });
  game.ResumeTeamId = 0;
  game.FirstRound = 1;
  game.LeagueDayDone = 0;
}

void AddCareerStartEvents() {
  GameState& game = Game();
  ForEachItem<TTeam>(game.AllTeams, [&](TTeam& club) {
    club.Coach->History.Add(game.New<TCoachEvent>(JoinedAsHuman, game.SeasonYear, club.Id));
  });
}

void WriteOptions() {
  const GameState& game = Game();
  WriteGameOptions(game.CurrentCurrency.Name, game.SavedGameName.str());
}
