/*
 * Checks the comparisons that put players, clubs, coaches and games in order, together with
 * SortList, which arranges a list in place, and BestOf, which picks one item. A comparison answers
 * true when its first argument may stand in front of the second, so its answer on equal keys
 * decides what becomes of ties. The fixture holds a fresh game with one club, and its helpers set
 * just the keys a test compares.
 */
#include "league/sort_orders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tor_object.h"
#include "league/coach.h"
#include "league/fresh_game.h"
#include "league/game.h"
#include "platform/cp1252.h"

namespace {

class SortOrders : public ::testing::Test {
 protected:
  // The player joins the squad of club, which is why a test can sort club->Squad without filling
  // it.
  TPlayer* Player(std::uint8_t position, std::int16_t skill, const char* name = "") {
    TPlayer* player = FreshGame::NewPlayer(*club, position, skill);
    player->Attr.SetName(name);
    return player;
  }
  TCoach* Coach(const char* name, std::int32_t points, bool human = false) {
    TCoach* coach = Game().New<TCoach>();
    coach->Attr.Name = name;
    coach->Points = points;
    coach->Human = human ? 1 : 0;
    return coach;
  }
  // Keeps the items in the order written, on which the expected outcome of ties depends.
  static TTorList ListOf(std::initializer_list<Handle> items) {
    TTorList list;
    for (Handle item : items) list.Add(item);
    return list;
  }

  // Declared before club because members are built in this order, and NewClub needs the game to be
  // there.
  FreshGame game;
  TTeam* club = FreshGame::NewClub("Vilarinho");
};

// Each pair is alike in the keys compared. An order that answers true leaves such a pair as it
// stands; PlayerOrder, RoundSlotOrder and CoachNameOrder answer false.
TEST_F(SortOrders, AnswerOnEqualKeysAsTheListsNeed) {
  TPlayer* a = Player(Defender, 20, "Silva");
  TPlayer* b = Player(Defender, 20, "Silva");
  EXPECT_FALSE(PlayerOrder(a, b));  // equal neighbours change places
  EXPECT_TRUE(LineUpOrder(a, b));
  EXPECT_TRUE(SeasonScorerOrder(a, b));
  EXPECT_TRUE(CareerScorerOrder(a, b));

  TTeam* other = FreshGame::NewClub("Vilarinho");
  EXPECT_TRUE(LeagueTableOrder(club, other));
  EXPECT_TRUE(TeamNameOrder(club, other));
  Game().CurrentRound = 3;
  // Round 3 reads index 2: rounds count from 1, slots from 0.
  club->RoundSlots[2] = other->RoundSlots[2] = 4;
  EXPECT_FALSE(RoundSlotOrder(club, other));

  TCoach* x = Coach("Rui", 10);
  TCoach* y = Coach("Rui", 10);
  EXPECT_TRUE(CoachRankingOrder(x, y));
  EXPECT_TRUE(HumanCoachFirstOrder(x, y));
  EXPECT_FALSE(CoachNameOrder(x, y));
}

// The five are made out of order and share skill 10, so only position and displayed name can place
// them.
TEST_F(SortOrders, PlayerOrderGroupsPositionsThenDisplayedNames) {
  TPlayer* forward = Player(Forward, 10, "Abel");
  TPlayer* star = Player(Defender, 10, "Rui");
  star->Attr.Star = 1;  // "Rui*" right after "Rui"
  TPlayer* plain = Player(Defender, 10, "Rui");
  TPlayer* keeper = Player(Goalkeeper, 10, "Vitor");
  TPlayer* accented = Player(Defender, 10, "Álvaro"_cp);  // after every plain letter
  SortList(club->Squad, PlayerOrder);
  const std::vector<Handle> expected = {keeper, plain, star, accented, forward};
  EXPECT_EQ(club->Squad.Handles(), expected);
}

// Rows 0, 1 and 4 tie at 10 points and difference 4 (12 - 8 and 15 - 11), so goals scored put row
// 1 ahead. Row 2 leads on points despite its difference of -9.
TEST_F(SortOrders, LeagueTableBreaksTiesByDifferenceThenGoalsScored) {
  const struct {
    std::int16_t points, goalsFor, goalsAgainst;
  } rows[] = {{10, 12, 8}, {10, 15, 11}, {11, 0, 9}, {10, 20, 17}, {10, 12, 8}};
  std::vector<TTeam*> clubs;
  TListOfTeams table;
  for (const auto& row : rows) {
    TTeam* team = FreshGame::NewClub("C" + std::to_string(clubs.size()));
    team->Points = row.points;
    team->GoalsFor = row.goalsFor;
    team->GoalsAgainst = row.goalsAgainst;
    clubs.push_back(team);
    table.Add(team);
  }
  SortList(table, LeagueTableOrder);
  // 11 points; then difference 4 with 15 scored, the two 12:8 in their order; difference 3.
  const std::vector<Handle> expected = {clubs[2], clubs[1], clubs[0], clubs[4], clubs[3]};
  EXPECT_EQ(table.Handles(), expected);
}

// One league title outweighs nine cups and 500 points. The ranking and human-first pairs are asked
// both ways round, so a comparison that answers true to everything would fail.
TEST_F(SortOrders, CoachOrdersRankTitlesAndHumansFirst) {
  TCoach* cups = Coach("A", 500);
  cups->CupTitles = 9;
  TCoach* league = Coach("B", 0);
  league->LeagueTitles = 1;
  EXPECT_TRUE(CoachRankingOrder(league, cups));
  EXPECT_FALSE(CoachRankingOrder(cups, league));

  TCoach* human = Coach("H", 0, true);
  TCoach* computer = Coach("C", 100);
  EXPECT_TRUE(HumanCoachFirstOrder(human, computer));
  EXPECT_FALSE(HumanCoachFirstOrder(computer, human));
  EXPECT_TRUE(CoachNameOrder(computer, human));
}

// A game's weight adds up its two clubs: 4 for a human coach, 3 for one on holiday, 1 for the
// computer. The away club is the same in the three games, so the home club decides. Alvorada would
// come before Braga by name, so names cannot produce this order.
TEST_F(SortOrders, HumanGamesComeFirst) {
  TTeam* homeOfHuman = FreshGame::NewClub("Braga");
  homeOfHuman->Coach->Human = 1;
  TTeam* onHoliday = FreshGame::NewClub("Alvorada");
  onHoliday->Coach->Human = 1;
  onHoliday->Coach->OnHoliday = 1;
  TTeam* computer = FreshGame::NewClub("Alvorada");
  TGame computers(CupGameKind, computer, club, "TAÇA"_cp,
                  1.0L);  // 1 + 1
  TGame holiday(CupGameKind, onHoliday, club, "TAÇA"_cp,
                1.0L);  // 3 + 1
  TGame human(CupGameKind, homeOfHuman, club, "TAÇA"_cp,
              1.0L);  // 4 + 1
  TTorList games = ListOf({&computers, &holiday, &human});
  SortList(games, HumanGamesFirstOrder);
  const std::vector<Handle> expected = {&human, &holiday, &computers};
  EXPECT_EQ(games.Handles(), expected);
}

TEST_F(SortOrders, PenaltyTakersOnThePitchComeFirstByRating) {
  TPlayer* bench = Player(Forward, 50);
  bench->MatchStatus = Substitute;
  TPlayer* defender = Player(Defender, 20);  // rating Round(2 x 20 x 1.1 / 2) = 22
  defender->PenaltyAbility = 1;
  defender->MatchStatus = OnPitch;
  TPlayer* off = Player(Midfielder, 40);
  TPlayer* forward = Player(Forward, 20);  // Round(4 x 20 x 1.5 / 2) = 60
  forward->PenaltyAbility = 5;
  forward->MatchStatus = OnPitch;
  TPlayer* twin = Player(Forward, 20);
  twin->PenaltyAbility = 5;
  twin->MatchStatus = OnPitch;
  EXPECT_EQ(defender->PenaltyRating(), 22);
  EXPECT_EQ(forward->PenaltyRating(), 60);

  TTorList kickers = ListOf({bench, defender, off, forward, twin});
  EXPECT_EQ(BestOf(kickers, PenaltyTakerOrder), twin);  // the last of equal ratings
  // The tie at 60 goes two ways: the sort leaves forward ahead of twin, while BestOf above moved
  // on to twin.
  SortList(kickers, PenaltyTakerOrder);
  const std::vector<Handle> expected = {forward, twin, defender, bench, off};
  EXPECT_EQ(kickers.Handles(), expected);

  // Off the pitch the two count as equal, so the last is taken again.
  TTorList nobody = ListOf({bench, off});
  EXPECT_EQ(BestOf(nobody, PenaltyTakerOrder), off);
}

// The stronger candidates do not qualify: one keeper of 50 is off the pitch, and the player of 40
// is a defender. Unlike PenaltyTakerOrder, this order keeps the first of equals, so keeper wins
// over equal.
TEST_F(SortOrders, TheGoalkeeperFacingAPenaltyIsOnThePitch) {
  TPlayer* keeperOff = Player(Goalkeeper, 50);
  TPlayer* defender = Player(Defender, 10);
  defender->MatchStatus = OnPitch;
  TPlayer* keeper = Player(Goalkeeper, 30);
  keeper->MatchStatus = OnPitch;
  TPlayer* equal = Player(Goalkeeper, 30);
  equal->MatchStatus = OnPitch;
  TPlayer* strongDefender = Player(Defender, 40);
  strongDefender->MatchStatus = OnPitch;
  EXPECT_EQ(BestOf(ListOf({keeperOff, defender, keeper, equal, strongDefender}), BetterGoalkeeper),
            keeper);
  EXPECT_FALSE(BetterGoalkeeper(keeperOff, defender));
  // Sent off or never on: the first of the list.
  EXPECT_EQ(BestOf(ListOf({keeperOff, Player(Goalkeeper, 45)}), BetterGoalkeeper), keeperOff);
}

}  // namespace
