/*
 * Covers what a coach shows and keeps: his row in lists, the players he observes, his windows and
 * his record in a saved game. The window tests go through the scripted interface in `ui`, which
 * records each call and gives the prepared answer. The record test writes a coach, reads him back
 * and writes him again, so that the two byte strings can be compared.
 */
#include "league/coach.h"

#include <gtest/gtest.h>

#include <string>

#include "league/history.h"
#include "league_test_support.h"
#include "platform/cp1252.h"

using namespace std::string_literals;

namespace {

class CoachTest : public LeagueTest {};

TEST_F(CoachTest, RowShowsNameClubTitlesPointsAndHoliday) {
  TTeam* club = MakeClub("Alfa");
  TCoach* coach = club->Coach;
  coach->Attr.Name = "Mourinho";
  coach->Human = 1;
  coach->LeagueTitles = 2;
  coach->CupTitles = 1;
  coach->Points = 150;
  // Belongs to no club, so his club cell holds a single space.
  TCoach jobless;
  jobless.Attr.Name = "Sem Clube";

  struct Case {
    const TCoach* coach;
    std::int32_t columns;
    std::string row;
  };
  const std::int32_t neverBold = static_cast<std::int32_t>(CoachColNeverBold);
  // Each cell ends in a tab. A human's name cell starts with an extra \x02, which the never-bold
  // flag leaves out. Some literals are split because a hex escape would swallow a following letter
  // such as the A of Alfa, and rows containing \x00 need the s suffix or they would end there.
  const Case cases[] = {
      {coach, 0x1, "\x02\x82Mourinho\t"},
      {coach, 0x1 | neverBold, "\x82Mourinho\t"},
      {&jobless, 0x1, "\x82Sem Clube\t"},
      {coach, 0x2,
       "\xB4"
       "Alfa\t"},
      {&jobless, 0x2, "\xB4 \t"},
      // The titles cells come before the points whatever the bit order.
      {coach, 0x4 | 0x20,
       "\x06\x14"
       "2 + \t"
       "\x06\x14"
       "1 = \t"
       "\x06\x14"
       "3\t"
       "\x06\x28"
       "150\t"},
      {coach, 0x10, "\x00 \t"s},
      {coach, 0x1 | 0x2 | 0x10 | neverBold,
       "\x82Mourinho\t\xB4"
       "Alfa\t\x00 \t"s},
  };
  for (const Case& k : cases) EXPECT_EQ(k.coach->Describe(k.columns), k.row) << k.columns;
  // Set only after the loop, whose rows expect the holiday cell to be blank.
  coach->OnHoliday = 1;
  EXPECT_EQ(coach->Describe(0x10),
            "\x50"
            "férias\t"_cp);
}

TEST_F(CoachTest, ActiveHumanIsAPersonNotOnHoliday) {
  struct Case {
    std::uint8_t human, holiday;
    bool active;
  };
  const Case cases[] = {{0, 0, false}, {0, 1, false}, {1, 1, false}, {1, 0, true}};
  for (const Case& k : cases) {
    TCoach coach;
    coach.Human = k.human;
    coach.OnHoliday = k.holiday;
    EXPECT_EQ(coach.IsActiveHuman(), k.active);
  }
}

TEST_F(CoachTest, SixteenthObservedPlayerOpensTheWindow) {
  TTeam* club = MakeClub("Alfa");
  TTeam* other = MakeClub("Beta");
  TCoach coach;
  // Fourteen here and one from the other club make fifteen, the most that can be observed without
  // the window opening.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(coach.ObservePlayer(club->Players(i)), nullptr);
  EXPECT_EQ(coach.ObservePlayer(other->Players(0)), nullptr);
  EXPECT_TRUE(ui.observedWindows.empty());

  ui.observedAnswer = other->Players(0);
  // The sixteenth player is already in the list when the window opens, as the recorded 16 shows.
  // The result is the window's answer, not the player passed in.
  EXPECT_EQ(coach.ObservePlayer(other->Players(1)), other->Players(0));
  EXPECT_EQ(ui.observedWindows, std::vector<int>{16});

  coach.UnobservePlayer(club->Players(3));
  EXPECT_EQ(coach.Observed.Count(), 15);
  EXPECT_FALSE(coach.IsObserved(club->Players(3)));
  // Only the very object counts, not a player of the same name.
  TPlayer namesake;
  // Makes the two players equal in their attributes, so only their identity tells them apart.
  namesake.Attr = other->Players(1)->Attr;
  EXPECT_TRUE(coach.IsObserved(other->Players(1)));
  EXPECT_FALSE(coach.IsObserved(&namesake));
}

TEST_F(CoachTest, HistoryAndProfileGoThroughTheirWindows) {
  TCoach coach;
  coach.Attr.Name = "Mourinho";
  coach.History.Add(Game().New<TCoachEvent>(SackedWithoutClub, 1998, 0));
  coach.ShowHistory();
  ASSERT_EQ(ui.objectLists.size(), 1u);
  EXPECT_EQ(ui.objectLists[0].title, "Mourinho");
  EXPECT_EQ(ui.objectLists[0].columns, 0);
  EXPECT_EQ(ui.objectLists[0].extra, 0);
  EXPECT_EQ(ui.objectLists[0].flags, 16);
  EXPECT_EQ(ui.objectLists[0].rows, 1);

  ui.profileAnswer = false;
  EXPECT_FALSE(coach.ShowProfile());
  EXPECT_EQ(ui.profiles, 1);
}

TEST_F(CoachTest, CoachRecordReadsBackWithItsLast100CareerLines) {
  TCoach coach;
  coach.Attr.Name = "José"_cp;
  coach.Human = 1;
  // The largest 16-bit value, with negative points below: both must survive the round trip.
  coach.MatchesManaged = 32767;
  coach.Points = -12;
  coach.LeagueTitles = 3;
  coach.Options = {1, 0, 1, 2, 1};
  // Adds 101 lines, for 1900 to 2000, to a history limited to 100. The oldest is dropped, so the
  // first one left is 1901.
  for (int year = 1900; year < 2001; ++year)
    coach.History.Add(Game().New<TCoachEvent>(ExchangedUp, year, 7));
  ASSERT_EQ(coach.History.Count(), 100);
  EXPECT_EQ(static_cast<TCoachEvent*>(coach.History.Items(0))->Year, 1901);
  // Observed players are not saved: the size below has no term for them and the loaded list is
  // empty.
  coach.Observed.Add(Game().New<TPlayer>());

  const std::vector<std::uint8_t> saved =
      Written([&coach](BinaryFile& file) { coach.SaveToFile(file); });
  // 26 bytes and 100 career lines of 7 bytes each, 726 in all.
  EXPECT_EQ(saved.size(), 2u + 5 + 2 + 2 + 4 + 4 + 5 + 2 + 100 * 7);
  // Loading restores the saved id and must not use up a new one.
  const std::int16_t nextId = Game().NextId;
  BinaryFile file = BinaryFile::FromBytes("saved.t98", saved);
  TCoach* loaded = TCoach::LoadFromFile(file);
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(loaded->Id, coach.Id);
  EXPECT_EQ(Game().NextId, nextId);
  EXPECT_EQ(loaded->Observed.Count(), 0);
  EXPECT_EQ(loaded->History.Limit, 100);
  // Equal bytes also cover the saved fields that have no check of their own here.
  EXPECT_EQ(Written([loaded](BinaryFile& out) { loaded->SaveToFile(out); }), saved);
  ExpectEveryCutFails(saved, [](BinaryFile& cut) { TCoach::LoadFromFile(cut); });
}

TEST_F(CoachTest, NewCoachHasTheDefaultOptions) {
  TCoach coach;
  EXPECT_EQ(coach.Options, (CoachOptions{0, 0, 0, 1, 0}));
  EXPECT_EQ(coach.History.Limit, 100);
  EXPECT_EQ(coach.Human, 0);
}

}  // namespace
