/*
 * Adds people to the game and takes them out again, then checks who runs the club a person leaves
 * and when the computer picks a person's line-up. The tests share one starting list: Ana at index
 * 0 with Casa, Fora's computer coach at 1 and the free computer coach at 2. Successors are sought
 * in that list, so its order decides the results. Line-ups are judged by counting the players left
 * on the pitch.
 */
#include "league/coach_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/coach.h"
#include "league/history.h"
#include "league/player.h"
#include "league/team.h"
#include "league/transfers.h"
#include "match_test_support.h"

namespace {

// Two clubs with their coaches in Coaches, the first run by a person; a
// computer coach without a club waits behind them.
class CoachManagerTest : public MatchTest {
 protected:
  CoachManagerTest() {
    human = Club("Casa");
    computer = Club("Fora");
    Game().Coaches.Add(human->Coach);
    Game().Coaches.Add(computer->Coach);
    MakeHuman(*human);
    human->Coach->Attr.Name = "Ana";
    idle = Game().New<TCoach>();
    Game().Coaches.Add(idle);
  }

  static int Playing(const TTeam& club) {
    int count = 0;
    for (int i = 0; i < club.Squad.Count(); ++i) count += club.Players(i)->MatchStatus == OnPitch;
    return count;
  }

  TTeam* human;
  TTeam* computer;
  TCoach* idle;
};

TEST_F(CoachManagerTest, CoachesAreAddedUpToSixAndRemovedDownToOne) {
  EXPECT_FALSE(MayRemoveHumanCoach());
  std::vector<TCoach*> added;
  // Ana is already the first person, so the loop starts at two and its five additions reach the
  // limit of six.
  for (int n = 2; n <= 6; ++n) {
    ASSERT_TRUE(MayAddHumanCoach());
    // Read before the addition, because the new coach takes this id.
    const std::int16_t nextId = Game().NextId;
    TCoach* coach = AddHumanCoach("Novo " + std::to_string(n));
    added.push_back(coach);
    EXPECT_EQ(coach->Id, nextId);
    EXPECT_EQ(coach->Human, 1);
    EXPECT_EQ(FindTeam(LookUp::ByCoachId, coach->Id), nullptr) << "he waits for a job offer";
    EXPECT_EQ(Game().Coaches.IndexOf(coach), Game().Coaches.Count() - 1);
    EXPECT_EQ(CountHumanCoaches(), n);
  }
  EXPECT_FALSE(MayAddHumanCoach());

  // A coach without a club only leaves the list.
  for (TCoach* coach : added) {
    ASSERT_TRUE(MayRemoveHumanCoach());
    EXPECT_TRUE(RemoveHumanCoach(*coach));
    EXPECT_EQ(Game().Coaches.IndexOf(coach), -1);
    EXPECT_EQ(coach->Human, 1) << "the game still owns him";
  }
  EXPECT_EQ(CountHumanCoaches(), 1);
  EXPECT_FALSE(MayRemoveHumanCoach());
  EXPECT_EQ(Game().Coaches.IndexOf(idle), 2);
}

TEST_F(CoachManagerTest, ARemovedCoachsClubGoesToTheFirstFreeComputerCoach) {
  TCoach* removed = human->Coach;
  // A second free computer coach behind idle. His empty history at the end shows that the list
  // order decides.
  TCoach* laterFree = Game().New<TCoach>();
  Game().Coaches.Add(laterFree);
  // Values the takeover has to replace: 40 matches become 0, the debt of 5000 is cleared and the
  // salary falls to the player's demand.
  idle->MatchesManaged = 40;
  human->Cash = -5000;
  TPlayer* player = PlayerOf(*human, 0);
  player->Salary = 100000000;
  Game().SeasonYear = 2003;

  ASSERT_TRUE(RemoveHumanCoach(*removed));
  EXPECT_EQ(human->Coach, idle);
  EXPECT_EQ(idle->MatchesManaged, 0);
  EXPECT_EQ(human->Cash, 0);
  EXPECT_EQ(player->Salary, WageDemand(human->PriceIndex, *player));
  ASSERT_EQ(idle->History.Count(), 1);
  const auto* line = static_cast<const TCoachEvent*>(idle->History.Items(0));
  EXPECT_EQ(line->Kind, JoinedAsHuman);
  EXPECT_EQ(line->Year, 2003);
  EXPECT_EQ(line->TeamId, human->Id);
  EXPECT_EQ(Game().Coaches.IndexOf(removed), -1);
  EXPECT_EQ(laterFree->History.Count(), 0);
}

TEST_F(CoachManagerTest, RemovalIsRefusedWhenNoComputerCoachIsFree) {
  Game().Coaches.Remove(idle);
  Game().Coaches.Pack();
  // A human coach without a club does not take over.
  TCoach* rui = AddHumanCoach("Rui");
  TCoach* removed = human->Coach;
  EXPECT_EQ(FreeComputerCoach(), nullptr);
  EXPECT_FALSE(RemoveHumanCoach(*removed));
  // A refusal must change nothing: Ana keeps both her club and her place in the list. Rui can
  // still be removed, since no club needs a successor.
  EXPECT_EQ(human->Coach, removed);
  EXPECT_NE(Game().Coaches.IndexOf(removed), -1);
  EXPECT_TRUE(RemoveHumanCoach(*rui));
}

TEST_F(CoachManagerTest, OnHolidayTheComputerPreparesTheClubUntilHeComesBack) {
  TGame* game = Match(human, computer);
  human->Coach->OnHoliday = 1;
  // With nobody selected beforehand, the eleven counted below can only be the computer's choice.
  for (int i = 0; i < human->Squad.Count(); ++i) PlayerOf(*human, i)->MatchStatus = NotSelected;
  human->BeforeGame(*game, 3);
  EXPECT_TRUE(ui.preparations.empty());
  EXPECT_EQ(Playing(*human), 11);

  human->Coach->OnHoliday = 0;
  human->BeforeGame(*game, 3);
  ASSERT_EQ(ui.preparations.size(), 1u);
  EXPECT_EQ(ui.preparations[0].club, human);
}

TEST_F(CoachManagerTest, APreparationLeftWithoutAnActiveHumanGetsTheComputersLineUp) {
  // All sixteen on the pitch is no real line-up, so 16 afterwards means untouched and 11 means
  // chosen again.
  for (int i = 0; i < human->Squad.Count(); ++i) PlayerOf(*human, i)->MatchStatus = OnPitch;
  EXPECT_FALSE(HandOverToComputer(*human));
  EXPECT_EQ(Playing(*human), 16) << "a person still runs the club";

  human->Coach->OnHoliday = 1;
  EXPECT_TRUE(HandOverToComputer(*human));
  EXPECT_EQ(Playing(*human), 11);

  human->Coach->OnHoliday = 0;
  for (int i = 0; i < human->Squad.Count(); ++i) PlayerOf(*human, i)->MatchStatus = NotSelected;
  // With Rui added, Ana is not the last person when she goes. Casa passes to idle, so the computer
  // takes over with no holiday involved.
  AddHumanCoach("Rui");
  ASSERT_TRUE(RemoveHumanCoach(*human->Coach));
  EXPECT_TRUE(HandOverToComputer(*human));
  EXPECT_EQ(Playing(*human), 11);
}

}  // namespace
