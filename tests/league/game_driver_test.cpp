#include "league/game_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/country.h"
#include "foundation/team_file_records.h"
#include "league/direct_purchase.h"
#include "league/division.h"
#include "league/game_driver_support.h"
#include "league/history.h"
#include "league/preparation.h"
#include "league/saved_game.h"
#include "platform/cp1252.h"

namespace {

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
  EXPECT_EQ(days[19].caption.find("Taça - FINAL"_cp), 0u) << days[19].caption;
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
  driverUi.onPreparation = [&](TGame& game, TTeam& club) {
    if (driverUi.preparations.back().round != 0) return;  // the cup's ties are round 0
    savedRound = Game().CurrentRound;
    SaveAndQuit(game, club);
    EXPECT_EQ(Game().ResumeTeamId, 0) << "cleared once the file holds it";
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
  EXPECT_EQ(driverUi.matchDays.back().find("Taç"_cp), 0u) << driverUi.matchDays.back();
  EXPECT_EQ(marks, (std::vector<std::pair<std::int16_t, std::uint8_t>>{
                       {savedRound, 1}, {static_cast<std::int16_t>(savedRound + 1), 0}}));
}

// The person buys a player from a computer club at his first preparation,
// then goes on holiday: the computer runs his club until he comes back.
TEST_F(GameDriverTest, APersonBuysDirectlyAndGoesOnHolidayAndBack) {
  driverUi.humanNames[0] = "Ana";
  TPlayer* bought = nullptr;
  TTeam* seller = nullptr;
  TTeam* buyer = nullptr;
  driverUi.onPreparation = [&](TGame& /*game*/, TTeam& club) {
    const std::int16_t round = Game().CurrentRound;
    if (round == 1 && bought == nullptr) {
      // The first player the squad window would let him buy.
      ForEachItem<TTeam>(Game().AllTeams, [&](TTeam& other) {
        other.AverageSkillCache = other.AverageSkill();
        ForEachItem<TPlayer>(other.Squad, [&](TPlayer& player) {
          if (bought == nullptr && MayBuyDirectly(other, player, club)) {
            bought = &player;
            seller = &other;
          }
        });
      });
      ASSERT_NE(bought, nullptr) << "nobody for sale";
      buyer = &club;
      ASSERT_TRUE(BuyDirectly(*seller, *bought, club));
    }
    if (round == 2) {
      EXPECT_EQ(bought->Team(), buyer);
      EXPECT_EQ(seller->SquadSize, seller->Squad.Count()) << "the seller lost him twice";
      club.Coach->OnHoliday = 1;
    }
    if (round == 6) Game().QuitGame = 1;
  };
  driverUi.onMatchDay = [&] {
    driverUi.dayRounds.push_back(Game().CurrentRound);
    if (Game().CurrentRound == 4 && buyer != nullptr) buyer->Coach->OnHoliday = 0;
  };

  RunGame();

  std::vector<std::int32_t> prepared;
  for (const ScriptedUi::Preparation& preparation : driverUi.preparations)
    if (preparation.round != 0) prepared.push_back(preparation.round);
  EXPECT_EQ(prepared, (std::vector<std::int32_t>{1, 2, 5, 6}));
  EXPECT_EQ(buyer->SquadSize, buyer->Squad.Count());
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
