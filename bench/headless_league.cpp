/*
 * Sets up a windowless league of a requested size and lets it run under a counting interface. A
 * session's constructor fills the process-wide settings, data folder, interface and country list,
 * and keeps the team-file count of each country. NewLeague can then be called repeatedly: it
 * replaces the game, spreads the clubs over the countries from those counts, seeds the generators
 * and builds.
 */
#include "bench/headless_league.h"

#include <unistd.h>
#include <algorithm>
#include <memory>

#include "foundation/country.h"
#include "foundation/settings.h"
#include "league/coach.h"
#include "league/country_selection.h"
#include "league/currency.h"
#include "league/game.h"
#include "league/game_driver.h"
#include "league/game_state.h"
#include "league/new_game.h"
#include "league/player_auction.h"
#include "league/saved_game.h"
#include "league/team.h"
#include "platform/binary_file.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/random.h"

namespace {
constexpr std::int32_t kFirstSeasonYear = 2000;
constexpr const char* kFirstCountry = "POR";
constexpr const char* kHumanNames[] = {"Ana", "Rui", "Eva", "Gil", "Ivo", "Lia"};

}  // namespace

bool BenchUi::RunPlayerAuction(TTeam& seller, TPlayer& player, std::int32_t basePrice) {
  TPlayerAuction auction(seller, player, basePrice);
  while (!auction.Ended()) auction.Tick();
  ++Auctions;
  if (auction.Sold()) ++Sales;
  return auction.Sold();
}

bool BenchUi::RunMatchDay(TMatchDayClock::Mode mode, const std::string& caption) {
  ForEachItem<TGame>(*Game().DayGames, [this](const TGame& game) {
    if (game.HasClubs()) ++Matches;
  });
  return HeadlessUi::RunMatchDay(mode, caption);
}

HeadlessSession::HeadlessSession(GameUi& ui)
    : ui_(ui),
      settings_(std::filesystem::temp_directory_path() /
                ("torvalo-bench-" + std::to_string(::getpid()) + ".ini")) {
  SettingsIni = std::make_unique<IniFile>(settings_.string());
  DataDirectory = ProgramFolder();
  SetGameUi(&ui_);
  LoadCountries();
  TCountrySelection selection;
  // Kept apart from the countries because SelectCountries overwrites TeamCount for each new
  // league.
  for (const TCountry* country : selection.CountTeamFiles())
    teamFiles_[country->Code.str()] = country->TeamCount;
}

HeadlessSession::~HeadlessSession() {
  SetGameUi(nullptr);
  std::filesystem::remove(settings_);
}

int HeadlessSession::MaxClubs() const {
  int clubs = 0;
  for (const auto& [code, count] : teamFiles_) clubs += count;
  return std::min(clubs, kMaxClubs);
}

void HeadlessSession::SelectCountries(int clubs) {
  std::vector<TCountry*> order;
  if (TCountry* first = FindCountry(FindBy::Code, kFirstCountry)) order.push_back(first);
  for (int i = 0; i < Countries->Count(); ++i) {
    TCountry* country = Countries->Country(i);
    country->Selected = false;
    country->TeamCount = 0;
    if (country->Code.str() != kFirstCountry) order.push_back(country);
  }
  // Takes each country's files until the request is used up: with 50 clubs wanted and files of 34
  // and 30, the first gives 34 and the second 16; later countries stay unselected.
  for (TCountry* country : order) {
    const auto files = teamFiles_.find(country->Code.str());
    if (clubs == 0 || files == teamFiles_.end()) continue;
    const int taken = std::min(clubs, files->second);
    country->Selected = true;
    country->TeamCount = static_cast<std::uint16_t>(taken);
    clubs -= taken;
  }
}

bool HeadlessSession::NewLeague(const LeagueSetup& setup) {
  // Refused before the running game is touched; a failure further down comes after the former game
  // has been replaced.
  if (!HasData() || setup.Clubs > MaxClubs()) return false;
  ReplaceGame(std::make_unique<GameState>());
  // The price levels live outside GameState, so replacing the game does not reset them.
  InflationLevel = 2.0L;
  EconomyFactor = 1.0L;
  SelectCountries(setup.Clubs);
  Game().CurrentCurrency = CurrencyTable[0];
  // Seeded before building, so any draws made while building depend on the seed too.
  GameRandom().Seed(setup.Seed);
  CosmeticRandom().Seed(setup.Seed);
  BuildNewGame();
  if (Game().QuitGame != 0 || StartAborted) return false;
  Game().SeasonYear = kFirstSeasonYear;
  // Names repeat after six coaches: index 6 gives Ana again. When no club is assigned, the loop
  // goes on with one coach fewer.
  for (int i = 0; i < setup.HumansOnHoliday; ++i)
    if (TTeam* club = AssignHumanCoach(kHumanNames[i % std::size(kHumanNames)]))
      club->Coach->OnHoliday = 1;
  AddCareerStartEvents();
  return Game().AllTeams.Count() == setup.Clubs;
}

std::vector<std::uint8_t> SavedGameBytes() {
  BinaryFile file = BinaryFile::CreateWrite("bench.t98");
  WriteSavedGame(file, "Bench\r01-01-2000 12:00");
  return file.Bytes();
}
