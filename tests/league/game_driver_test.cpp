#include "league/game_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/country.h"
#include "foundation/settings.h"
#include "foundation/team_file_records.h"
#include "league/coach.h"
#include "league/division.h"
#include "league/history.h"
#include "league/league_test_support.h"
#include "league/saved_game.h"
#include "platform/files.h"
#include "platform/temp_folder.h"

namespace {

constexpr std::size_t kPesetas = 2;

// The windows of a whole game: a new game of the Portuguese clubs, one
// human coach who declines every job offer and kicks his penalties as the
// computer would, and hooks at each preparation and match day.
class DriverUi : public ScriptedUi {
 public:
  void ShowAbout() override { ++aboutBoxes; }
  bool RunSelectGame(std::string& name) override {
    ++selectGameDialogs;
    name = gameName;
    if (cancelStart) StartAborted = true;
    return continueGame;
  }
  bool SelectCountries() override {
    ++countrySelections;
    if (!countriesChosen) return false;
    const std::string folder = FindPath(DataDirectory, "EQUIPAS").value_or("");
    for (const std::string& name : ListFolder(folder, "*.tvt")) {
      TTeamAttr attr;
      BinaryFile file = BinaryFile::OpenRead(JoinPath(folder, name));
      attr.LoadFromFile(file);
      if (attr.Country == "POR") ++FindCountry(FindBy::Code, "POR")->TeamCount;
    }
    FindCountry(FindBy::Code, "POR")->Selected = true;
    return true;
  }
  std::size_t ChooseCurrency() override {
    ++currencyDialogs;
    return kPesetas;
  }
  // Draws the clubs and notes the computer coaches the people replaced.
  void GetHumanPlayers() override {
    std::vector<TCoach*> before;
    ForEachItem<TTeam>(Game().AllTeams, [&](TTeam& club) { before.push_back(club.Coach); });
    ScriptedUi::GetHumanPlayers();
    for (int i = 0; i < Game().AllTeams.Count(); ++i)
      if (Game().AllTeams.Teams(i)->Coach != before[static_cast<std::size_t>(i)])
        replacedCoaches.push_back(before[static_cast<std::size_t>(i)]);
    ForEachItem<TTeam>(Game().AllTeams,
                       [&](TTeam& club) { startCoaches.emplace_back(&club, club.Coach); });
  }
  bool RunJobOffer(TCoach& /*coach*/, TTeam& /*club*/) override { return false; }
  std::uint8_t RunPenaltyKick(TTeam& shooter, TTeam& defender, TPlayer*& taker) override {
    return HeadlessUi::RunPenaltyKick(shooter, defender, taker);
  }
  void RunPrepareGame(TGame& game, TTeam& club, std::int32_t round) override {
    ScriptedUi::RunPrepareGame(game, club, round);
    if (onPreparation) onPreparation(game, club);
  }

  struct Day {
    std::int32_t year;
    std::int16_t round;
    std::string caption;
  };
  std::vector<Day> Days() const {
    std::vector<Day> days;
    for (std::size_t i = 0; i < matchDays.size(); ++i)
      days.push_back({dayYears[i], dayRounds[i], matchDays[i]});
    return days;
  }

  int aboutBoxes = 0;
  int selectGameDialogs = 0;
  int countrySelections = 0;
  int currencyDialogs = 0;
  std::string gameName = "TESTE";
  bool continueGame = false;
  bool cancelStart = false;
  bool countriesChosen = true;
  std::function<void(TGame&, TTeam&)> onPreparation;
  std::vector<TCoach*> replacedCoaches;
  std::vector<std::pair<TTeam*, TCoach*>> startCoaches;  // as the new game began
  std::vector<std::int32_t> dayYears;
  std::vector<std::int16_t> dayRounds;
};

// A data folder of its own beside the default one: its country list and
// groups, referees and team files, and an empty JOGOS for saved games; the
// options put back afterwards.
class GameDriverTest : public LeagueTest {
 protected:
  GameDriverTest() {
    SetGameUi(&driverUi);
    CopyDefaultData(data.Path());
    DataDirectory = data.Path();
    ::setenv("TORVALO_SEED", "1998", 1);
    driverUi.onMatchDay = [this] {
      driverUi.dayYears.push_back(Game().SeasonYear);
      driverUi.dayRounds.push_back(Game().CurrentRound);
    };
  }
  ~GameDriverTest() override {
    ::unsetenv("TORVALO_SEED");
    gameTimeProfile = savedProfile_;
    saveGameWhen = savedSaveWhen_;
    SetGameUi(&ui);
  }

  std::string Setting(const std::string& section, const std::string& key) const {
    return SettingsIni->ReadString(section, key, "(none)");
  }

  TempFolder data;
  DriverUi driverUi;

 private:
  std::int16_t savedProfile_ = gameTimeProfile;
  std::int16_t savedSaveWhen_ = saveGameWhen;
};

TEST_F(GameDriverTest, PlaysAWholeSeasonAndQuitsInTheNextOne) {
  driverUi.humanNames[0] = "Ana";
  SettingsIni->WriteInteger("Options", "saveGameWhen", 1);
  std::int32_t firstYear = 0;
  driverUi.onPreparation = [&](TGame& /*game*/, TTeam& /*club*/) {
    if (firstYear == 0) firstYear = Game().SeasonYear;
    gameTimeProfile = 4;  // as the options window would
    if (Game().SeasonYear > firstYear && Game().CurrentRound == 3) Game().QuitGame = 1;
  };

  RunGame();

  EXPECT_EQ(driverUi.aboutBoxes, 1);
  EXPECT_EQ(driverUi.currencyDialogs, 1);
  EXPECT_EQ(saveGameWhen, 1) << "the options are read before play";
  const GameState& game = Game();
  ASSERT_EQ(game.AllTeams.Count(), 48);

  // Season one: 14 league days, and cup days on the even rounds from 4 on,
  // down to the final of round 14; then two rounds of the next season.
  const std::vector<DriverUi::Day> days = driverUi.Days();
  ASSERT_EQ(days.size(), 14u + 6u + 2u);
  std::vector<std::int16_t> rounds;
  for (const DriverUi::Day& day : days) rounds.push_back(day.round);
  EXPECT_EQ(rounds, (std::vector<std::int16_t>{1, 2,  3,  4,  4,  5,  6,  6,  7,  8, 8,
                                               9, 10, 10, 11, 12, 12, 13, 14, 14, 1, 2}));
  EXPECT_EQ(days[19].caption.find("Ta\xE7"
                                  "a - FINAL"),
            0u)
      << days[19].caption;
  EXPECT_EQ(days[20].year, days[0].year + 1);
  ASSERT_EQ(driverUi.endOfSeasonReports.size(), 1u);
  EXPECT_NE(driverUi.endOfSeasonReports[0].first, nullptr);
  EXPECT_NE(driverUi.endOfSeasonReports[0].second, nullptr);

  // The quit at round 3's preparation plays no match that day and ends the loop.
  EXPECT_EQ(driverUi.preparations.back().round, 3);
  EXPECT_EQ(Setting("System", "lastGame"), "TESTE");
  EXPECT_EQ(Setting("Options", "currency"), CurrencyTable[kPesetas].Name);
  EXPECT_EQ(Setting("Options", "gameTimeProfile"), "4");

  // Every club's coach, the human one included, began his career at the new game.
  ASSERT_EQ(driverUi.startCoaches.size(), 48u);
  int humans = 0;
  for (const auto& [club, coach] : driverUi.startCoaches) {
    ASSERT_GE(coach->History.Count(), 1);
    const auto& first = *static_cast<const TCoachEvent*>(coach->History.Items(0));
    EXPECT_EQ(first.Kind, JoinedAsHuman);
    EXPECT_EQ(first.Year, days[0].year);
    EXPECT_EQ(first.TeamId, club->Id);
    humans += coach->Human;
  }
  EXPECT_EQ(humans, 1);
  ASSERT_FALSE(driverUi.replacedCoaches.empty());
  for (const TCoach* replaced : driverUi.replacedCoaches) {
    ForEachItem<TCoachEvent>(replaced->History, [](const TCoachEvent& line) {
      EXPECT_NE(line.Kind, JoinedAsHuman) << "a coach replaced by a person";
    });
  }
}

// "Sair" at a cup day's preparation saves the game; loaded again, it goes on
// with that cup day, without the round's league day and without an autosave
// in that round.
TEST_F(GameDriverTest, AGameSavedAtACupDayResumesThere) {
  driverUi.humanNames[0] = "Ana";
  std::int16_t savedRound = 0;
  driverUi.onPreparation = [&](TGame& /*game*/, TTeam& club) {
    if (driverUi.preparations.back().round != 0) return;  // the cup's ties are round 0
    savedRound = Game().CurrentRound;
    Game().ResumeTeamId = club.Id;
    Game().LeagueDayDone = 1;
    SaveGame();
    Game().QuitGame = 1;
  };
  RunGame();
  ASSERT_GT(savedRound, 0) << "the person's club played no cup tie";
  const std::size_t daysBefore = driverUi.matchDays.size();
  EXPECT_EQ(driverUi.dayRounds.back(), savedRound);
  EXPECT_NE(driverUi.matchDays.back().find(" Jornada"), std::string::npos)
      << "only the round's league day was played";

  driverUi.continueGame = true;
  std::vector<std::pair<std::int16_t, std::uint8_t>> marks;  // round, SavedThisRound
  driverUi.onPreparation = [&](TGame& /*game*/, TTeam& /*club*/) {
    marks.emplace_back(Game().CurrentRound, Game().SavedThisRound);
    if (Game().CurrentRound > savedRound) Game().QuitGame = 1;
  };
  RunGame();

  EXPECT_EQ(Game().FirstRound, savedRound);
  ASSERT_EQ(driverUi.matchDays.size(), daysBefore + 1);
  EXPECT_EQ(driverUi.dayRounds.back(), savedRound);
  EXPECT_EQ(driverUi.matchDays.back().find("Ta\xE7"), 0u) << driverUi.matchDays.back();
  EXPECT_EQ(marks, (std::vector<std::pair<std::int16_t, std::uint8_t>>{
                       {savedRound, 1}, {static_cast<std::int16_t>(savedRound + 1), 0}}));
}

// Abandoned starts: nothing is played and no option is read or written.
TEST_F(GameDriverTest, AnAbandonedStartPlaysNothing) {
  struct Case {
    const char* what;
    bool cancelStart, countriesChosen;
    int countrySelections, currencyDialogs;
  };
  for (const Case& c : {Case{"saved-game dialog cancelled", true, true, 0, 0},
                        Case{"country selection cancelled", false, false, 1, 0}}) {
    SCOPED_TRACE(c.what);
    driverUi.cancelStart = c.cancelStart;
    driverUi.countriesChosen = c.countriesChosen;
    driverUi.countrySelections = driverUi.currencyDialogs = 0;
    SettingsIni->WriteInteger("Options", "saveGameWhen", 1);
    saveGameWhen = 3;

    RunGame();

    EXPECT_TRUE(StartAborted);
    EXPECT_EQ(driverUi.countrySelections, c.countrySelections);
    EXPECT_EQ(driverUi.currencyDialogs, c.currencyDialogs);
    EXPECT_TRUE(driverUi.matchDays.empty());
    EXPECT_EQ(saveGameWhen, 3);
    EXPECT_EQ(Setting("System", "lastGame"), "(none)");
  }
}

}  // namespace
