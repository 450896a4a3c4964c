/*
 * Checks who may replace whom in a match and what a substitution books. MayComeOn only judges a
 * pair of players under a given reason; MakeSubstitution and AutoSubstitute carry the change out.
 * Both tests run a table of cases on one club and address its players by squad index, so the
 * status of the whole squad is set again before each case.
 */
#include "league/substitution.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "league/player.h"
#include "league/team.h"
#include "match_test_support.h"

namespace {

// The club of MatchTest::Club: on the pitch 0 the goalkeeper, 1-4
// defenders, 5-8 midfielders, 9-10 forwards; on the bench 11 a goalkeeper,
// 12 a defender, 13 a midfielder, 14-15 forwards.
class SubstitutionTest : public MatchTest {
 protected:
  // MatchTest is built before this initialiser runs, so its Club can be used here.
  SubstitutionTest() : club(Club("Casa")) {}

  TTeam* club;
};

TEST_F(SubstitutionTest, WhoMayComeOn) {
  struct Case {
    const char* name;
    SubstitutionReason reason;
    int out, in;
    bool allowed;
    bool keeperOnBench = true;
    std::int16_t substitutionsLeft = 3;
  };
  // The reason changes the position rule. In a break or on a click, keepers swap only with
  // keepers; after GoalkeeperSentOff a keeper may also replace a defender; after an injury a
  // defender may replace the keeper only when no keeper is on the bench.
  const Case cases[] = {
      {"keeper for keeper", ClubClicked, 0, 11, true},
      {"defender for defender", SubstitutionBreak, 1, 12, true},
      {"forward for midfielder", SubstitutionBreak, 5, 14, true},
      {"keeper for defender", SubstitutionBreak, 1, 11, false},
      {"defender for keeper", ClubClicked, 0, 12, false},
      {"keeper sent off: a keeper for a defender", GoalkeeperSentOff, 1, 11, true},
      {"keeper sent off: still like for like", GoalkeeperSentOff, 0, 12, false},
      {"injured keeper, keeper on the bench", PlayerInjured, 0, 11, true},
      {"injured keeper, a defender instead", PlayerInjured, 0, 12, false},
      {"injured keeper, no keeper on the bench", PlayerInjured, 0, 12, true, false},
      {"injured defender, keeper on the bench", PlayerInjured, 2, 11, false},
      {"injured defender, a forward", PlayerInjured, 2, 15, true},
      {"no substitution left", SubstitutionBreak, 1, 12, false, true, 0},
      {"a player on the pitch cannot come on", SubstitutionBreak, 1, 2, false},
      {"a player off the pitch cannot go off", ClubClicked, 3, 12, false},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < club->Squad.Count(); ++i)
      PlayerOf(*club, i)->MatchStatus = i < 11 ? OnPitch : Substitute;
    if (!c.keeperOnBench) PlayerOf(*club, 11)->MatchStatus = NotSelected;
    club->SubstitutionsLeft = c.substitutionsLeft;
    // An injured player, and the one of the last case, have left the pitch.
    if (c.reason == PlayerInjured || c.out == 3) PlayerOf(*club, c.out)->MatchStatus = NotSelected;
    EXPECT_EQ(MayComeOn(*club, *PlayerOf(*club, c.out), *PlayerOf(*club, c.in), c.reason),
              c.allowed)
        << c.name;
  }
}

// Every way a player comes on books the same: the outgoing player cannot come
// back, the incoming one plays and counts an appearance, the club has one
// substitution fewer and its lines count the newcomer.
TEST_F(SubstitutionTest, EveryRouteBooksAnAppearance) {
  // lost is the index of a player who has already left the pitch, or -1 if nobody has. The
  // computer's routes ignore out and in, which there state whom AutoSubstitute is expected to
  // pick.
  struct Case {
    const char* name;
    int lost, out, in;
    std::function<bool(TTeam&, TPlayer& lost, TPlayer& out, TPlayer& in)> substitute;
  };
  // After an injury, lost and out are the same player. After the sending-off of keeper 0, forward
  // 10 makes way for keeper 11.
  const Case cases[] = {
      {"a person's choice", -1, 1, 12,
       [](TTeam& team, TPlayer&, TPlayer& out, TPlayer& in) {
         MakeSubstitution(team, out, in);
         return true;
       }},
      {"the computer, after an injury", 1, 1, 12,
       [](TTeam& team, TPlayer& lost, TPlayer&, TPlayer&) {
         return team.AutoSubstitute(lost, ReplaceInjured);
       }},
      {"the computer, after its keeper was sent off", 0, 10, 11,
       [](TTeam& team, TPlayer& lost, TPlayer&, TPlayer&) {
         return team.AutoSubstitute(lost, ReplaceSentOff);
       }},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < club->Squad.Count(); ++i)
      PlayerOf(*club, i)->MatchStatus = i < 11 ? OnPitch : Substitute;
    TPlayer& out = *PlayerOf(*club, c.out);
    TPlayer& in = *PlayerOf(*club, c.in);
    // A reference needs a player, so without a lost one it stands for out; that route does not
    // read it.
    TPlayer& lost = *PlayerOf(*club, c.lost >= 0 ? c.lost : c.out);
    if (c.lost >= 0) lost.MatchStatus = NotSelected;
    in.Skill = 40;
    club->SubstitutionsLeft = 3;
    // Computed once the lost player is off and the newcomer's skill is set, so a later difference
    // comes from the substitution alone.
    club->ComputeLineStrength();
    const std::int32_t games = in.CareerGames;
    const auto lines = club->LineStrength;

    ASSERT_TRUE(c.substitute(*club, lost, out, in)) << c.name;
    EXPECT_EQ(out.MatchStatus, NotSelected) << c.name;
    EXPECT_EQ(in.MatchStatus, OnPitch) << c.name;
    EXPECT_EQ(in.CareerGames, games + 1) << c.name;
    EXPECT_EQ(club->SubstitutionsLeft, 2) << c.name;
    // Copied before the recount below: the substitution must have refreshed LineStrength itself,
    // and a full recount must agree with it.
    const auto counted = club->LineStrength;
    EXPECT_NE(counted, lines) << c.name;
    club->ComputeLineStrength();
    EXPECT_EQ(counted, club->LineStrength) << c.name;
  }
}

}  // namespace
