// One whole season played headless: the 48 Portuguese clubs of the default
// data folder, every club run by the computer, every match day on its clock.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/country.h"
#include "foundation/settings.h"
#include "foundation/team_file_records.h"
#include "league/currency.h"
#include "league/game_driver.h"
#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/match_day_clock.h"
#include "league/new_game.h"
#include "league/shoot_out.h"
#include "platform/binary_file.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/random.h"

namespace {

// Nobody is asked anything: no club has a person in charge, so only the
// windows that everyone sees are opened, and they close at once.
class HeadlessUi : public GameUi {
 public:
  TTorObject* ShowObjectList(const std::string&, std::int32_t, std::int32_t, std::int32_t,
                             TTorList&) override {
    return nullptr;
  }
  bool RunCoachProfile(TCoach&) override { return false; }
  TPlayer* ShowObservedPlayers(TCoach&) override { return nullptr; }
  void ShowStadium(TTeam&, TStadium&, bool) override {}
  bool RunPlayerAuction(TTeam&, TPlayer&, std::int32_t) override { return false; }
  bool RunSalaryDemand(TTeam&, TPlayer&, std::int32_t, std::uint8_t) override { return false; }
  bool RunJobOffer(TCoach&, TTeam&) override { return false; }
  void PauseMatchClock() override {}
  void ResumeMatchClock() override {}
  void ShowMatchRow(TGame& /*game*/) override {}
  void RunSubstitution(std::int16_t, TTeam&, TGame&) override {}
  void RunForcedSubstitution(TPlayer&, TTeam&, TGame&) override {}
  std::uint8_t RunPenaltyKick(TTeam&, TTeam&, TPlayer*& taker) override {
    taker = nullptr;
    return 0;
  }
  void ShowShootOut(TShootOut& shootOut) override {
    while (!shootOut.Decided()) shootOut.TakeKick();
  }
  void ShowAbout() override {}
  bool RunSelectGame(std::string&) override { return false; }
  bool SelectCountries() override { return false; }
  std::size_t ChooseCurrency() override { return 0; }
  void RunPrepareGame(TGame&, TTeam&, std::int32_t) override {}
  bool RunMatchDay(std::uint8_t mode, const std::string&) override {
    TMatchDayClock clock(mode);
    while (!clock.Over()) clock.Advance();
    return false;
  }
  void ShowLeagueTable(std::int16_t, bool, TTeam*) override {}
  void ShowCupDraw() override {}
  void RepaintMainWindow() override {}
  void ShowEndOfSeason(TTeam&, TTeam&) override {}
  void SetProgress(std::int32_t) override {}
  void OpenProgress(const std::string&, std::int32_t) override {}
  void CloseProgress() override {}
  void ShowError(const std::string&) override {}
  void GetHumanPlayers() override {}
};

void SelectPortugal() {
  TCountry* portugal = FindCountry(FindBy::Code, "POR");
  const std::string folder = FindPath(DataDirectory, "EQUIPAS").value_or("EQUIPAS");
  for (const std::string& name : ListFolder(folder, "*.tvt")) {
    TTeamAttr attr;
    BinaryFile file = BinaryFile::OpenRead(JoinPath(folder, name));
    attr.LoadFromFile(file);
    if (attr.Country == "POR") ++portugal->TeamCount;
  }
  portugal->Selected = true;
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
