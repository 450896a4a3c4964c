// One whole season played headless: the 48 Portuguese clubs of the default
// data folder, every club run by the computer, every match day on its clock;
// nobody is asked anything.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/country.h"
#include "foundation/settings.h"
#include "foundation/team_file_records.h"
#include "league/country_selection.h"
#include "league/currency.h"
#include "league/game_driver.h"
#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/headless_ui.h"
#include "league/new_game.h"
#include "platform/binary_file.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/random.h"

namespace {

// Portugal alone, with all its team files, as the country choice chooses it.
void SelectPortugal() {
  TCountrySelection selection;
  selection.CountTeamFiles();
  selection.Toggle(*FindCountry(FindBy::Code, "POR"));
}

void PlayOneSeason(benchmark::State& state) {
  const std::filesystem::path settings =
      std::filesystem::temp_directory_path() / "torvalo-season-bench.ini";
  SettingsIni = std::make_unique<IniFile>(settings.string());
  DataDirectory = ProgramFolder();
  HeadlessUi ui;
  SetGameUi(&ui);
  LoadCountries();
  if (FindCountry(FindBy::Code, "POR") == nullptr) {
    state.SkipWithError("no default data folder beside the program");
    return;
  }
  SelectPortugal();
  ReplaceGame(std::make_unique<GameState>());
  Game().CurrentCurrency = CurrencyTable[0];
  GameRandom().Seed(1998);
  BuildNewGame();
  if (Game().QuitGame != 0 || StartAborted) {
    state.SkipWithError("the default league could not be built");
    return;
  }
  for (auto _ : state) PlaySeason();
  state.counters["clubs"] = Game().AllTeams.Count();
  SetGameUi(nullptr);
  std::filesystem::remove(settings);
}
BENCHMARK(PlayOneSeason)->Unit(benchmark::kMillisecond);

}  // namespace
