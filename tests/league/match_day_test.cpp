/*
 * Plays match days minute by minute and checks what they leave behind, then tests shoot-outs on
 * their own. A day test first sets up clubs and matches, then builds the clock over them and
 * advances it until the day is over. Results are read from the clubs, the events of each game and
 * `ui`, which records the windows a person would have been shown. The day's matches hang on the
 * global Game(), so a test that plays several days clears that list in between. The shoot-out
 * tests need no clock and use TShootOut directly.
 */
#include "league/match_day_clock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <set>

#include "league/game.h"
#include "league/game_event.h"
#include "league/rounding.h"
#include "league/scripted_random.h"
#include "league/shoot_out.h"
#include "league/team.h"
#include "match_test_support.h"
#include "platform/random.h"

namespace {

class MatchDayTest : public MatchTest {
 protected:
  // Ticks until the day is over; answers the number of ticks.
  static int PlayDay(TMatchDayClock& clock) {
    int ticks = 0;
    // The clock alone decides the length: a league day takes 5 + 90 + 6 = 101 ticks, a cup day
    // with a level tie runs on into extra time.
    while (!clock.Over()) {
      clock.Advance();
      ++ticks;
    }
    return ticks;
  }

  // The invariants of a match that has been played and not yet finished.
  static void ExpectConsistent(TGame& game) {
    for (const std::int16_t side : {HomeSide, AwaySide}) {
      TTeam& club = side == HomeSide ? *game.Home : *game.Away;
      // Annulling a goal changes the kind of its event, so the event leaves this sum and enters
      // the next one while MatchGoals drops by one.
      EXPECT_EQ(club.MatchGoals,
                CountEvents(game, side, GoalEvent) + CountEvents(game, side, PenaltyGoalEvent));
      EXPECT_EQ(club.AnnulledGoals, CountEvents(game, side, AnnulledGoalEvent));
      int playerGoals = 0;
      int onPitch = 0;
      for (int i = 0; i < club.Squad.Count(); ++i) {
        playerGoals += club.Players(i)->MatchGoals;
        if (club.Players(i)->MatchStatus == OnPitch) ++onPitch;
      }
      EXPECT_EQ(playerGoals, club.MatchGoals);
      EXPECT_LE(onPitch, 11);
      EXPECT_GE(club.SubstitutionsLeft, 0);
      // The line sums follow every change of the players on the pitch.
      const auto lines = club.LineStrength;
      // Recomputing overwrites the member, hence the copy taken first. A difference means that
      // somebody came on or went off without the sums being renewed.
      club.ComputeLineStrength();
      EXPECT_EQ(club.LineStrength, lines);
    }
    // Starting at 1 also rules out events before the first minute. Equal minutes are allowed, as
    // one minute can bring several events.
    std::int16_t previous = 1;
    for (const Handle item : game.Events.Handles()) {
      const auto& event = *static_cast<const TGameEvent*>(item);
      EXPECT_GE(event.Minute, previous);
      EXPECT_LE(event.Minute, 120);
      previous = event.Minute;
      // Nobody sent off or injured plays on.
      if (event.Kind == RedCardEvent || event.Kind == InjuryEvent) {
        EXPECT_NE(FindPlayer(LookUp::ById, event.PlayerId)->MatchStatus, OnPitch);
      }
    }
  }
};

TEST_F(MatchDayTest, WholeLeagueDaysKeepEveryMatchConsistent) {
  // Gathered over 12 days of 8 matches, 96 in all. The comparison at the end is exact, so a kind
  // that never occurs fails it just as an unexpected one does.
  std::set<std::int16_t> kindsSeen;
  for (int day = 0; day < 12; ++day) {
    // The clock plays whatever is in this list; yesterday's matches would be played again if they
    // stayed.
    Game().DayGames->Clear();
    std::vector<TGame*> games;
    for (int m = 0; m < 8; ++m) {
      TTeam* home = Club("C" + std::to_string(day) + "-" + std::to_string(m));
      TTeam* away = Club("F" + std::to_string(day) + "-" + std::to_string(m));
      for (TTeam* club : {home, away})
        for (int i = 0; i < club->Squad.Count(); ++i) {
          // Both values are weights in the draws for red cards and injuries. A player with weight
          // 0 could not be drawn.
          club->Players(i)->Temperament = 5;
          club->Players(i)->InjuryProneness = 10;
        }
      TGame* game = Match(home, away);
      // A referee's favours, so that penalties are granted too.
      game->HomeFavour = 6;
      game->AwayFavour = 4;
      games.push_back(game);
    }
    TMatchDayClock clock(TMatchDayClock::LeagueDay);
    EXPECT_EQ(PlayDay(clock), 5 + 90 + 6);
    for (TGame* game : games) {
      ExpectConsistent(*game);
      for (const Handle item : game->Events.Handles())
        kindsSeen.insert(static_cast<const TGameEvent*>(item)->Kind);
      // The cup day test below finds Home null on a settled match, so the club and its gate are
      // taken before Finish.
      TTeam& home = *game->Home;
      const std::int32_t gate = Round(game->Attendance * game->TicketPrice);
      game->Finish();
      // The second call must change nothing: the cash below equals one gate, not two.
      game->Finish();
      EXPECT_EQ(home.Cash, gate);
    }
  }
  // The days were long enough to see every kind of event.
  EXPECT_EQ(kindsSeen, (std::set<std::int16_t>{GoalEvent, PenaltyGoalEvent, RedCardEvent,
                                               InjuryEvent, AnnulledGoalEvent}));
}

TEST_F(MatchDayTest, StartersCountAnAppearance) {
  TTeam* home = Club("Casa");
  Match(home, Club("Fora"));
  // The clock is never advanced here: the appearance counts from the start of the day, not from
  // minutes played.
  TMatchDayClock clock(TMatchDayClock::LeagueDay);
  EXPECT_EQ(home->Players(0)->CareerGames, 1);
  EXPECT_EQ(home->Players(11)->CareerGames, 0);
}

TEST_F(MatchDayTest, CupDayPlaysOnlyTheLevelTiesToExtraTime) {
  TTeam* strong = Club("Forte");
  TTeam* weak = Club("Fraco");
  TTeam* levelHome = Club("Igual");
  TTeam* levelAway = Club("Par");
  for (TTeam* club : {strong, weak, levelHome, levelAway}) Game().CupTeams.Add(club);
  MakeHuman(*levelHome);
  TGame* decided = Match(strong, weak, CupGameKind);
  TGame* level = Match(levelHome, levelAway, CupGameKind);
  Irresistible(*strong);
  Blunt(*weak);
  Blunt(*levelHome);
  Blunt(*levelAway);

  TMatchDayClock clock(TMatchDayClock::CupDay);
  std::vector<std::int16_t> halfTimes;
  bool extraTime = false;
  while (!clock.Over()) {
    const TMatchDayClock::Tick tick = clock.Advance();
    // Minute is read after Advance, so the break is noted at 45 and the start of extra time at 90.
    if (tick.HalfTime || tick.ExtraTimeStarted) halfTimes.push_back(clock.Minute);
    if (tick.ExtraTimeStarted) {
      extraTime = true;
      // The tick that starts extra time has already settled the decided tie: its loser is out of
      // the cup and only the level tie is left in the day.
      EXPECT_EQ(decided->Home, nullptr);
      EXPECT_EQ(weak->OutOfCup, 1);
      ASSERT_EQ(Game().DayGames->Count(), 1);
      EXPECT_EQ(level->ExtraTime, 1);
    }
  }
  // Without this flag the checks inside the loop could be skipped unnoticed.
  EXPECT_TRUE(extraTime);
  EXPECT_EQ(clock.Minute, 126);
  EXPECT_EQ(halfTimes, (std::vector<std::int16_t>{45, 90}));
  // The person's club was offered its substitutions at both breaks.
  EXPECT_EQ(ui.substitutions, (std::vector<std::pair<SubstitutionReason, TTeam*>>{
                                  {SubstitutionBreak, levelHome}, {SubstitutionBreak, levelHome}}));
  EXPECT_EQ(levelHome->MatchGoals + levelAway->MatchGoals, 0);
  // A shoot-out with a person's club is shown.
  level->Finish();
  EXPECT_EQ(ui.shootOutWindows, 1);
  // Four clubs in two ties leave two: the strong one and the winner of the shoot-out.
  EXPECT_EQ(Game().CupTeams.Count(), 2);
}

TEST_F(MatchDayTest, CupDayWithoutLevelTiesEndsAfterNinetyMinutes) {
  // With the breaks' windows switched off, even a person's club is not asked, which the empty list
  // at the end confirms.
  halfTimeSubstitutions = false;
  TTeam* strong = Club("Forte");
  MakeHuman(*strong);
  Match(strong, Club("Fraco"), CupGameKind);
  Irresistible(*strong);
  TMatchDayClock clock(TMatchDayClock::CupDay);
  EXPECT_EQ(PlayDay(clock), 5 + 90 + 6);
  EXPECT_EQ(clock.EndMinute, 90);
  EXPECT_EQ(Game().DayGames->Count(), 0);
  EXPECT_TRUE(ui.substitutions.empty());
}

// Sudden death after five kicks each; the first five stop as soon as one
// club can no longer be caught.
struct ShootOutState {
  // 0 is the home club, 1 the away club. It matters after the fifth kick, when a lead counts only
  // once both clubs have kicked equally often.
  std::uint8_t kickingSide;  // the club that has just kicked
  std::int16_t homeKicks, homeGoals, awayKicks, awayGoals;
  bool over;
};
// GoogleTest finds this overload by its name and prints a failing case as a score instead of raw
// bytes.
void PrintTo(const ShootOutState& s, std::ostream* out) {
  *out << s.homeGoals << "/" << s.homeKicks << " : " << s.awayGoals << "/" << s.awayKicks;
}

class ShootOutStop : public testing::TestWithParam<ShootOutState> {};

TEST_P(ShootOutStop, AfterEachKick) {
  const ShootOutState& s = GetParam();
  TShootOut::Side home{s.homeKicks, s.homeGoals, 0, nullptr};
  TShootOut::Side away{s.awayKicks, s.awayGoals, 0, nullptr};
  EXPECT_EQ(ShootOutOver(s.kickingSide, home, away), s.over);
}

// At 3/3 : 0/2 the away club has three kicks left and can still draw level; after a third miss it
// can reach only 2, so it is over. At 3/5 : 4/4 the home club has no kick left to catch up. From
// the sixth kick on, 5/6 : 4/5 waits for the answer, 5/6 : 5/6 goes on and 5/6 : 4/6 ends it.
INSTANTIATE_TEST_SUITE_P(
    Penalties, ShootOutStop,
    testing::Values(ShootOutState{0, 3, 3, 2, 0, false}, ShootOutState{1, 3, 3, 3, 0, true},
                    ShootOutState{0, 5, 3, 4, 4, true}, ShootOutState{1, 5, 4, 5, 4, false},
                    ShootOutState{0, 6, 5, 5, 4, false}, ShootOutState{1, 6, 5, 6, 5, false},
                    ShootOutState{1, 6, 5, 6, 4, true}, ShootOutState{1, 7, 6, 7, 7, true}));

TEST_F(MatchDayTest, ShootOutKickersTakeTurnsByRatingAmongThoseOnThePitch) {
  TTeam* home = Club("Casa");
  TTeam* away = Club("Fora");
  // Two players on the pitch each; the better-rated one kicks first.
  for (TTeam* club : {home, away})
    for (int i = 0; i < club->Squad.Count(); ++i)
      club->Players(i)->MatchStatus = i == 2 || i == 9 ? OnPitch : Substitute;
  // Both are fetched before the shoot-out is built, because its constructor sorts the squad and
  // the indexes no longer fit afterwards.
  TPlayer* forward = home->Players(9);
  TPlayer* defender = home->Players(2);
  TShootOut shootOut(*home, *away);
  EXPECT_EQ(home->Squad.Players(0), forward);
  std::vector<TPlayer*> homeKickers;
  while (!shootOut.Decided()) {
    const TShootOut::Kick kick = shootOut.TakeKick();
    EXPECT_NE(kick.Outcome, 0);
    if (kick.Side == HomeSide) homeKickers.push_back(kick.Kicker);
  }
  // No shoot-out ends sooner: even two goals behind after two kicks each, a club has three left.
  ASSERT_GE(homeKickers.size(), 3u);
  EXPECT_EQ(homeKickers[0], forward);
  EXPECT_EQ(homeKickers[1], defender);
  EXPECT_EQ(homeKickers[2], forward);
  EXPECT_EQ(shootOut.TakeKick().Kicker, nullptr);  // none after the decision
}

// Nobody on either pitch could ever score: one draw decides, with no kick.
TEST_F(MatchDayTest, AShootOutNobodyCanKickInIsDecidedByLotAtOnce) {
  TTeam* home = Club("Casa");
  TTeam* away = Club("Fora");
  for (TTeam* club : {home, away})
    for (int i = 0; i < club->Squad.Count(); ++i) club->Players(i)->MatchStatus = NotSelected;
  for (const int lot : {0, 1}) {
    SCOPED_TRACE(lot);
    // Must exist before the shoot-out, whose constructor already makes the draw. It answers with
    // `lot` and notes the bound of each draw.
    ScriptedRandom random({static_cast<double>(lot)});
    TShootOut shootOut(*home, *away);
    EXPECT_TRUE(shootOut.Decided());
    EXPECT_EQ(shootOut.AwayGoesThrough(), lot == 1);
    // Exactly one draw, below 2: 0 sends the home club through, 1 the away club.
    EXPECT_EQ(random.bounds, std::vector<std::int32_t>{2});
    EXPECT_EQ(shootOut.Sides[0].Kicks + shootOut.Sides[1].Kicks, 0);
  }
}

}  // namespace
