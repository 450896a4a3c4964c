#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "league/game.h"
#include "league/game_event.h"
#include "league/penalty_kick.h"
#include "league/player.h"
#include "league/scripted_random.h"
#include "league/team.h"
#include "match_test_support.h"
#include "platform/random.h"

namespace {

class MatchMinuteTest : public MatchTest {
 protected:
  MatchMinuteTest() : home(Club("Casa")), away(Club("Fora")), game(Match(home, away)) {}

  void AddEvent(GameSide side, std::int16_t minute, GameEventKind kind, TPlayer* player) {
    game->Events.Add(Game().New<TGameEvent>(side, minute, kind, *player));
  }

  TTeam* home;
  TTeam* away;
  TGame* game;
};

// Penalties come before open play, and the home club before the away club.
struct PenaltyCase {
  const char* name;
  std::optional<GameSide> sentOffSide;  // a goalkeeper of this side was sent off
  std::int16_t sentOffMinute;
  std::int16_t minute;
  std::int16_t homeFavour, awayFavour;
  PenaltyOutcome outcome;
  bool homeIrresistible, awayIrresistible;
  int penaltyWindows;
  std::optional<GameSide> scoringSide;
  GameEventKind kind;
};
void PrintTo(const PenaltyCase& c, std::ostream* out) { *out << c.name; }

class PenaltyPriority : public MatchMinuteTest, public testing::WithParamInterface<PenaltyCase> {};

TEST_P(PenaltyPriority, DecidesWhoScores) {
  const PenaltyCase& c = GetParam();
  MakeHuman(*home);  // every penalty goes to the scripted window
  Blunt(*home);
  Blunt(*away);
  if (c.homeIrresistible) Irresistible(*home);
  if (c.awayIrresistible) Irresistible(*away);
  if (c.sentOffSide) {
    TTeam& club = *c.sentOffSide == HomeSide ? *home : *away;
    AddEvent(*c.sentOffSide, c.sentOffMinute, RedCardEvent, PlayerOf(club, 0));
  }
  game->HomeFavour = c.homeFavour;
  game->AwayFavour = c.awayFavour;
  ui.penaltyOutcome = c.outcome;
  const bool awayShoots = c.scoringSide == AwaySide && c.kind == PenaltyGoalEvent;
  ui.penaltyTaker = PlayerOf(awayShoots ? *away : *home, 9);

  const int eventsBefore = game->Events.Count();
  EXPECT_EQ(game->PlayMinute(c.minute), c.scoringSide.has_value());
  EXPECT_EQ(ui.penaltyWindows, c.penaltyWindows);
  ASSERT_EQ(game->Events.Count(), eventsBefore + (c.scoringSide ? 1 : 0));
  if (!c.scoringSide) return;
  const auto* goal = static_cast<const TGameEvent*>(game->Events.Items(eventsBefore));
  EXPECT_EQ(goal->Side, *c.scoringSide);
  EXPECT_EQ(goal->Kind, c.kind);
  EXPECT_EQ(goal->Minute, c.minute);
  EXPECT_EQ(home->MatchGoals, *c.scoringSide == HomeSide ? 1 : 0);
  EXPECT_EQ(away->MatchGoals, *c.scoringSide == AwaySide ? 1 : 0);
  const TPlayer* scorer = FindPlayer(LookUp::ById, goal->PlayerId);
  ASSERT_NE(scorer, nullptr);
  EXPECT_EQ(scorer->MatchGoals, 1);
  EXPECT_EQ(scorer->SeasonGoals, 1);
  EXPECT_EQ(scorer->CareerGoals, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Minute, PenaltyPriority,
    testing::Values(PenaltyCase{"ForcedAfterAwayKeeperSentOff", AwaySide, 59, 60, 0, 0,
                                PenaltyScored, false, false, 1, HomeSide, PenaltyGoalEvent},
                    PenaltyCase{"ForcedAfterHomeKeeperSentOff", HomeSide, 59, 60, 0, 0,
                                PenaltyScored, false, false, 1, AwaySide, PenaltyGoalEvent},
                    PenaltyCase{"NoneInTheLastMinuteOfAHalf", AwaySide, 44, 45, 0, 0, PenaltyScored,
                                true, false, 0, HomeSide, GoalEvent},
                    PenaltyCase{"NoneTwoMinutesLater", AwaySide, 59, 61, 0, 0, PenaltyScored, true,
                                false, 0, HomeSide, GoalEvent},
                    PenaltyCase{"MissedForcedPenaltyStopsOpenPlay", AwaySide, 59, 60, 0, 0,
                                PenaltySaved, true, true, 1, std::nullopt, GoalEvent},
                    PenaltyCase{"MissedFavourPenaltyLeavesOpenPlay", std::nullopt, 0, 60, 6000, 0,
                                PenaltyWide, true, false, 1, HomeSide, GoalEvent},
                    PenaltyCase{"HomePenaltyGoalLeavesTheAwayClubNothing", std::nullopt, 0, 60,
                                6000, 7000, PenaltyScored, false, true, 1, HomeSide,
                                PenaltyGoalEvent},
                    PenaltyCase{"AwayFavourPenalty", std::nullopt, 0, 60, 0, 7000, PenaltyScored,
                                false, false, 1, AwaySide, PenaltyGoalEvent},
                    PenaltyCase{"HomeOpenPlayGoalComesFirst", std::nullopt, 0, 60, 0, 0,
                                PenaltyScored, true, true, 0, HomeSide, GoalEvent},
                    PenaltyCase{"NoFavourNoPenalty", std::nullopt, 0, 60, 0, 0, PenaltyScored,
                                false, false, 0, std::nullopt, GoalEvent}),
    [](const testing::TestParamInfo<PenaltyCase>& info) { return std::string(info.param.name); });

// Without a referee's favour the home club is sent off for draws 1 to 9 and
// the away club never; a favour above the away club's protects the home club.
struct RedCardCase {
  std::int16_t homeFavour, awayFavour;
  bool homeSentOff, awaySentOff;
};
void PrintTo(const RedCardCase& c, std::ostream* out) {
  *out << "favours " << c.homeFavour << "/" << c.awayFavour;
}

class RedCardFavour : public MatchMinuteTest, public testing::WithParamInterface<RedCardCase> {};

TEST_P(RedCardFavour, DecidesWhichClubIsSentOff) {
  const RedCardCase& c = GetParam();
  game->HomeFavour = c.homeFavour;
  game->AwayFavour = c.awayFavour;
  for (TTeam* club : {home, away}) club->SubstitutionsLeft = 0;
  for (std::int16_t minute = 1; minute <= 3000; ++minute) game->TryRedCard(minute % 90 + 1);
  EXPECT_EQ(CountEvents(*game, HomeSide, RedCardEvent) > 0, c.homeSentOff);
  EXPECT_EQ(CountEvents(*game, AwaySide, RedCardEvent) > 0, c.awaySentOff);
}

INSTANTIATE_TEST_SUITE_P(Minute, RedCardFavour,
                         testing::Values(RedCardCase{0, 0, true, false},
                                         RedCardCase{2, 0, true, true},
                                         RedCardCase{9, 0, false, true},
                                         RedCardCase{9, 9, false, false}));

TEST_F(MatchMinuteTest, SendingOffSuspendsAndReplacesOnlyAComputerGoalkeeper) {
  // Only the goalkeeper can be sent off.
  for (int i = 1; i < 16; ++i) PlayerOf(*home, i)->Temperament = 0;
  TPlayer* keeper = PlayerOf(*home, 0);
  TPlayer* benchKeeper = PlayerOf(*home, 11);
  TPlayer* lastOnPitch = PlayerOf(*home, 10);
  std::int16_t minute = 1;
  while (!game->TryRedCard(minute)) ++minute;

  EXPECT_EQ(keeper->MatchStatus, NotSelected);
  EXPECT_GE(keeper->Suspension, 1);
  EXPECT_LE(keeper->Suspension, 4);
  EXPECT_EQ(keeper->CareerRedCards, 1);
  EXPECT_EQ(benchKeeper->MatchStatus, OnPitch);
  EXPECT_EQ(benchKeeper->CareerGames, 1);
  EXPECT_EQ(lastOnPitch->MatchStatus, NotSelected);
  EXPECT_EQ(home->SubstitutionsLeft, 2);
  EXPECT_EQ(home->LineStrength[Goalkeeper], 20 + 3);
  EXPECT_EQ(home->LineStrength[Forward], 20 + 3);
  EXPECT_TRUE(ui.substitutions.empty());
}

TEST_F(MatchMinuteTest, AHumanCoachReplacesHisSentOffGoalkeeperHimself) {
  MakeHuman(*home);
  for (int i = 1; i < 16; ++i) PlayerOf(*home, i)->Temperament = 0;
  std::int16_t minute = 1;
  while (!game->TryRedCard(minute)) ++minute;
  ASSERT_EQ(ui.substitutions.size(), 1u);
  EXPECT_EQ(ui.substitutions[0].first, GoalkeeperSentOff);
  EXPECT_EQ(ui.substitutions[0].second, home);
  EXPECT_EQ(ui.clockPauses, 1);
  EXPECT_EQ(ui.clockResumes, 1);
  EXPECT_EQ(home->SubstitutionsLeft, 3);
}

// The person's windows open over a match row that already shows why: the
// goalkeeper's red card, then the injury.
TEST_F(MatchMinuteTest, APersonsWindowOpensOverTheRowThatShowsItsCause) {
  MakeHuman(*home);
  for (TTeam* club : {home, away})
    for (int i = 0; i < 16; ++i) {
      if (club == away || i > 0) PlayerOf(*club, i)->Temperament = 0;
      PlayerOf(*club, i)->InjuryProneness = club == home && i == 5 ? 4 : 0;
    }
  std::int16_t minute = 1;
  while (!game->TryRedCard(minute)) ++minute;
  while (!game->TryInjury(minute)) ++minute;
  ASSERT_EQ(ui.substitutions.size(), 1u);
  ASSERT_EQ(ui.forcedSubstitutions.size(), 1u);
  EXPECT_EQ(ui.eventsShownAtWindows, (std::vector<int>{1, 2}));
}

TEST_F(MatchMinuteTest, AnOutfieldPlayerSentOffIsNotReplaced) {
  MakeHuman(*away);
  for (TTeam* club : {home, away})
    for (int i = 0; i < 16; ++i) PlayerOf(*club, i)->Temperament = i == 9 ? 5 : 0;
  game->HomeFavour = 9;  // only the away club is sent off
  std::int16_t minute = 1;
  while (!game->TryRedCard(minute)) ++minute;
  EXPECT_EQ(PlayerOf(*away, 9)->MatchStatus, NotSelected);
  EXPECT_EQ(away->SubstitutionsLeft, 3);
  EXPECT_TRUE(ui.substitutions.empty());
  EXPECT_EQ(ui.clockPauses, 0);
}

TEST_F(MatchMinuteTest, InjuryCostsSkillAndBringsOnASubstitute) {
  for (TTeam* club : {home, away})
    for (int i = 0; i < 16; ++i) PlayerOf(*club, i)->InjuryProneness = i == 5 ? 4 : 0;
  PlayerOf(*home, 5)->Skill = 5;
  MakeHuman(*away);
  std::set<std::int16_t> injuredSides;
  for (std::int16_t minute = 1; injuredSides.size() < 2 && minute < 30000; ++minute) {
    if (!game->TryInjury(static_cast<std::int16_t>(minute % 90 + 1))) continue;
    injuredSides.insert(
        static_cast<const TGameEvent*>(game->Events.Items(game->Events.Count() - 1))->Side);
  }
  ASSERT_EQ(injuredSides.size(), 2u);

  const TPlayer* injured = PlayerOf(*home, 5);
  EXPECT_EQ(injured->MatchStatus, NotSelected);
  EXPECT_EQ(injured->Skill, 1);
  EXPECT_GE(injured->Injury, 1);
  EXPECT_LE(injured->Injury, 19);
  EXPECT_EQ(injured->CareerInjuries, 1);
  // The computer brings on its first outfield player on the bench.
  EXPECT_EQ(PlayerOf(*home, 12)->MatchStatus, OnPitch);
  EXPECT_EQ(home->SubstitutionsLeft, 2);
  // The person is asked instead.
  ASSERT_EQ(ui.forcedSubstitutions.size(), 1u);
  EXPECT_EQ(ui.forcedSubstitutions[0].first, PlayerOf(*away, 5));
  EXPECT_EQ(away->SubstitutionsLeft, 3);
}

// A goal from open play in the minute before may be annulled, never a
// penalty goal, and never a goal of the last minute of a half.
struct AnnulCase {
  std::int16_t goalMinute, minute;
  GameEventKind kind;
  bool annulled;
};
void PrintTo(const AnnulCase& c, std::ostream* out) {
  *out << "kind " << c.kind << " in " << c.goalMinute << ", minute " << c.minute;
}

class Annulment : public MatchMinuteTest, public testing::WithParamInterface<AnnulCase> {};

TEST_P(Annulment, OnlyTheLastMinutesOpenPlayGoal) {
  const AnnulCase& c = GetParam();
  Blunt(*home);
  Blunt(*away);
  TPlayer* scorer = PlayerOf(*away, 0);
  ++away->MatchGoals;
  scorer->MatchGoals = scorer->SeasonGoals = scorer->CareerGoals = 1;
  AddEvent(AwaySide, c.goalMinute, c.kind, scorer);
  for (int attempt = 0; attempt < 2000 && away->MatchGoals == 1; ++attempt)
    game->RunMinute(c.minute);

  const auto* event = static_cast<const TGameEvent*>(game->Events.Items(0));
  EXPECT_EQ(event->Kind, c.annulled ? AnnulledGoalEvent : c.kind);
  EXPECT_EQ(away->MatchGoals, c.annulled ? 0 : 1);
  EXPECT_EQ(away->AnnulledGoals, c.annulled ? 1 : 0);
  EXPECT_EQ(scorer->SeasonGoals, c.annulled ? 0 : 1);
  EXPECT_EQ(scorer->CareerGoals, c.annulled ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Minute, Annulment,
                         testing::Values(AnnulCase{30, 31, GoalEvent, true},
                                         AnnulCase{30, 32, GoalEvent, false},
                                         AnnulCase{30, 31, PenaltyGoalEvent, false},
                                         AnnulCase{45, 46, GoalEvent, false},
                                         AnnulCase{90, 91, GoalEvent, false}));

// The chance from open play follows the club's form and both clubs' line
// strengths from minute to minute, however often it was reckoned before.
TEST_F(MatchMinuteTest, OpenPlayChanceFollowsFormAndLineStrengths) {
  Irresistible(*home);
  Blunt(*away);
  const auto goals = [this] {
    int scored = 0;
    for (std::int16_t minute = 45; minute < 75; ++minute) {
      TPlayer* scorer = nullptr;
      if (home->GoalChance(minute, *away, scorer, HomeSide)) ++scored;
    }
    return scored;
  };
  EXPECT_EQ(goals(), 30);
  home->Form = 0.0L;  // no chance from open play is left
  EXPECT_LT(goals(), 5);
  home->Form = 2.0e6L;
  EXPECT_EQ(goals(), 30);
  away->LineStrength = {30000, 30000, 30000, 0};
  EXPECT_LT(goals(), 10);
  away->LineStrength = {};
  EXPECT_EQ(goals(), 30);
  home->LineStrength = {};  // nobody left to attack
  EXPECT_LT(goals(), 5);
}

TEST_F(MatchMinuteTest, PickWeightedChoosesOnlyWeightedPlayersOnThePitch) {
  TListOfPlayers squad;
  TPlayer* keeper = PlayerOf(*home, 0);   // a goalkeeper scores with weight 0
  TPlayer* forward = PlayerOf(*home, 9);  // on the pitch
  TPlayer* benchForward = PlayerOf(*home, 14);
  squad.Add(keeper);
  EXPECT_EQ(squad.PickWeighted(ScorerWeight, OnPitchOnly), nullptr);
  squad.Add(forward);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(squad.PickWeighted(ScorerWeight, OnPitchOnly), forward);
  EXPECT_EQ(squad.PickWeighted(ScorerWeight, static_cast<PickFilter>(2)),
            nullptr);  // no such filter
  EXPECT_EQ(squad.PickWeighted(static_cast<PickWeight>(7), OnPitchOnly),
            nullptr);  // no such weight

  // A weight held off the pitch makes the choice fail in that share of draws.
  squad.Add(benchForward);
  int failures = 0;
  for (int i = 0; i < 4000; ++i)
    if (squad.PickWeighted(ScorerWeight, OnPitchOnly) == nullptr) ++failures;
  EXPECT_GT(failures, 1700);
  EXPECT_LT(failures, 2300);
}

TEST_F(MatchMinuteTest, LineStrengthCountsStarsAndCompatriotsOnThePitch) {
  TPlayer* star = PlayerOf(*home, 1);
  star->Attr.Star = 1;
  TPlayer* foreigner = PlayerOf(*home, 2);
  foreigner->Attr.Country = "BRA";
  PlayerOf(*home, 3)->MatchStatus = Substitute;
  home->ComputeLineStrength();
  // Defenders: 23 + 25 (star) + 20 (foreigner); the one on the bench does not count.
  EXPECT_EQ(home->LineStrength, (std::array<std::int16_t, 4>{23, 68, 92, 46}));
}

TEST_F(MatchMinuteTest, PenaltyGoalkeeperIsTheLowestPositionOnThePitch) {
  TListOfPlayers& squad = home->Squad;
  EXPECT_EQ(home->PenaltyGoalkeeper(), PlayerOf(*home, 0));
  PlayerOf(*home, 0)->MatchStatus = NotSelected;
  // No goalkeeper left: the best defender, the first of equal ones.
  PlayerOf(*home, 3)->Skill = 30;
  PlayerOf(*home, 4)->Skill = 30;
  EXPECT_EQ(home->PenaltyGoalkeeper(), PlayerOf(*home, 3));
  for (int i = 0; i < squad.Count(); ++i) PlayerOf(*home, i)->MatchStatus = NotSelected;
  EXPECT_EQ(home->PenaltyGoalkeeper(), PlayerOf(*home, 0));
  EXPECT_EQ(TTeam().PenaltyGoalkeeper(), nullptr);
}

// Injured (mode 0) or a goalkeeper sent off (mode 1).
struct SubstituteCase {
  const char* name;
  int lost;
  AutoSubstituteMode mode;
  std::int16_t substitutionsLeft;
  bool benchKeeper;
  int incoming, outgoing;  // squad indexes; -1 none
};
void PrintTo(const SubstituteCase& c, std::ostream* out) { *out << c.name; }

class AutoSubstitute : public MatchMinuteTest,
                       public testing::WithParamInterface<SubstituteCase> {};

TEST_P(AutoSubstitute, ReplacesLikeForLike) {
  const SubstituteCase& c = GetParam();
  home->SubstitutionsLeft = c.substitutionsLeft;
  if (!c.benchKeeper) PlayerOf(*home, 11)->MatchStatus = NotSelected;
  TPlayer& lost = *PlayerOf(*home, c.lost);
  lost.MatchStatus = NotSelected;
  const bool made = c.incoming >= 0;
  EXPECT_EQ(home->AutoSubstitute(lost, c.mode), made) << c.name;
  EXPECT_EQ(home->SubstitutionsLeft, c.substitutionsLeft - (made ? 1 : 0));
  if (!made) return;
  EXPECT_EQ(PlayerOf(*home, c.incoming)->MatchStatus, OnPitch);
  EXPECT_EQ(PlayerOf(*home, c.incoming)->CareerGames, 1);
  EXPECT_EQ(PlayerOf(*home, c.outgoing)->MatchStatus, NotSelected);
}

INSTANTIATE_TEST_SUITE_P(
    Minute, AutoSubstitute,
    testing::Values(
        SubstituteCase{"InjuredDefender", 2, ReplaceInjured, 3, true, 12, 2},
        SubstituteCase{"InjuredKeeper", 0, ReplaceInjured, 1, true, 11, 0},
        SubstituteCase{"InjuredKeeperNoBenchKeeper", 0, ReplaceInjured, 3, false, -1, -1},
        SubstituteCase{"NoSubstitutionLeft", 2, ReplaceInjured, 0, true, -1, -1},
        SubstituteCase{"KeeperSentOff", 0, ReplaceSentOff, 3, true, 11, 10},
        SubstituteCase{"OutfieldSentOff", 5, ReplaceSentOff, 3, true, -1, -1},
        SubstituteCase{"UnknownMode", 2, static_cast<AutoSubstituteMode>(2), 3, true, -1, -1}),
    [](const testing::TestParamInfo<SubstituteCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(MatchMinuteTest, TrendsDriftDownOnThePitchAndUpOffIt) {
  for (int minute = 0; minute < 500; ++minute) game->NudgeTrends();
  int pitch = 0, bench = 0;
  for (int i = 0; i < 16; ++i) {
    const TPlayer* player = PlayerOf(*home, i);
    EXPECT_TRUE(player->MatchStatus == OnPitch ? player->Trend <= 0 : player->Trend >= 0);
    (player->MatchStatus == OnPitch ? pitch : bench) += player->Trend;
  }
  EXPECT_EQ(bench - pitch, 500);
}

TEST_F(MatchMinuteTest, KickPenaltyOfAWeakTakerGoesWideOrIsSaved) {
  TPlayer* taker = PlayerOf(*home, 0);
  taker->Skill = 1;
  taker->PenaltyAbility = 10;
  ASSERT_EQ(taker->PenaltyRating(), 1);
  TPlayer* keeper = PlayerOf(*away, 0);
  std::array<int, 7> outcomes{};
  for (int kick = 0; kick < 4000; ++kick) ++outcomes[KickPenalty(*taker, keeper)];
  EXPECT_GT(outcomes[PenaltyWide], 850);
  EXPECT_LT(outcomes[PenaltyWide], 1150);
  EXPECT_EQ(outcomes[PenaltyOver] + outcomes[PenaltyHitBar] + outcomes[PenaltyHitPost], 0);
  // Saved unless the keeper's draw is 0 too (one in 20).
  EXPECT_GT(outcomes[PenaltySaved], 10 * outcomes[PenaltyScored]);
  EXPECT_GT(outcomes[PenaltyScored], 0);
  // Nobody in goal: every kick on target is a goal.
  for (int kick = 0; kick < 200; ++kick) EXPECT_NE(KickPenalty(*taker, nullptr), PenaltySaved);
}

TEST_F(MatchMinuteTest, AComputerPenaltyIsTakenByTheBestRatedPlayerOnThePitch) {
  PlayerOf(*home, 9)->PenaltyAbility = 10;
  PlayerOf(*home, 14)->PenaltyAbility = 10;  // better still, but on the bench
  PlayerOf(*home, 14)->Skill = 40;
  TPlayer* taker = nullptr;
  const std::uint8_t outcome = TakePenalty(*home, *away, taker);
  EXPECT_EQ(taker, PlayerOf(*home, 9));
  EXPECT_GE(outcome, PenaltyScored);
  EXPECT_LE(outcome, PenaltyOver);
  EXPECT_EQ(ui.penaltyWindows, 0);
  MakeHuman(*away);  // a person's club defends: the window decides
  ui.penaltyTaker = PlayerOf(*home, 10);
  ui.penaltyOutcome = PenaltyHitBar;
  EXPECT_EQ(TakePenalty(*home, *away, taker), PenaltyHitBar);
  EXPECT_EQ(taker, PlayerOf(*home, 10));
  EXPECT_EQ(ui.penaltyWindows, 1);
}

// The draws of one minute, as the scripted generator sees them: which are
// made, in which order and below what. The clubs have no referee, so no
// favour grants a penalty; every player weighs 100 to 900 as a scorer
// (6100 in all) and every forward rates 60 as a penalty taker.
struct MinuteDrawCase {
  const char* name;
  std::optional<int> sentOff;  // the away player sent off in the minute before
  std::deque<double> answers;
  std::vector<std::int32_t> bounds;
  std::optional<GameSide> scoringSide;
  GameEventKind kind;
};
void PrintTo(const MinuteDrawCase& c, std::ostream* out) { *out << c.name; }

class MinuteDraws : public MatchMinuteTest, public testing::WithParamInterface<MinuteDrawCase> {};

TEST_P(MinuteDraws, AreMadeInTheRulesOrder) {
  const MinuteDrawCase& c = GetParam();
  if (c.sentOff) AddEvent(AwaySide, 59, RedCardEvent, PlayerOf(*away, *c.sentOff));
  ScriptedRandom random(c.answers);
  EXPECT_EQ(game->PlayMinute(60), c.scoringSide.has_value());
  EXPECT_EQ(random.bounds, c.bounds);
  if (!c.scoringSide) return;
  ASSERT_EQ(game->Events.Count(), c.sentOff ? 2 : 1);
  const auto* goal = static_cast<const TGameEvent*>(game->Events.Items(game->Events.Count() - 1));
  EXPECT_EQ(goal->Side, *c.scoringSide);
  EXPECT_EQ(goal->Kind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(Minute, MinuteDraws,
                         testing::Values(
                             // A defender sent off gives a penalty one time in three: the draw
                             // comes before the home penalty draw, then the computer's kick.
                             MinuteDrawCase{"DefenderSentOffForcesAPenalty",
                                            1,
                                            {0, 5999, 30, 10, 1, 6999},
                                            {3, 6000, 60, 20, 4, 7000},
                                            HomeSide,
                                            PenaltyGoalEvent},
                             MinuteDrawCase{"DefenderSentOffSpared",
                                            1,
                                            {1, 5999, 6999, 89, 179, 119, 269},
                                            {3, 6000, 7000, 90, 180, 120, 270},
                                            std::nullopt,
                                            GoalEvent},
                             // A goalkeeper sent off always gives one, with no draw for it.
                             MinuteDrawCase{"GoalkeeperSentOffForcesAPenalty",
                                            0,
                                            {5999, 30, 10, 1, 6999},
                                            {6000, 60, 20, 4, 7000},
                                            HomeSide,
                                            PenaltyGoalEvent},
                             // The fixed chance is drawn only when the strength test fails, and a
                             // chance then counts by the minute before the scorer is drawn.
                             MinuteDrawCase{"HomeFixedChance",
                                            std::nullopt,
                                            {5999, 6999, 89, 0, 0, 0},
                                            {6000, 7000, 90, 180, 45, 6100},
                                            HomeSide,
                                            GoalEvent},
                             MinuteDrawCase{"AwayFixedChance",
                                            std::nullopt,
                                            {5999, 6999, 89, 1, 119, 0, 0, 0},
                                            {6000, 7000, 90, 180, 120, 270, 45, 6100},
                                            AwaySide,
                                            GoalEvent}),
                         [](const testing::TestParamInfo<MinuteDrawCase>& info) {
                           return std::string(info.param.name);
                         });

// A red card draws the player by temperament (2 each, 32 in all), then his
// suspension of 1 to 4 matches.
TEST_F(MatchMinuteTest, ASuspensionIsDrawnAfterThePlayerSentOff) {
  for (const int drawn : {0, 3}) {
    SCOPED_TRACE(drawn);
    TPlayer* keeper = PlayerOf(*home, 0);
    keeper->MatchStatus = OnPitch;
    ScriptedRandom random({5, 0, static_cast<double>(drawn)});
    EXPECT_TRUE(game->TryRedCard(30));
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{1000, 32, 4}));
    EXPECT_EQ(keeper->Suspension, drawn + 1);
  }
}

// An injury draws the player by proneness (3 each, 48 in all), then the
// longest injury below 20, then the injury below it.
TEST_F(MatchMinuteTest, AnInjurysLengthIsTwoNestedDraws) {
  TPlayer* keeper = PlayerOf(*home, 0);
  ScriptedRandom random({0, 0, 7, 3});
  EXPECT_TRUE(game->TryInjury(30));
  EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{500, 48, 20, 7}));
  EXPECT_EQ(keeper->Injury, 4);
  EXPECT_EQ(keeper->Skill, 10);
}

// The weights' total bounds the draw in full, also above 16 bits.
TEST_F(MatchMinuteTest, PickWeightedDrawsBelowTheWholeTotal) {
  struct Case {
    int weighted;  // players of weight 4500 (the others weigh 0)
    std::int32_t total;
  };
  for (const Case c : {Case{14, 63000}, Case{16, 72000}}) {
    SCOPED_TRACE(c.total);
    for (int i = 0; i < home->Squad.Count(); ++i) {
      TPlayer* player = PlayerOf(*home, i);
      player->Attr.Position = Forward;
      player->Skill = 50;
      player->PenaltyAbility = i < c.weighted ? 10 : 0;
      player->MatchStatus = OnPitch;
    }
    ScriptedRandom random({static_cast<double>(c.total - 1), 0});
    EXPECT_EQ(home->Squad.PickWeighted(ScorerWeight, OnPitchOnly), PlayerOf(*home, c.weighted - 1));
    EXPECT_EQ(home->Squad.PickWeighted(ScorerWeight, OnPitchOnly), PlayerOf(*home, 0));
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{c.total, c.total}));
  }
}

}  // namespace
