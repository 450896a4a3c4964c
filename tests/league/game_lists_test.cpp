/*
 * Puts the club, coach and player lists through saving, loading and counting. Clubs are written
 * either whole or as bare ids, and an id is turned back into a club of the current game, so a test
 * that loads a whole game first swaps in an empty GameState with ReplaceGame. It swaps the first
 * game back before using its clubs again.
 */
#include "league/game_lists.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "league_test_support.h"

namespace {

class GameListsTest : public LeagueTest {};

TEST_F(GameListsTest, ClubsReadBackWholeOrAsIds) {
  TTeam* alfa = MakeClub("Alfa");
  TTeam* beta = MakeClub("Beta");
  const auto whole = Written([](BinaryFile& file) {
    Game().Coaches.SaveToFile(file);
    Game().AllTeams.SaveToFile(file);
  });
  EXPECT_EQ(ui.progress.size(), 4u);  // after each coach and each club

  // Into a game of its own, as a saved game loads.
  {
    auto loadedGame = std::make_unique<GameState>();
    GameState& game = *loadedGame;
    auto previous = ReplaceGame(std::move(loadedGame));
    BinaryFile file = BinaryFile::FromBytes("saved.t98", whole);
    game.Coaches.LoadFromFile(file);
    game.AllTeams.LoadFromFile(file);
    EXPECT_TRUE(file.AtEnd());
    ASSERT_EQ(game.AllTeams.Count(), 2);
    // The loaded club must point to the coach object in the loaded list, not to a second copy.
    EXPECT_EQ(game.AllTeams.Teams(1)->Coach, game.Coaches.Coaches(1));
    EXPECT_EQ(game.AllPlayers.Count(), 28);
    EXPECT_EQ(Written([&game](BinaryFile& out) {
                game.Coaches.SaveToFile(out);
                game.AllTeams.SaveToFile(out);
              }),
              whole);
    ReplaceGame(std::move(previous));
  }

  TListOfTeams cup;
  cup.Add(beta);
  cup.Add(alfa);
  const auto ids = Written([&cup](BinaryFile& file) { cup.SaveIdsToFile(file); });
  EXPECT_EQ(ids, (std::vector<std::uint8_t>{2, 0, 17, 0, 1, 0}));
  // An id that names no club gives a nil item, dropped at the next search.
  BinaryFile file = BinaryFile::FromBytes("saved.t98", {3, 0, 17, 0, 0x39, 0x30, 1, 0});
  // 0x39, 0x30 is id 12345, low byte first.
  TListOfTeams read;
  read.LoadIdsFromFile(file);
  ASSERT_EQ(read.Count(), 3);
  EXPECT_EQ(read.Teams(0), beta);
  EXPECT_EQ(read.Teams(1), nullptr);
  // Saved again before any search, the nil item is left out.
  EXPECT_EQ(Written([&read](BinaryFile& out) { read.SaveIdsToFile(out); }), ids);
  // This count is the search that drops the nil item, so Alfa moves from index 2 to 1.
  EXPECT_EQ(read.CountActiveHumans(), 0);
  EXPECT_EQ(read.Count(), 2);
  EXPECT_EQ(read.Teams(1), alfa);
  EXPECT_THROW(read.Teams(2), std::out_of_range);

  ExpectEveryCutFails(whole, [](BinaryFile& cut) {
    auto previous = ReplaceGame(std::make_unique<GameState>());
    try {
      Game().Coaches.LoadFromFile(cut);
      Game().AllTeams.LoadFromFile(cut);
    } catch (...) {
      // The load is expected to throw, so the test's own game has to be restored here before the
      // error goes on to the helper.
      ReplaceGame(std::move(previous));
      throw;
    }
    ReplaceGame(std::move(previous));
  });
}

TEST_F(GameListsTest, CountsBelowOneGiveEmptyLists) {
  // The count is a signed 16-bit number: 0xFFFF reads as -1 and is treated like 0.
  for (const std::vector<std::uint8_t>& bytes :
       {std::vector<std::uint8_t>{0, 0}, std::vector<std::uint8_t>{0xFF, 0xFF}}) {
    BinaryFile file = BinaryFile::FromBytes("saved.t98", bytes);
    TListOfTeams clubs;
    clubs.LoadFromFile(file);
    EXPECT_EQ(clubs.Count(), 0);
    BinaryFile again = BinaryFile::FromBytes("saved.t98", bytes);
    TListOfCoaches coaches;
    coaches.LoadFromFile(again);
    EXPECT_EQ(coaches.Count(), 0);
  }
}

TEST_F(GameListsTest, HasFitPlayersCountsPositionsOfFitPlayers) {
  // 1 goalkeeper, 4 defenders, 5 midfielders, 1 fit and 1 injured forward.
  TListOfPlayers squad;
  const int positions[] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3};
  for (const int position : positions) {
    TPlayer* player = Game().New<TPlayer>();
    player->Attr.Position = static_cast<std::uint8_t>(position);
    squad.Add(player);
  }
  // Index 11 is the second forward; with him injured one fit forward is left, so 4-4-2 fails and
  // 4-4-1 passes.
  squad.Players(11)->Injury = 2;
  EXPECT_FALSE(squad.HasFitPlayers(1, 4, 4, 2));
  EXPECT_TRUE(squad.HasFitPlayers(1, 4, 4, 1));
  // Demands of 0 and -1 are met without a player, and 5 takes exactly the five midfielders.
  EXPECT_TRUE(squad.HasFitPlayers(0, -1, 5, 1));
  squad.Players(0)->Suspension = 1;
  EXPECT_FALSE(squad.HasFitPlayers(1, 0, 0, 0));

  // An index equal to the count gives nil here, where TListOfTeams throws.
  EXPECT_EQ(squad.Players(12), nullptr);
  EXPECT_THROW(squad.Players(-1), std::out_of_range);
}

TEST_F(GameListsTest, CountActiveHumansSkipsHolidaysAndComputers) {
  TTeam* alfa = MakeClub("Alfa");
  TTeam* beta = MakeClub("Beta");
  TTeam* gama = MakeClub("Gama");
  alfa->Coach->Human = 1;
  beta->Coach->Human = 1;
  beta->Coach->OnHoliday = 1;
  (void)gama;
  // Beta's coach is human but on holiday, and Gama's is left as MakeClub set him, so Alfa alone
  // counts.
  EXPECT_EQ(Game().AllTeams.CountActiveHumans(), 1);
  EXPECT_FALSE(TTeam::IsActiveHumanTeam(nullptr));
}

}  // namespace
