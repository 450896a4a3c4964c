#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "league/game.h"
#include "league/game_driver.h"
#include "league/game_driver_support.h"
#include "league/saved_game.h"
#include "league/top_scorers.h"
#include "platform/cp1252.h"
#include "platform/system.h"

namespace {

TEST(HeadlessMachine, BeepsCursorAndScreenNeedNoApplication) {
  const int beeps = BeepCount();
  MessageBeepAsterisk(true);
  EXPECT_EQ(BeepCount(), beeps + 1);
  { const HourglassCursor hourglass; }
  EXPECT_EQ(ScreenWidth(), 1024);
  EXPECT_EQ(ScreenHeight(), 768);
}

// A save made at a person's preparation: where its game must resume.
struct Save {
  std::string name;
  std::int16_t clubId;
  std::int16_t round;
  GameKind kind;
};

// Two people play a whole season of the Portuguese clubs with no
// application object: their clubs' goals beep and one of them looks at the
// top scorers, which shows the hourglass. They save at a league day and at a
// cup day, and each game resumes at the preparation it was saved in, where
// one is saved again. When TORVALO_SAVED_GAMES names a folder, the saved
// games are kept there (the fuzzing of the saved-game reader starts from
// them).
class HeadlessSeason : public GameDriverTest {};

TEST_F(HeadlessSeason, TwoPeoplePlayItAndItsSavesResume) {
  driverUi.humanNames = {"Ana", "Rui"};
  std::vector<Save> saves;
  const auto saveAs = [&saves](const std::string& name, TGame& game, TTeam& club) {
    const std::string running = Game().SavedGameName.str();
    Game().SavedGameName = name;
    SaveGame(club, game);
    Game().SavedGameName = running;
    saves.push_back({name, club.Id, Game().CurrentRound, game.Kind});
  };
  const auto savedAs = [&saves](GameKind kind) {
    for (const Save& save : saves)
      if (save.kind == kind) return true;
    return false;
  };
  std::int32_t firstYear = 0;
  int topScorerLists = 0;
  driverUi.onPreparation = [&](TGame& game, TTeam& club) {
    if (firstYear == 0) firstYear = Game().SeasonYear;
    if (Game().SeasonYear > firstYear) Game().QuitGame = 1;
    if (game.Kind == LeagueGame && Game().CurrentRound == 2 && !savedAs(LeagueGame))
      saveAs("liga", game, club);
    if (game.Kind == CupGameKind && !savedAs(CupGameKind)) saveAs("taca", game, club);
    if (Game().CurrentRound == 7 && topScorerLists++ == 0) ShowTopScorers(false);
  };
  const int beeps = BeepCount();

  RunGame();

  EXPECT_GT(BeepCount(), beeps) << "the people's clubs scored";
  int shown = 0;
  for (const ScriptedUi::ObjectList& list : driverUi.objectLists)
    shown += list.title == "Melhores marcadores desta época"_cp;
  EXPECT_EQ(shown, 1) << "the top scorers";
  EXPECT_EQ(driverUi.endOfSeasonReports.size(), 1u);
  int seasonDays = 0;
  for (const DriverUi::Day& day : driverUi.Days()) seasonDays += day.year == firstYear;
  EXPECT_EQ(seasonDays, 14 + 6) << "the league days and the cup days";
  ASSERT_EQ(saves.size(), 2u) << "a person's club played no cup tie";

  driverUi.continueGame = true;
  for (std::size_t i = 0; i < saves.size(); ++i) {
    const Save save = saves[i];
    SCOPED_TRACE(save.name);
    driverUi.gameName = save.name;
    std::vector<Save> resumed;
    driverUi.onPreparation = [&](TGame& game, TTeam& club) {
      resumed.push_back({save.name, club.Id, Game().CurrentRound, game.Kind});
      if (save.name == "liga") saveAs("retomado", game, club);
      Game().QuitGame = 1;
    };
    RunGame();
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0].clubId, save.clubId);
    EXPECT_EQ(resumed[0].round, save.round);
    EXPECT_EQ(resumed[0].kind, save.kind);
  }
  EXPECT_EQ(saves.size(), 3u);

  if (const char* keep = std::getenv("TORVALO_SAVED_GAMES")) {
    for (const Save& save : saves)
      std::filesystem::copy_file(SavedGamePath(save.name),
                                 std::filesystem::path(keep) / (save.name + ".t98"),
                                 std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
