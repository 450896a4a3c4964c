/*
 * Checks the work around preparing a match: saving before it, the texts shown to the coach and the
 * squads reached from a chosen row. The save tests make a write fail on purpose, so a FileError
 * proves that a save was attempted and a plain return proves that it was not. They work through
 * marks in the shared Game(), which the cases set again before each call.
 */
#include "league/preparation.h"

#include <gtest/gtest.h>

#include <string>

#include "league/calendar.h"
#include "league/currency.h"
#include "league/game.h"
#include "league/game_state.h"
#include "league/history.h"
#include "league/match_test_support.h"
#include "league/player.h"
#include "league/team.h"
#include "platform/file_error.h"

namespace {

class PreparationTest : public MatchTest {
 protected:
  TTeam* home = Club("Norte");
  TTeam* away = Club("Sul");
};

TEST(AutoSaveDue, FollowsTheOptionTheRoundAndTheRoundsSave) {
  struct Case {
    // Round 1 is due under each option here. Beyond it, option 1 saves in all the rounds tried,
    // option 2 in those divisible by 3, and options 3 and 0 in none.
    std::int16_t when;
    bool rounds[7];  // rounds 1, 2, 3, 4, 6, 9, 12
  } cases[] = {
      {1, {true, true, true, true, true, true, true}},
      {2, {true, false, true, false, true, true, true}},
      {3, {true, false, false, false, false, false, false}},
      {0, {true, false, false, false, false, false, false}},
  };
  const std::int16_t rounds[7] = {1, 2, 3, 4, 6, 9, 12};
  for (const Case& c : cases) {
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE("saveGameWhen " + std::to_string(c.when) + ", round " +
                   std::to_string(rounds[i]));
      EXPECT_EQ(AutoSaveDue(c.when, rounds[i], false), c.rounds[i]);
      EXPECT_FALSE(AutoSaveDue(c.when, rounds[i], true)) << "a round is saved once";
    }
  }
}

TEST_F(PreparationTest, AFailedSaveLeavesTheGameGoingOnWithItsMarks) {
  struct Case {
    GameKind kind;
    bool quit;
  } cases[] = {{LeagueGame, true}, {CupGameKind, true}, {CupGameKind, false}};
  Game().SavedGameName = "";  // a name that cannot be written
  // Round 1 is due whatever saveGameWhen holds, so this test need not set it.
  Game().CurrentRound = 1;    // the automatic save is due
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.quit ? " Sair" : " Jogar"));
    TGame* match = Match(home, away, c.kind);
    // The marks start at zero so that one set ahead of the failing write, and left behind, is seen
    // below. With QuitGame left at 1 the program would end although nothing was saved.
    Game().QuitGame = 0;
    Game().ResumeTeamId = 0;
    Game().LeagueDayDone = 0;
    Game().SavedThisRound = 0;
    if (c.quit)
      EXPECT_THROW(SaveAndQuit(*match, *away), FileError);
    else
      EXPECT_THROW(AutoSavePreparation(*match, *away), FileError);
    EXPECT_EQ(Game().QuitGame, 0);
    EXPECT_EQ(Game().ResumeTeamId, 0);
    EXPECT_EQ(Game().LeagueDayDone, 0);
    EXPECT_EQ(Game().SavedThisRound, 0);
  }
}

TEST_F(PreparationTest, AutoSaveRunsOnlyWhenDueAndQuittingWithoutSavingBlocksIt) {
  TGame* match = Match(home, away);
  Game().SavedGameName = "";
  // saveGameWhen is a global shared with other tests, so its value is put back at the end.
  const std::int16_t savedWhen = saveGameWhen;
  saveGameWhen = 3;
  Game().CurrentRound = 2;
  EXPECT_FALSE(AutoSavePreparation(*match, *home)) << "not due: nothing is written";
  Game().CurrentRound = 1;
  EXPECT_THROW(AutoSavePreparation(*match, *home), FileError) << "due in round 1";
  QuitWithoutSaving();
  EXPECT_EQ(Game().QuitGame, 1);
  // The round is still 1 and the name still cannot be written, so returning false without a throw
  // shows that the quit mark stops the save before the file is touched.
  EXPECT_FALSE(AutoSavePreparation(*match, *home));
  saveGameWhen = savedWhen;
}

TEST_F(PreparationTest, TheLastMeetingIsToldFromTheClubsSide) {
  Game().CurrentRound = 5;
  struct Case {
    bool hostIsHome;  // whose last results hold the entry
    std::uint8_t hostGoals, visitorGoals;
    std::int16_t side;  // of `home` in the coming match
    const char* text;
  } cases[] = {
      {true, 2, 1, 0, "V 2:1 (1998)"},
      {true, 1, 1, 0, "E 1:1 (1998)"},
      {true, 0, 3, 0, "D 0:3 (1998)"},
      // Away at the old host: its 3:1 home win reads from the visitor's side.
      {false, 3, 1, 0, "D 1:3 (1998)"},
      {false, 0, 2, 0, "V 2:0 (1998)"},
      {false, 4, 4, 0, "E 4:4 (1998)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    home->LastResults.Clear();
    away->LastResults.Clear();
    TTeam* host = c.hostIsHome ? home : away;
    TTeam* visitor = c.hostIsHome ? away : home;
    // A result is stored with the club that hosted, its own goals first. When `home` was the
    // visitor the text must swap them: 3:1 at Sul reads "D 1:3" for Norte.
    host->LastResults.SetResult(1998, *visitor, c.hostGoals, c.visitorGoals);
    // `home` is the club seen from: at home when it hosted, away otherwise.
    EXPECT_EQ(LastMeetingText(*home, *away, c.hostIsHome ? HomeSide : AwaySide), c.text);
  }
  home->LastResults.Clear();
  // The only meeting on record was played at the other club's ground, while the coming match is at
  // home, so no text is due.
  away->LastResults.SetResult(1997, *home, 1, 0);
  EXPECT_EQ(LastMeetingText(*home, *away, HomeSide), "") << "only the meeting at this venue counts";
}

TEST(TicketPriceText, FollowsTheCurrency) {
  // A copy of the second currency with a step of a quarter: the fractional step is what brings two
  // decimals into the text.
  TCurrencyRecord cents = CurrencyTable[1];
  cents.TicketStep = 0.25L;
  struct Case {
    TCurrencyRecord currency;
    long double price;
    const char* text;
  } cases[] = {
      {CurrencyTable[0], 1.5L, "1500 esc."}, {CurrencyTable[0], 0.0025L, "2 esc."},
      {CurrencyTable[1], 12.0L, "12 euros"}, {CurrencyTable[1], 13.0L, "13 euros"},
      {cents, 2.5L, "2.50 euros"},           {cents, 0.125L, "0.12 euros"},
  };
  // Escudo prices are held in thousands, so 1.5 shows as 1500. Both half cases come out at the
  // lower value: 0.0025 is 2.5 escudos and shows 2, and 0.125 shows 0.12.
  for (const Case& c : cases) EXPECT_EQ(TicketPriceText(c.price, c.currency), c.text);
}

TEST_F(PreparationTest, AcquisitionsAreThePlayersBoughtThisMatchDay) {
  TPlayer* first = PlayerOf(*away, 3);
  TPlayer* second = PlayerOf(*away, 1);
  // The buyer is marked on the later player first, so a result in the order of marking would fail.
  // Both still belong to the other club's squad: BuyerId decides, not the squad.
  second->BuyerId = home->Id;
  first->BuyerId = home->Id;
  // A player of this club bought by the other one must stay out of the list.
  PlayerOf(*home, 2)->BuyerId = away->Id;
  TListOfPlayers bought;
  CollectAcquisitions(*home, bought);
  ASSERT_EQ(bought.Count(), 2);
  EXPECT_EQ(bought.Items(0), second) << "in the order of the list of all players";
  EXPECT_EQ(bought.Items(1), first);
}

TEST_F(PreparationTest, AChosenRowLeadsToASquadOnlyWhileItsClubAndPlayerExist) {
  TCalendarEntry fixture;
  fixture.OpponentId = away->Id;
  ASSERT_TRUE(SquadOfFixture(&fixture).has_value());
  EXPECT_EQ(SquadOfFixture(&fixture)->Club, away);
  EXPECT_EQ(SquadOfFixture(&fixture)->Player, nullptr);
  // No club has this id, as when a row outlives the club it names.
  fixture.OpponentId = 999;
  EXPECT_FALSE(SquadOfFixture(&fixture).has_value());

  // The transfer's buyer may have sold the player on: the squad is today's.
  TPlayer* player = PlayerOf(*home, 4);
  TLastTransfer transfer;
  transfer.PlayerId = player->Id;
  // The named buyer does not hold the player, so the answer has to come from the squad he is in.
  transfer.BuyerId = away->Id;
  ASSERT_TRUE(SquadOfTransfer(&transfer).has_value());
  EXPECT_EQ(SquadOfTransfer(&transfer)->Club, home);
  EXPECT_EQ(SquadOfTransfer(&transfer)->Player, player);
  home->RemovePlayer(player);
  EXPECT_FALSE(SquadOfTransfer(&transfer).has_value()) << "a player of no club";
  transfer.PlayerId = 999;
  EXPECT_FALSE(SquadOfTransfer(&transfer).has_value());

  // The functions take a row of whatever kind and check it themselves, so a transfer handed in as
  // a fixture gives no squad instead of being misread.
  EXPECT_FALSE(SquadOfFixture(&transfer).has_value()) << "a row of another kind";
  EXPECT_FALSE(SquadOfTransfer(nullptr).has_value());
  EXPECT_FALSE(SquadOfPlayer(nullptr).has_value());
}

}  // namespace
