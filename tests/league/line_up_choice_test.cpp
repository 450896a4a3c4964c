/*
 * Checks the rules for choosing a club's line-up: whether a selection may play, whether a
 * formation can be filled, and how the formation, best and automatic choices mark the squad. Tests
 * describe a squad as a short string, which Squad turns into players of a new club; the function
 * under test then rewrites or judges each player's MatchStatus. Statuses tallies the result by
 * position and status, and InPlayerOrder checks how the squad list was left. Several tests pass
 * the chosen line-up back through CheckSelection, so choosing and checking are held to the same
 * rules.
 */
#include "league/line_up_choice.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "league/fresh_game.h"
#include "league/league_test_support.h"
#include "league/player.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "platform/random.h"

namespace {

// A squad written one player a word: the position letter (G, D, M, F), the
// status ('+' on the pitch, '-' substitute, '.' not selected) and an 'x' for
// an injured player or a 'v' for one sold this match day.
TTeam* Squad(std::string_view players, std::int16_t skill = 20) {
  TTeam* club = FreshGame::NewClub("Clube");
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (players[i] == ' ') continue;
    // The order of the letters is the numbering of the positions: G is 0, D 1, M 2 and F 3.
    // Statuses indexes its rows by the same numbers.
    const std::uint8_t position =
        static_cast<std::uint8_t>(std::string_view("GDMF").find(players[i]));
    TPlayer* player = FreshGame::NewPlayer(*club, position, skill);
    // Steps onto the status character, so every position letter must be followed by one. "F.x" is
    // read as forward, not selected, injured.
    const char status = players[++i];
    player->MatchStatus = status == '+' ? OnPitch : status == '-' ? Substitute : NotSelected;
    if (i + 1 < players.size() && players[i + 1] == 'x') {
      player->Injury = 2;
      ++i;
    } else if (i + 1 < players.size() && players[i + 1] == 'v') {
      player->BuyerId = 999;
      ++i;
    }
  }
  return club;
}

// Players of each position with each status: [position][status].
std::array<std::array<int, 3>, 4> Statuses(const TTeam& club) {
  std::array<std::array<int, 3>, 4> counts{};
  ForEachItem<const TPlayer>(club.Squad, [&](const TPlayer& player) {
    // Uses the status itself as the column, which needs the three statuses to be numbered 0 to 2.
    ++counts[player.Attr.Position][static_cast<std::size_t>(player.MatchStatus)];
  });
  return counts;
}

// Compares neighbours only, and fails when the later one sorts before the earlier. Players that
// rank equal may stand either way round, and a squad of none or one passes.
bool InPlayerOrder(const TTeam& club) {
  for (int i = 1; i < club.Squad.Count(); ++i)
    if (PlayerOrder(club.Squad.Items(i), club.Squad.Items(i - 1))) return false;
  return true;
}

class LineUpChoiceTest : public LeagueTest {
 protected:
  // A fixed seed makes the random draws the same on every run.
  LineUpChoiceTest() { GameRandom().Seed(77); }
  FreshGame fresh;
};

// A short team is valid only when no fit outfield player is left over: nine on the pitch pass if
// the tenth is injured or sold, but fail if he is fit. The substitutions left are the size of the
// bench, three at most, and are set even when the selection is refused: six substitutes give false
// and 3.
TEST_F(LineUpChoiceTest, CheckSelectionWantsOneGoalkeeperAFullPitchAndFiveSubstitutesAtMost) {
  const std::string eleven = "G+ D+ D+ D+ D+ M+ M+ M+ M+ F+ F+ ";
  struct Case {
    const char* what;
    std::string squad;
    bool valid;
    std::int16_t substitutionsLeft;
  } cases[] = {
      {"eleven, no bench", eleven, true, 0},
      {"one substitute", eleven + "G-", true, 1},
      {"two substitutes", eleven + "G- D-", true, 2},
      {"four substitutes", eleven + "G- D- M- F-", true, 3},
      {"five substitutes", eleven + "G- D- M- F- F-", true, 3},
      {"six substitutes", eleven + "G- D- M- F- F- F-", false, 3},
      {"a twelfth fit player left out", eleven + "M.", true, 0},
      {"nine outfield players on the pitch", "G+ D+ D+ D+ D+ M+ M+ M+ M+ F+ F.", false, 0},
      {"two goalkeepers", eleven + "G+", false, 0},
      {"no goalkeeper", "D+ D+ D+ D+ M+ M+ M+ M+ F+ F+ G.", false, 0},
      {"an injured goalkeeper only", "G+x D+ D+ D+ D+ M+ M+ M+ M+ F+ F+", false, 0},
      {"an injured substitute", eleven + "F-x", false, 1},
      {"an injured player left out", eleven + "F.x", true, 0},
      {"a sold player on the pitch", "G+ D+ D+ D+ D+ M+ M+ M+ M+ F+ F+v F.", false, 0},
      {"a sold player left out", "G+ D+ D+ D+ D+ M+ M+ M+ M+ F+ F.v", true, 0},
      {"nine fit outfield players, all on the pitch", "G+ D+ D+ D+ D+ M+ M+ M+ M+ F+ F.x", true, 0},
      {"nine fit outfield players, eight on the pitch", "G+ D+ D+ D+ D+ M+ M+ M+ M. F+ F.x", false,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TTeam* club = Squad(c.squad);
    // A value no case expects, so a count that CheckSelection failed to write would show.
    club->SubstitutionsLeft = 9;
    EXPECT_EQ(CheckSelection(*club), c.valid);
    EXPECT_EQ(club->SubstitutionsLeft, c.substitutionsLeft);
  }
}

// Lines can't borrow from each other: six defenders and four midfielders make ten outfield
// players, yet 5-5-0 is refused for want of a fifth midfielder.
TEST_F(LineUpChoiceTest, AFormationNeedsAFitGoalkeeperAndItsLines) {
  struct Case {
    const char* formation;
    std::string squad;
    bool available;
  } cases[] = {
      {"6-4-0", "G. D. D. D. D. D. D. M. M. M. M.", true},
      {"5-5-0", "G. D. D. D. D. D. M. M. M. M. M.", true},
      {"6-4-0", "G. D. D. D. D. D. D.x M. M. M. M.", false},
      {"5-5-0", "G. D. D. D. D. D. D. M. M. M. M.", false},
      {"4-4-2", "G.x D. D. D. D. M. M. M. M. F. F.", false},
      {"4-4-2", "G.x G. D. D. D. D. M. M. M. M. F. F.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.formation) + ": " + c.squad);
    const TTeam* club = Squad(c.squad);
    const Formation* formation = nullptr;
    for (const Formation& f : Formations)
      if (std::string(f.Caption) == c.formation) formation = &f;
    // Stops the test before the pointer is dereferenced if no formation has the caption.
    ASSERT_NE(formation, nullptr);
    EXPECT_EQ(FormationAvailable(*club, *formation), c.available);
  }
}

TEST_F(LineUpChoiceTest, FormationsAreTheTwelveOfTheMenuWithTenOutfieldPlayers) {
  ASSERT_EQ(Formations.front().Caption, std::string("3-3-4"));
  ASSERT_EQ(Formations.back().Caption, std::string("6-4-0"));
  for (const Formation& f : Formations) {
    SCOPED_TRACE(f.Caption);
    EXPECT_EQ(f.Defenders + f.Midfielders + f.Forwards, 10);
    EXPECT_EQ(std::string(f.Caption), std::to_string(f.Defenders) + "-" +
                                          std::to_string(f.Midfielders) + "-" +
                                          std::to_string(f.Forwards));
  }
}

TEST_F(LineUpChoiceTest, AFormationReplacesTheLineUpAndLeavesTheSquadInOrder) {
  // Two of every line already stand on the pitch; the new line-up starts over.
  TTeam* club = Squad("F+ F+ M+ M+ D+ D+ G+ G. G. D. D. D. D. M. M. M. M. F. F. F.");
  // Leaves one player unfit, so that the loop below has someone to check.
  club->Players(0)->Injury = 1;
  SelectFormation(*club, Formations[4]);  // 4-4-2
  const auto counts = Statuses(*club);
  EXPECT_EQ(counts[Goalkeeper][OnPitch], 1);
  EXPECT_EQ(counts[Defender][OnPitch], 4);
  EXPECT_EQ(counts[Midfielder][OnPitch], 4);
  EXPECT_EQ(counts[Forward][OnPitch], 2);
  // Nineteen fit players less the eleven starters leave eight, so the bench is cut at five.
  EXPECT_EQ(counts[Goalkeeper][Substitute] + counts[Defender][Substitute] +
                counts[Midfielder][Substitute] + counts[Forward][Substitute],
            5);
  ForEachItem<const TPlayer>(club->Squad, [](const TPlayer& player) {
    if (!player.IsFit()) {
      EXPECT_EQ(player.MatchStatus, NotSelected);
    }
  });
  EXPECT_TRUE(InPlayerOrder(*club));
  EXPECT_TRUE(CheckSelection(*club));
  EXPECT_EQ(club->SubstitutionsLeft, 3);
}

// Automatic first reserves the core of each line: 3 of 4 defenders, 1 of 2 forwards and 3 of 8
// midfielders. The other three places go to the strongest left, all midfielders, which gives
// 3-6-1. Best has no such reserve and fields all eight midfielders.
TEST_F(LineUpChoiceTest, BestTakesTheStrongestWhateverTheLinesAutomaticKeepsACoreInEach) {
  // Weak defenders and forwards, strong midfielders.
  const auto club = [] {
    TTeam* squad = Squad("G. D. D. D. D. F. F.", 5);
    for (int i = 0; i < 8; ++i) FreshGame::NewPlayer(*squad, Midfielder, 40);
    return squad;
  };
  TTeam* best = club();
  SelectBest(*best);
  EXPECT_EQ(Statuses(*best)[Midfielder][OnPitch], 8);
  EXPECT_EQ(Statuses(*best)[Goalkeeper][OnPitch], 1);

  TTeam* automatic = club();
  SelectAutomatic(*automatic);
  const auto counts = Statuses(*automatic);
  EXPECT_EQ(counts[Goalkeeper][OnPitch], 1);
  EXPECT_EQ(counts[Defender][OnPitch], 3);
  EXPECT_EQ(counts[Forward][OnPitch], 1);
  EXPECT_EQ(counts[Midfielder][OnPitch], 6);
  EXPECT_TRUE(InPlayerOrder(*automatic));
  EXPECT_TRUE(CheckSelection(*automatic));
}

// Eleven fit outfield players are on hand, but the goalkeeper's place stays empty rather than
// going to one of them, so ten play.
TEST_F(LineUpChoiceTest, BestAndAutomaticPlayWithoutAFitGoalkeeper) {
  for (auto select : {&SelectBest, &SelectAutomatic}) {
    TTeam* club = Squad("G.x D. D. D. D. M. M. M. M. F. F. F.");
    select(*club);
    const auto counts = Statuses(*club);
    EXPECT_EQ(counts[Goalkeeper][OnPitch], 0);
    EXPECT_EQ(counts[Defender][OnPitch] + counts[Midfielder][OnPitch] + counts[Forward][OnPitch],
              10);
    EXPECT_FALSE(CheckSelection(*club)) << "the screen enables Jogar all the same";
  }
}

// The core is players - 1, held between 0 and 3: an empty line gives 0 rather than -1, and nine
// players give 3 rather than 8.
TEST(LineCore, IsOneFewerThanTheLineAndThreeAtMost) {
  const std::pair<int, std::int16_t> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {9, 3}};
  for (const auto& [players, core] : cases) EXPECT_EQ(LineCore(players), core) << players;
}

}  // namespace
