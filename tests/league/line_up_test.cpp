#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/fresh_game.h"
#include "league/player.h"
#include "league/team.h"
#include "platform/random.h"

namespace {

class LineUp : public ::testing::Test {
 protected:
  // Adds players of one position with these skills, in this order.
  std::vector<TPlayer*> Players(std::uint8_t position, std::initializer_list<int> skills) {
    std::vector<TPlayer*> added;
    for (int skill : skills)
      added.push_back(FreshGame::NewPlayer(*club, position, static_cast<std::int16_t>(skill)));
    return added;
  }
  int CountStatus(std::int16_t status) const {
    int count = 0;
    for (Handle item : club->Squad.Handles())
      if (static_cast<const TPlayer*>(item)->MatchStatus == status) ++count;
    return count;
  }
  // The squad's players by status, as position letters and skills ("D30").
  std::vector<std::string> WithStatus(std::int16_t status) const {
    std::vector<std::string> found;
    for (Handle item : club->Squad.Handles()) {
      const auto* player = static_cast<const TPlayer*>(item);
      if (player->MatchStatus == status)
        found.push_back(PositionLetters[player->Attr.Position] + std::to_string(player->Skill));
    }
    return found;
  }

  FreshGame game;
  TTeam* club = FreshGame::NewClub("Vilarinho");
};

TEST_F(LineUp, OpenNumbersFieldTheBestElevenWhateverTheirPositions) {
  Players(Goalkeeper, {10, 30});
  Players(Defender, {40, 12, 44});
  Players(Midfielder, {41, 13, 45, 14});
  Players(Forward, {42, 46, 43, 47, 15, 11});
  ASSERT_TRUE(club->SelectLineUp(1, 10, 10, 10, true));
  // Skill + season goals decide; the eleventh outfield player does not start.
  // The squad is left in that order.
  const std::vector<std::string> starters = {"A47", "A46", "M45", "D44", "A43", "A42",
                                             "M41", "D40", "G30", "A15", "M14"};
  EXPECT_EQ(WithStatus(OnPitch), starters);
  // The spare goalkeeper, then the outfield players left, up to five.
  const std::vector<std::string> bench = {"M13", "D12", "A11", "G10"};
  EXPECT_EQ(WithStatus(Substitute), bench);
  EXPECT_EQ(club->SubstitutionsLeft, 3);
}

TEST_F(LineUp, WithoutBenchFieldsExactlyTheWantedNumbers) {
  Players(Goalkeeper, {20, 21});
  Players(Defender, {20, 21, 22, 23, 24});
  Players(Midfielder, {20, 21, 22, 23, 24});
  Players(Forward, {20, 21, 22});
  ASSERT_TRUE(club->SelectLineUp(1, 3, 3, 2, false));
  const std::vector<std::string> starters = {"D24", "M24", "D23", "M23", "D22",
                                             "M22", "A22", "G21", "A21"};
  EXPECT_EQ(WithStatus(OnPitch), starters);
  EXPECT_EQ(CountStatus(Substitute), 0);
  EXPECT_EQ(club->SubstitutionsLeft, 0);
}

TEST_F(LineUp, SelectedAndUnfitPlayersAreNotPickedAgain) {
  auto keepers = Players(Goalkeeper, {20});
  auto defenders = Players(Defender, {30, 25, 20});
  defenders[0]->Injury = 2;
  defenders[1]->MatchStatus = OnPitch;  // counts toward the two wanted
  defenders[2]->Suspension = 1;
  defenders[2]->MatchStatus = OnPitch;  // unfit: ignored whatever his status
  auto midfielders = Players(Midfielder, {10, 35});
  club->SelectLineUp(1, 2, 1, 0, false);
  EXPECT_EQ(keepers[0]->MatchStatus, OnPitch);
  EXPECT_EQ(defenders[0]->MatchStatus, NotSelected);
  EXPECT_EQ(midfielders[1]->MatchStatus, OnPitch);
  EXPECT_EQ(midfielders[0]->MatchStatus, NotSelected);
  // The second defender's place stays open: nobody fit is left to take it.
  EXPECT_EQ(CountStatus(OnPitch), 4);  // the unfit defender keeps his mark
}

TEST_F(LineUp, ASpareGoalkeeperSitsOnTheBenchOnlyWhenThereIsOne) {
  Players(Goalkeeper, {20});
  Players(Defender, {20, 20});
  club->SelectLineUp(1, 1, 0, 0, true);
  EXPECT_EQ(WithStatus(Substitute), std::vector<std::string>{"D20"});
  EXPECT_EQ(club->SubstitutionsLeft, 1);

  Players(Goalkeeper, {15});
  Players(Forward, {10, 10, 10, 10, 10});
  for (Handle item : club->Squad.Handles()) static_cast<TPlayer*>(item)->MatchStatus = NotSelected;
  club->SelectLineUp(1, 1, 0, 0, true);
  // One spare per position first, then forwards until the bench holds five.
  const std::vector<std::string> bench = {"D20", "G15", "A10", "A10", "A10"};
  EXPECT_EQ(WithStatus(Substitute), bench);
  EXPECT_EQ(club->SubstitutionsLeft, 3);
}

TEST_F(LineUp, CountsDownAbsencesToZero) {
  auto players = Players(Defender, {20, 20, 20});
  players[0]->Suspension = 2;
  players[0]->Injury = 1;
  players[1]->Injury = 3;
  club->CountDownAbsences();
  EXPECT_EQ(players[0]->Suspension, 1);
  EXPECT_EQ(players[0]->Injury, 0);
  EXPECT_EQ(players[1]->Injury, 2);
  EXPECT_EQ(players[2]->Suspension, 0);
  EXPECT_EQ(players[2]->Injury, 0);
}

TEST(FitPlayers, CountEachPositionApart) {
  FreshGame game;
  TTeam* club = FreshGame::NewClub("Vilarinho");
  FreshGame::NewPlayer(*club, Goalkeeper, 20);
  for (int i = 0; i < 4; ++i) FreshGame::NewPlayer(*club, Defender, 20);
  for (int i = 0; i < 5; ++i) FreshGame::NewPlayer(*club, Midfielder, 20);
  FreshGame::NewPlayer(*club, Forward, 20);
  FreshGame::NewPlayer(*club, Forward, 20)->Injury = 1;
  EXPECT_FALSE(club->HasFitPlayers(1, 4, 4, 2));
  EXPECT_TRUE(club->HasFitPlayers(1, 4, 5, 1));
  EXPECT_TRUE(club->HasFitPlayers(0, -1, 0, 0));
}

TEST(DevelopPlayers, MovesSkillTowardTheBandOfTheTarget) {
  FreshGame game;
  TTeam* club = FreshGame::NewClub("Vilarinho");
  const struct {
    std::uint8_t position;
    std::int16_t skill, trend, target;
    std::int16_t lowest, highest;  // the skill after development, over many draws
  } cases[] = {
      {Midfielder, 25, 1, 20, 25, 25},  // at the top of the band 15..25
      {Midfielder, 24, 1, 20, 25, 25},  // outfield players always improve
      {Goalkeeper, 24, 1, 20, 24, 25},  // goalkeepers half of the time
      {Midfielder, 25, -1, 20, 24, 25}, {Midfielder, 14, -1, 20, 14, 14},  // below the band: stays
      {Midfielder, 30, 0, 20, 30, 30},  {Forward, 50, 1, 50, 50, 50},     {Forward, 1, -1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    club->Squad.Clear();
    TPlayer* player = FreshGame::NewPlayer(*club, c.position, c.skill);
    std::int16_t lowest = 99, highest = 0;
    for (int draw = 0; draw < 64; ++draw) {
      player->Skill = c.skill;
      player->Trend = c.trend;
      club->DevelopPlayers(c.target);
      lowest = std::min(lowest, player->Skill);
      highest = std::max(highest, player->Skill);
    }
    EXPECT_EQ(lowest, c.lowest) << int{c.position} << " " << c.skill << " " << c.trend;
    EXPECT_EQ(highest, c.highest) << int{c.position} << " " << c.skill << " " << c.trend;
  }
}

}  // namespace
