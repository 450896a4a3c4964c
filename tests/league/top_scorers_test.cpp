/*
 * Checks the lists of top scorers, for a season and for all time. CollectTopScorers gathers the
 * players near the best total and sorts them, ShowTopScorers displays such a list and returns the
 * player of the chosen row, and two more functions find the season's tied leaders. The ui object
 * plays the user: it supplies the chosen row and records what was shown.
 */
#include "league/top_scorers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fresh_game.h"
#include "league/game_lists.h"
#include "league/player.h"
#include "league/team.h"
#include "league_test_support.h"
#include "platform/cp1252.h"

namespace {

class TopScorersTest : public LeagueTest {
 protected:
  TopScorersTest() { ui.chosenRow = 0; }

  // Players of a new club in the list of all players, by goals and skill.
  struct Scorer {
    std::int32_t goals;
    std::int16_t skill = 20;
  };
  // Only the counter asked for is filled, so a list reading the other one would come out
  // different. The result follows the order of scorers, which gives the positions the tests
  // expect.
  std::vector<TPlayer*> AddScorers(const std::vector<Scorer>& scorers, bool allTime) {
    TTeam* club = FreshGame::NewClub("Golos");
    std::vector<TPlayer*> players;
    for (const Scorer& scorer : scorers) {
      TPlayer* player = FreshGame::NewPlayer(*club, Forward, scorer.skill);
      if (allTime)
        player->CareerGoals = scorer.goals;
      else
        player->SeasonGoals = static_cast<std::int16_t>(scorer.goals);
      players.push_back(player);
    }
    return players;
  }
  // The positions in `players` of the listed scorers.
  static std::vector<int> Positions(const TListOfPlayers& list,
                                    const std::vector<TPlayer*>& players) {
    // The outer loop runs through the list, so positions come in its order. A listed player who is
    // not in players adds none.
    std::vector<int> positions;
    for (int i = 0; i < list.Count(); ++i)
      for (std::size_t p = 0; p < players.size(); ++p)
        if (list.Players(i) == players[p]) positions.push_back(static_cast<int>(p));
    return positions;
  }
};

TEST_F(TopScorersTest, ListsTheScorersWithinReachOfTheBest) {
  struct Case {
    const char* what;
    bool allTime;
    std::vector<Scorer> scorers;
    std::vector<int> listed;
  };
  // The limit first lies close to the best, 17 for 20 goals and 4 for 5, and drops to 10 or 3 if
  // fewer than six reach it. In the first case exactly six reach 17, so 16 stays out; in the
  // second only 20 and 17 do, so 12 and 10 join but 9 does not. Players without a goal are left
  // out.
  const std::vector<Case> cases = {
      {"all time: 20 down to 17",
       true,
       {{16}, {17}, {20}, {18}, {17}, {19}, {17}},
       {2, 5, 3, 1, 4, 6}},
      {"all time: down to 10 when fewer than six reach 17",
       true,
       {{9}, {17}, {12}, {20}, {10}},
       {3, 1, 2, 4}},
      {"season: 5 and 4", false, {{3}, {4}, {5}, {4}, {4}, {4}, {4}}, {2, 1, 3, 4, 5, 6}},
      {"season: down to 3 when fewer than six reach 4", false, {{2}, {3}, {5}, {4}}, {2, 3, 1}},
      {"season: a best of one goal", false, {{0}, {1}, {1}}, {1, 2}},
      {"season: nobody scored", false, {{0}, {0}}, {}},
      {"ties by skill, then in list order",
       false,
       {{4, 10}, {4, 30}, {4, 10}, {5, 1}},
       {3, 1, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A game for each case, so that scorers of the case before do not count.
    FreshGame game;
    const std::vector<TPlayer*> players = AddScorers(c.scorers, c.allTime);
    TListOfPlayers list;
    CollectTopScorers(c.allTime, list);
    EXPECT_EQ(Positions(list, players), c.listed);
  }
}

TEST_F(TopScorersTest, ShowsTheListAndAnswersTheChosenPlayer) {
  struct Case {
    bool allTime;
    const char* title;
    std::int32_t columns;
  };
  for (const Case& c : {Case{true, "Melhores marcadores de sempre", 0x10022},
                        Case{false, "Melhores marcadores desta época"_cp, 0x222}}) {
    SCOPED_TRACE(c.title);
    FreshGame game;
    ui.objectLists.clear();
    const std::vector<TPlayer*> players = AddScorers({{6}, {7}}, c.allTime);
    ui.chosenRow = 1;
    // Rows count from 0 and the list runs 7, 6, so row 1 is the player with 6 goals, who was added
    // first.
    EXPECT_EQ(ShowTopScorers(c.allTime), players[0]);
    ASSERT_EQ(ui.objectLists.size(), 1u);
    EXPECT_EQ(ui.objectLists[0].title, c.title);
    EXPECT_EQ(ui.objectLists[0].columns, c.columns);
    EXPECT_EQ(ui.objectLists[0].extra, 0);
    EXPECT_EQ(ui.objectLists[0].flags, 6);
    // Beyond the two rows of the list, so no player is returned.
    ui.chosenRow = 5;
    EXPECT_EQ(ShowTopScorers(c.allTime), nullptr);
  }
}

TEST_F(TopScorersTest, BestSeasonScorersAreTheTiedLeadersInListOrder) {
  FreshGame game;
  const std::vector<TPlayer*> players = AddScorers({{6}, {8}, {2}, {8}}, false);
  EXPECT_EQ(BestSeasonGoals(), 8);
  TListOfPlayers best;
  // Only an exact tie with the best counts here: the player with 6 goals, unlike in the longer
  // lists, is not taken.
  CollectBestSeasonScorers(best);
  EXPECT_EQ(Positions(best, players), (std::vector<int>{1, 3}));
}

}  // namespace
