/*
 * Takes a match from its creation through Finish, the saved record and the drawing of its row. A
 * TGame points to its two clubs, but the score stands in the clubs' MatchGoals, from which Finish
 * books money, table, coach points, form and calendar before it clears both pointers. For that
 * reason the tests keep their own pointers to the clubs and look for the results there. Drawing
 * puts nothing on a screen: it returns a list of fills, lines and texts, which the row tests
 * compare with the expected steps.
 */
#include "league/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "league/calendar.h"
#include "league/coach.h"
#include "league/game_event.h"
#include "league/history.h"
#include "league/referee.h"
#include "league/scripted_random.h"
#include "league/team.h"
#include "match_test_support.h"
#include "platform/binary_file.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/file_error.h"

namespace {

class GameTest : public MatchTest {
 protected:
  GameTest() : home(Club("Casa")), away(Club("Fora")) {}

  TGame* Played(std::int16_t homeGoals, std::int16_t awayGoals, GameKind kind = LeagueGame) {
    TGame* game = Match(home, away, kind);
    home->MatchGoals = homeGoals;
    away->MatchGoals = awayGoals;
    return game;
  }

  static std::int32_t GateReceiptsOf(const TTeam& club) {
    return club.Accounts[static_cast<std::size_t>(AccountIndex(GateReceipts))];
  }

  // The form expected after one match for a club that started at 1: 85% of the old form plus 15%
  // of the target. A target of 2.0 gives 0.85 + 0.30 = 1.15 and a target of 0 gives 0.85.
  static long double Smoothed(long double target) { return 0.85L + 0.15L * target; }

  TTeam* home;
  TTeam* away;
};

struct LeagueResult {
  std::int16_t homeGoals, awayGoals;
  std::array<std::int16_t, 3> homeRecord, awayRecord;  // wins, draws, losses
  std::int16_t homePoints, awayPoints;
  std::int32_t homeCoachPoints, awayCoachPoints;
  long double homeTarget, awayTarget;
};
// GoogleTest finds this by argument-dependent lookup and shows the score for a failed case instead
// of the struct's raw bytes.
void PrintTo(const LeagueResult& r, std::ostream* out) {
  *out << r.homeGoals << ":" << r.awayGoals;
}

class LeagueFinish : public GameTest, public testing::WithParamInterface<LeagueResult> {};

TEST_P(LeagueFinish, BooksTheResultOnce) {
  const LeagueResult& r = GetParam();
  TGame* game = Played(r.homeGoals, r.awayGoals);
  game->Attendance = 1001;
  game->TicketPrice = 2.5L;  // 2502.5 rounds to the even 2502
  game->Finish();

  // In the league the whole gate goes to the home club. No wages are due here, so Cash equals the
  // receipts.
  EXPECT_EQ(home->Cash, 2502);
  EXPECT_EQ(GateReceiptsOf(*home), 2502);
  EXPECT_EQ(away->Cash, 0);
  EXPECT_EQ((std::array<std::int16_t, 3>{home->Wins, home->Draws, home->Losses}), r.homeRecord);
  EXPECT_EQ((std::array<std::int16_t, 3>{away->Wins, away->Draws, away->Losses}), r.awayRecord);
  EXPECT_EQ(home->Points, r.homePoints);
  EXPECT_EQ(away->Points, r.awayPoints);
  EXPECT_EQ(home->Coach->Points, r.homeCoachPoints);
  EXPECT_EQ(away->Coach->Points, r.awayCoachPoints);
  EXPECT_NEAR(home->Form.Value(), Smoothed(r.homeTarget), 1e-9L);
  EXPECT_NEAR(away->Form.Value(), Smoothed(r.awayTarget), 1e-9L);
  EXPECT_EQ(home->GoalsFor, r.homeGoals);
  EXPECT_EQ(home->GoalsAgainst, r.awayGoals);
  EXPECT_EQ(away->GoalsFor, r.awayGoals);
  EXPECT_EQ(away->GoalsAgainst, r.homeGoals);
  const TCalendarEntry* homeEntry = home->Calendar->Entries(0);
  const TCalendarEntry* awayEntry = away->Calendar->Entries(0);
  EXPECT_EQ(homeEntry->GoalsFor, r.homeGoals);
  EXPECT_EQ(homeEntry->GoalsAgainst, r.awayGoals);
  EXPECT_EQ(homeEntry->Attendance, 1001);
  EXPECT_EQ(awayEntry->GoalsFor, r.awayGoals);
  EXPECT_EQ(awayEntry->GoalsAgainst, r.homeGoals);
  // Only the home club records the meeting.
  const TLastResult* last = home->LastResults.FindByOpponent(*away);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->GoalsFor, r.homeGoals);
  EXPECT_EQ(last->GoalsAgainst, r.awayGoals);
  EXPECT_EQ(last->Year, 1998);
  EXPECT_EQ(away->LastResults.Count(), 0);
  EXPECT_EQ(home->Coach->MatchesManaged, 1);
  EXPECT_EQ(away->Coach->MatchesManaged, 1);
  // The cleared pointers go with a finished match; a second Finish must leave cash, record and
  // match count as they are.
  EXPECT_EQ(game->Home, nullptr);
  EXPECT_EQ(game->Away, nullptr);

  game->Finish();  // a finished row books nothing again
  EXPECT_EQ(home->Cash, 2502);
  EXPECT_EQ(home->Wins + home->Draws + home->Losses, 1);
  EXPECT_EQ(home->Coach->MatchesManaged, 1);
}

// An away result is worth more than the same one at home: a win brings the coach 3 points against
// 2, a draw 2 against 1, and the form targets are 2.5 against 2.0 and 1.3 against 0.8. A loss
// brings 0 on both sides. The club's own points stay at 3, 1 and 0.
INSTANTIATE_TEST_SUITE_P(
    Game, LeagueFinish,
    testing::Values(LeagueResult{2, 1, {1, 0, 0}, {0, 0, 1}, 3, 0, 2, 0, 2.0L, 0.0L},
                    LeagueResult{1, 1, {0, 1, 0}, {0, 1, 0}, 1, 1, 1, 2, 0.8L, 1.3L},
                    LeagueResult{0, 3, {0, 0, 1}, {1, 0, 0}, 0, 3, 0, 3, 0.0L, 2.5L}));

TEST_F(GameTest, FinishPaysWagesAndCountsDownAbsencesOfBothClubs) {
  PlayerOf(*home, 0)->Salary = 100;
  PlayerOf(*away, 0)->Salary = 70;
  PlayerOf(*away, 1)->Injury = 2;
  // Already at the top of a signed 16-bit number, the count has to stay there, since one more
  // would wrap to -32768.
  home->Coach->MatchesManaged = 32767;
  Played(0, 0)->Finish();
  EXPECT_EQ(home->Cash, GateReceiptsOf(*home) - 100);
  EXPECT_EQ(away->Cash, -70);
  EXPECT_EQ(PlayerOf(*away, 1)->Injury, 1);
  EXPECT_EQ(home->Coach->MatchesManaged, 32767);
}

TEST_F(GameTest, SackingTestsSeeTheFormBeforeTheResultAndOnlyTheLoserIsTested) {
  // Weak clubs may hire coaches without a club.
  for (TTeam* club : {home, away})
    for (int i = 0; i < club->Squad.Count(); ++i) PlayerOf(*club, i)->Skill = 10;
  for (int i = 0; i < 3; ++i) Game().Coaches.Add(Game().New<TCoach>());
  // Sets both clubs to the point where a sacking test succeeds. It is called again before the
  // second match because the first Finish changes form and match count; the home win alone lifts
  // 0.65 to 0.5525 + 0.30 = 0.8525.
  const auto dueForSacking = [this] {
    for (TTeam* club : {home, away}) {
      club->Coach->MatchesManaged = 10;
      club->Form = 0.65L;
    }
  };

  dueForSacking();
  TCoach* homeCoach = home->Coach;
  TCoach* awayCoach = away->Coach;
  Played(2, 0)->Finish();
  EXPECT_EQ(home->Coach, homeCoach);
  ASSERT_NE(away->Coach, awayCoach);
  // The new coach counts the match.
  EXPECT_EQ(away->Coach->MatchesManaged, 1);

  // A draw tests both, at the form before the draw lifts it above 0.65.
  dueForSacking();
  // The first match filled in the calendar entries, so both clubs get a new one for the second.
  home->Calendar->Add(Game().New<TCalendarEntry>());
  away->Calendar->Add(Game().New<TCalendarEntry>());
  awayCoach = away->Coach;
  // Were the form smoothed first, home would stand at 0.5525 + 0.15 x 0.8 = 0.6725 and away at
  // 0.5525 + 0.15 x 1.3 = 0.7475, both above 0.65, and the coaches would keep their jobs.
  Played(1, 1)->Finish();
  EXPECT_NE(home->Coach, homeCoach);
  EXPECT_NE(away->Coach, awayCoach);
}

struct CupResult {
  const char* name;
  std::int16_t homeGoals, awayGoals;
  std::uint8_t extraTime;
  std::int16_t round;
  int shootOutWindows;
};
void PrintTo(const CupResult& r, std::ostream* out) { *out << r.name; }

class CupFinish : public GameTest, public testing::WithParamInterface<CupResult> {};

TEST_P(CupFinish, EliminatesTheLoser) {
  const CupResult& r = GetParam();
  Game().CurrentRound = r.round;
  TTeam* bye = Club("Livre");
  for (TTeam* club : {home, bye, away}) Game().CupTeams.Add(club);
  TGame* game = Played(r.homeGoals, r.awayGoals, CupGameKind);
  game->Attendance = 1;
  game->TicketPrice = 3.0L;  // each share 1.5 rounds to 2
  game->ExtraTime = r.extraTime;
  // Taken before Finish: afterwards these entries are played and FirstUnplayed would pass over
  // them.
  TCalendarEntry* homeEntry = home->Calendar->FirstUnplayed();
  TCalendarEntry* awayEntry = away->Calendar->FirstUnplayed();
  ASSERT_EQ(homeEntry->CupGame, 1);
  game->Finish();

  // Cup gates are shared equally: half of 1 x 3.0 is 1.5, which rounds to the even 2 for both
  // clubs.
  EXPECT_EQ(GateReceiptsOf(*home), 2);
  EXPECT_EQ(GateReceiptsOf(*away), 2);
  EXPECT_EQ(home->Wins + home->Draws + home->Losses + home->Points, 0);
  EXPECT_EQ(ui.shootOutWindows, r.shootOutWindows);
  // Exactly one club goes out. After a shoot-out either may have won, so the winner is read from
  // the flags and the later checks are written in terms of winner and loser.
  ASSERT_NE(home->OutOfCup, away->OutOfCup);
  TTeam* winner = home->OutOfCup != 0 ? away : home;
  TTeam* loser = home->OutOfCup != 0 ? home : away;
  if (r.homeGoals != r.awayGoals) {
    EXPECT_EQ(winner, r.homeGoals > r.awayGoals ? home : away);
  }
  EXPECT_EQ(Game().CupTeams.Count(), 2);
  EXPECT_EQ(Game().CupTeams.IndexOf(loser), -1);
  // The uninvolved club started between the other two. With home through, the list is home, bye
  // and its index is 1; with away through, it is bye, away and the index is 0.
  EXPECT_EQ(Game().CupTeams.IndexOf(bye), winner == home ? 1 : 0);
  // The winner's coach gets 3 points at home as well as away, unlike in the league, where a home
  // win brings 2.
  EXPECT_EQ(winner->Coach->Points, 3);
  EXPECT_EQ(loser->Coach->Points, 0);
  // Cup wins pull the form towards 1.5 at home and 2.0 away, so from 1 it goes to 1.075 or 1.15.
  EXPECT_NEAR(winner->Form.Value(), Smoothed(winner == home ? 1.5L : 2.0L), 1e-9L);
  EXPECT_NEAR(loser->Form.Value(), Smoothed(0.0L), 1e-9L);
  EXPECT_EQ(homeEntry->GoalsFor, r.homeGoals);
  EXPECT_EQ(awayEntry->GoalsAgainst, r.homeGoals);
  if (r.homeGoals != r.awayGoals) {
    // When goals decide, both entries carry the extra-time flag as the decision: 0 after regular
    // time, 1 after extra time.
    EXPECT_EQ(homeEntry->Decision, r.extraTime);
    EXPECT_EQ(awayEntry->Decision, r.extraTime);
  } else {
    EXPECT_EQ(homeEntry->Decision, winner == home ? WonOnPenalties : LostOnPenalties);
    EXPECT_EQ(awayEntry->Decision, winner == away ? WonOnPenalties : LostOnPenalties);
  }
}

// Both 1:1 and 0:0 go to penalties, but of these two the one in round 14 opens the window; in
// round 3 the result is computed without it.
INSTANTIATE_TEST_SUITE_P(Game, CupFinish,
                         testing::Values(CupResult{"HomeWin", 2, 1, 0, 3, 0},
                                         CupResult{"AwayWinAfterExtraTime", 1, 2, 1, 3, 0},
                                         CupResult{"ComputedShootOut", 1, 1, 1, 3, 0},
                                         CupResult{"FinalShootOutIsShown", 0, 0, 1, 14, 1}),
                         [](const testing::TestParamInfo<CupResult>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GameTest, EndOfRegularTimeKeepsOnlyTheLevelTies) {
  TTeam* third = Club("Tres");
  TTeam* fourth = Club("Quatro");
  for (TTeam* club : {home, away, third, fourth}) Game().CupTeams.Add(club);
  TGame* decided = Played(1, 0, CupGameKind);
  TGame* level = Match(third, fourth, CupGameKind);
  // Finishes the 1:0 tie, with the loser out of the cup and the row out of the day's list. The 0:0
  // stays and gets its extra-time flag.
  Game().DayGames->EndOfRegularTime();
  ASSERT_EQ(Game().DayGames->Count(), 1);
  EXPECT_EQ(Game().DayGames->Games(0), level);
  EXPECT_EQ(level->ExtraTime, 1);
  EXPECT_EQ(decided->Home, nullptr);
  EXPECT_EQ(away->OutOfCup, 1);
  EXPECT_EQ(Game().CupTeams.Count(), 3);
}

TEST_F(GameTest, ACaptionRowHasNoAttendanceRefereeOrResult) {
  Game().Referees = Game().New<TListOfReferees>();
  Game().Referees->Add(Game().New<TReferee>("Juiz", "POR"));
  TGame* caption = Game().New<TGame>(CaptionRow, nullptr, nullptr, "1ª Divisão"_cp, 5.0L);
  EXPECT_EQ(caption->Attendance, 0);
  EXPECT_EQ(caption->Referee, nullptr);
  EXPECT_FALSE(caption->RunMinute(10));
  caption->Finish();
  EXPECT_EQ(Game().Referees->Referees(0)->Free, 1);

  // A match takes the referee and frees him when it is finished.
  TGame* game = Played(0, 0);
  ASSERT_EQ(game->Referee, Game().Referees->Referees(0));
  EXPECT_GE(game->HomeFavour, 2);
  EXPECT_EQ(game->Referee->Free, 0);
  game->Finish();
  EXPECT_EQ(Game().Referees->Referees(0)->Free, 1);
}

TEST_F(GameTest, NotifyHumanOpensTheWindowOfTheReason) {
  TGame* game = Played(0, 0);
  TPlayer* injured = PlayerOf(*away, 3);
  // Walks through the reasons 0 to 5, with the even ones for the home side and the odd ones for
  // the away side. Three open the ordinary window, one opens the forced one, and the other two
  // open neither.
  for (std::int16_t reason = 0; reason <= 5; ++reason)
    game->NotifyHuman(reason % 2 == 0 ? HomeSide : AwaySide,
                      static_cast<SubstitutionReason>(reason), injured);
  const std::vector<std::pair<SubstitutionReason, TTeam*>> expected = {
      {ClubClicked, away}, {GoalkeeperSentOff, away}, {SubstitutionBreak, home}};
  EXPECT_EQ(ui.substitutions, expected);
  ASSERT_EQ(ui.forcedSubstitutions.size(), 1u);
  EXPECT_EQ(ui.forcedSubstitutions[0], std::make_pair(injured, home));
  game->Finish();
  game->NotifyHuman(HomeSide, ClubClicked, nullptr);  // no clubs any more
  EXPECT_EQ(ui.substitutions.size(), 3u);
}

TEST_F(GameTest, GameRecordIsSixtySevenBytesAndLoadsBack) {
  Game().Referees = Game().New<TListOfReferees>();
  TReferee* referee = Game().New<TReferee>("Juiz", "POR");
  Game().Referees->Add(referee);
  TGame* game = Played(0, 0, CupGameKind);
  game->Caption = "TAÇA - FINAL"_cp;
  game->TicketPrice = 12.5L;
  game->Attendance = 40000;
  game->HomeFavour = 5;
  game->AwayFavour = 3;
  game->ExtraTime = 1;
  TListOfGames games;
  games.Add(game);
  games.Add(Game().New<TGame>(CaptionRow, nullptr, nullptr, "Distrital", 0.0L));
  const std::vector<std::uint8_t> bytes =
      Written([&](BinaryFile& file) { games.SaveToFile(file); });

  ASSERT_EQ(bytes.size(), 2u + 2 * 67u);
  EXPECT_EQ(bytes[0], 2);   // count
  EXPECT_EQ(bytes[2], 1);   // cup
  EXPECT_EQ(bytes[3], 12);  // caption length, then 40 bytes
  // In code page 1252 the Ç is one byte, so the caption has 12 characters and ends at byte 15.
  // Byte 16, the first beyond it, is zero.
  EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 16), "TAÇA - FINAL"_cp);
  EXPECT_EQ(bytes[16], 0);
  EXPECT_EQ(bytes[44] | bytes[45] << 8, home->Id);
  EXPECT_EQ(bytes[46] | bytes[47] << 8, away->Id);
  EXPECT_EQ(bytes[62] | bytes[63] << 8, referee->Id);
  EXPECT_EQ(bytes[64], 5);
  EXPECT_EQ(bytes[66], 3);
  EXPECT_EQ(bytes[68], 1);
  // Byte 69 = 2 + 67 is where the second record starts, with its kind.
  EXPECT_EQ(bytes[69], CaptionRow);

  game->Events.Add(Game().New<TGameEvent>(HomeSide, 3, GoalEvent, *PlayerOf(*home, 9)));
  BinaryFile file = BinaryFile::FromBytes("saved.t98", bytes);
  TListOfGames loaded;
  loaded.LoadFromFile(file);
  ASSERT_EQ(loaded.Count(), 2);
  const TGame& back = *loaded.Games(0);
  EXPECT_EQ(back.Kind, CupGameKind);
  EXPECT_EQ(back.Caption, game->Caption);
  EXPECT_EQ(back.Home, home);
  EXPECT_EQ(back.Away, away);
  EXPECT_EQ(back.TicketPrice, 12.5L);
  EXPECT_EQ(back.Attendance, 40000);
  EXPECT_EQ(back.Referee, referee);
  EXPECT_EQ(back.ExtraTime, 1);
  EXPECT_EQ(back.Events.Count(), 0);
  EXPECT_EQ(loaded.Games(1)->Home, nullptr);
  EXPECT_EQ(Written([&](BinaryFile& out) { loaded.SaveToFile(out); }), bytes);

  ExpectEveryCutFails(bytes, [](BinaryFile& cut) { TListOfGames().LoadFromFile(cut); });
  std::vector<std::uint8_t> damaged = bytes;
  // Byte 2 is the kind of the first record. Loading has to refuse a value outside the known kinds
  // with a FileError.
  damaged[2] = 3;  // no such kind
  BinaryFile bad = BinaryFile::FromBytes("saved.t98", damaged);
  EXPECT_THROW(TListOfGames().LoadFromFile(bad), FileError);
}

// The drawing steps of the match-day rows, on the 1024 x 768 test screen:
// rows of 26 pixels, 28 apart from y = 50.
class GameRowTest : public GameTest {
 protected:
  static RowPicture Row(const TGame& game, std::int16_t page = 0) {
    return game.DrawRow(page, 1024, 768);
  }
  template <class Step>
  static std::vector<Step> StepsOf(const RowPicture& picture) {
    std::vector<Step> steps;
    for (const RowStep& step : picture.Steps)
      if (const Step* wanted = std::get_if<Step>(&step)) steps.push_back(*wanted);
    return steps;
  }
  // Returns the first text step that matches exactly, or nullptr. The pointer leads into picture,
  // so with a temporary picture it may be used only within the same full expression, as in
  // TextOf(Row(*cup), "Casa")->At.Y.
  static const RowText* TextOf(const RowPicture& picture, const std::string& text) {
    for (const RowStep& step : picture.Steps)
      if (const auto* shown = std::get_if<RowText>(&step); shown != nullptr && shown->Text == text)
        return shown;
    return nullptr;
  }
};

TEST_F(GameRowTest, LeagueMatchRowShowsAttendanceClubsGoalsAndLastEvent) {
  Game().DayGames->Add(Game().New<TGame>(CaptionRow, nullptr, nullptr, "1ª Divisão"_cp, 0.0L));
  TGame* game = Played(2, 1);
  game->Attendance = 1234;
  away->Attr.BackColor = static_cast<std::int32_t>(clGreen);
  const RowPicture picture = Row(*game);
  EXPECT_EQ(picture.FontSize, 13);
  // The caption fills row 0, so the match is row 1: it starts at 50 + 28 = 78 and ends before 78 +
  // 26 = 104.
  const int top = 28 + 50;

  const RowText* attendance = TextOf(picture, "1234");
  ASSERT_NE(attendance, nullptr);
  EXPECT_TRUE(attendance->RightAligned);
  EXPECT_EQ(attendance->At, (TPoint{57, top}));
  const RowText* homeName = TextOf(picture, "Casa");
  ASSERT_NE(homeName, nullptr);
  EXPECT_EQ(homeName->At, (TPoint{64, top + 1}));
  EXPECT_EQ(homeName->Clip, Rect(60, top, 240, top + 26));
  EXPECT_EQ(homeName->Color, static_cast<TColor>(home->Attr.ForeColor));
  const RowText* homeGoals = TextOf(picture, "2");
  ASSERT_NE(homeGoals, nullptr);
  EXPECT_EQ(homeGoals->At, (TPoint{245, top + 1}));
  EXPECT_TRUE(homeGoals->Bold);
  EXPECT_EQ(TextOf(picture, "1")->At, (TPoint{261, top + 1}));
  EXPECT_EQ(TextOf(picture, "Fora")->At, (TPoint{277, top + 1}));

  const std::vector<RowFill> fills = StepsOf<RowFill>(picture);
  // Left to right: attendance, home club, home goals, away goals, away club, last event. One pixel
  // stays free at 240, 256 and 272.
  const std::vector<RowFill> expectedFills = {
      {Rect(20, top, 60, top + 26), clGreen},
      {Rect(60, top, 240, top + 26), static_cast<TColor>(home->Attr.BackColor)},
      {Rect(241, top, 256, top + 26), clGreen},
      {Rect(257, top, 272, top + 26), clGreen},
      {Rect(273, top, 453, top + 26), clGreen},
      {Rect(453, top, 623, top + 26), clGreen}};
  EXPECT_EQ(fills, expectedFills);
  // The away club plays in the window's green: its cell is framed.
  const TColor frame = static_cast<TColor>(away->Attr.ForeColor);
  // Right and bottom edges lie outside a rectangle, so the frame of the cell from 273 to 453 is
  // drawn at x = 452 and y = top + 25.
  const std::vector<RowLine> expectedLines = {{{273, top}, {452, top}, frame},
                                              {{452, top}, {452, top + 25}, frame},
                                              {{452, top + 25}, {273, top + 25}, frame},
                                              {{273, top + 25}, {273, top}, frame}};
  EXPECT_EQ(StepsOf<RowLine>(picture), expectedLines);
}

TEST_F(GameRowTest, RowsKeepToTheirPage) {
  const RowPicture caption = Row(*Game().DayGames->Games(
      Game().DayGames->Add(Game().New<TGame>(CaptionRow, nullptr, nullptr, "Distrital", 0.0L))));
  // A caption has a line across the window, 12 pixels below the row's top and 12 in from both
  // sides: 1024 - 12 = 1012.
  EXPECT_EQ(StepsOf<RowLine>(caption), (std::vector<RowLine>{{{12, 62}, {1012, 62}, clNavy}}));
  EXPECT_EQ(TextOf(caption, "Distrital")->At, (TPoint{64, 51}));

  // A cup day's first match sits on the second row.
  Game().DayGames->Clear();
  // The list is empty again, so the match has index 0, yet it is drawn at 50 + 28 = 78, with the
  // text one pixel lower.
  TGame* cup = Played(0, 0, CupGameKind);
  EXPECT_EQ(TextOf(Row(*cup), "Casa")->At.Y, 28 + 51);

  // The 21st row is the first of page 1.
  Game().DayGames->Clear();
  // Twenty rows, 0 to 19, fill page 0, and the match gets index 20.
  for (int i = 0; i < 20; ++i)
    Game().DayGames->Add(Game().New<TGame>(CaptionRow, nullptr, nullptr, "x", 0.0L));
  TGame* late = Played(0, 0);
  EXPECT_TRUE(Row(*late, 0).Steps.empty());
  EXPECT_EQ(TextOf(Row(*late, 1), "Casa")->At.Y, 51);
  late->Finish();
  EXPECT_TRUE(Row(*late, 1).Steps.empty());
}

struct EventCase {
  GameEventKind kind;
  std::string text;
  int textX;      // from the cell's left edge
  int markFills;  // the square, after the cell's own fill
  int crossLines;
};
void PrintTo(const EventCase& c, std::ostream* out) { *out << "kind " << c.kind; }

class EventCell : public GameRowTest, public testing::WithParamInterface<EventCase> {};

TEST_P(EventCell, ShowsNameMinuteAndMark) {
  const EventCase& c = GetParam();
  PlayerOf(*home, 9)->Attr.SetName("Eusebio");
  const TGameEvent event(HomeSide, 12, c.kind, *PlayerOf(*home, 9));
  RowPicture picture;
  const TRect cell = Rect(453, 50, 623, 76);
  event.Draw(picture, cell);
  const std::vector<RowFill> fills = StepsOf<RowFill>(picture);
  ASSERT_EQ(fills.size(), 1u + c.markFills);
  EXPECT_EQ(fills[0], (RowFill{cell, clGreen}));
  if (c.markFills > 0) {
    // The square is 20 pixels wide and stands 3 inside the cell's left, top and bottom edges, so
    // text beside it starts at 30 instead of 4.
    EXPECT_EQ(fills[1].Rect, Rect(456, 53, 476, 73));
  }
  const std::vector<RowLine> lines = StepsOf<RowLine>(picture);
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(c.crossLines));
  for (const RowLine& line : lines) EXPECT_EQ(line.Color, clRed);
  const std::vector<RowText> texts = StepsOf<RowText>(picture);
  // A kind that has no text, such as the value 3, paints just the cell's background.
  if (c.text.empty()) {
    EXPECT_TRUE(texts.empty());
    return;
  }
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, c.text);
  EXPECT_EQ(texts[0].At, (TPoint{453 + c.textX, 51}));
}

INSTANTIATE_TEST_SUITE_P(Game, EventCell,
                         testing::Values(EventCase{GoalEvent, "Eusebio 12'", 4, 0, 0},
                                         EventCase{PenaltyGoalEvent, "Eusebio 12' (pen.)", 4, 0, 0},
                                         EventCase{RedCardEvent, "Eusebio 12'", 30, 1, 0},
                                         EventCase{InjuryEvent, "Eusebio 12'", 30, 1, 6},
                                         EventCase{AnnulledGoalEvent, "Eusebio 12' - Anulado", 4, 0,
                                                   0},
                                         EventCase{static_cast<GameEventKind>(3), "", 0, 0, 0}));

// The crowd: (away skill + 3 x home skill + 3u) x 200 between clubs in form
// 1, raised to 1.04, 30% more in the cup, and no more than the stadium holds.
TEST_F(GameTest, AttendanceGrowsFasterThanTheInterestAndMoreInTheCup) {
  struct Case {
    GameKind kind;
    double u;
    std::uint8_t stands;
    std::int32_t attendance;
  };
  // The skills give 80, so with u = 0 the interest is 80 x 200 = 16000, and 16000 to the power
  // 1.04 is 23566. With u = 0.5 it is 81.5 x 200 = 16300, which gives 24026. The cup makes 23566
  // into 30636, and a stadium of size 5 cuts that to 25000.
  const Case cases[] = {{LeagueGame, 0.0, 24, 23566},
                        {LeagueGame, 0.5, 24, 24026},
                        {CupGameKind, 0.0, 24, 30636},
                        {CupGameKind, 0.0, 5, 25000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.kind} << " " << c.u << " " << int{c.stands});
    home->Stadium.Size = c.stands;
    ScriptedRandom random({c.u});
    const TGame game(c.kind, home, away, "Jogo", 10.0L);
    EXPECT_EQ(game.Attendance, c.attendance);
    // One real draw and no more: a further one would shift the random sequence for whatever is
    // drawn next.
    EXPECT_EQ(random.bounds, std::vector<std::int32_t>{ScriptedRandom::kRealDraw});
  }
}

}  // namespace
