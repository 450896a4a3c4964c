#include "league/end_of_season.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/settings.h"
#include "fresh_game.h"
#include "league/coach.h"
#include "league/division.h"
#include "league/history.h"
#include "league/player.h"
#include "league/team.h"
#include "league_test_support.h"
#include "platform/random.h"

namespace {

constexpr int kPool = 4;
constexpr std::int32_t kYear = 1998;

// Four league divisions of eight clubs in table order, "A0".."A7" down to
// "D0".."D7", and a pool "E0".. ; every club has its own computer coach.
// The cup is down to `cupWinner`; the lash option shows every change.
class EndOfSeasonTest : public LeagueTest {
 protected:
  EndOfSeasonTest() : savedLashes_(viewPsychologicalLashes) { viewPsychologicalLashes = 2; }
  ~EndOfSeasonTest() override { viewPsychologicalLashes = savedLashes_; }

  void BuildLeague(int poolClubs) {
    Game().Divisions = Game().New<TListOfDivisions>();
    Game().Divisions->CreateDefault();
    Game().SeasonYear = kYear;
    Game().CurrentRound = 14;
    Game().CurrentCurrency = CurrencyTable[0];
    for (int d = 0; d <= kPool; ++d)
      for (int i = 0; i < (d == kPool ? poolClubs : 8); ++i) {
        TTeam* club = FreshGame::NewClub(std::string(1, static_cast<char>('A' + d)) +
                                         std::to_string(i));
        club->Coach->Attr.Name = "T" + club->Attr.ShortName.str();
        Game().Coaches.Add(club->Coach);
        Division(d).Teams.Add(club);
      }
  }

  static TDivision& Division(int index) { return *Game().Divisions->Divisions(index); }
  static TTeam* Club(const std::string& name) {
    for (int i = 0; i < Game().AllTeams.Count(); ++i)
      if (Game().AllTeams.Teams(i)->Attr.ShortName.str() == name) return Game().AllTeams.Teams(i);
    ADD_FAILURE() << "no club " << name;
    return nullptr;
  }
  static std::vector<std::string> Names(int division) {
    std::vector<std::string> names;
    ForEachItem<const TTeam>(Division(division).Teams, [&names](const TTeam& club) {
      names.push_back(club.Attr.ShortName.str());
    });
    return names;
  }
  static void CupWonBy(const std::string& name) { Game().CupTeams.Add(Club(name)); }

  struct Line {
    std::uint8_t kind;
    std::int32_t year;
    std::int16_t id;
    bool operator==(const Line&) const = default;
  };
  static std::vector<Line> Honours(const TTeam& club) {
    std::vector<Line> lines;
    ForEachItem<const TTeamEvent>(club.Events, [&lines](const TTeamEvent& e) {
      lines.push_back({e.Kind, e.Year, e.CoachId});
    });
    return lines;
  }
  static std::vector<Line> Career(const TCoach& coach) {
    std::vector<Line> lines;
    ForEachItem<const TCoachEvent>(coach.History, [&lines](const TCoachEvent& e) {
      lines.push_back({e.Kind, e.Year, e.TeamId});
    });
    return lines;
  }

 private:
  std::int16_t savedLashes_;
};

TEST_F(EndOfSeasonTest, HonoursChampionCupWinnerAndRunnersUp) {
  BuildLeague(4);
  CupWonBy("B3");
  TTeam* champion = Club("A0");
  TTeam* cupWinner = Club("B3");
  TCoach* championCoach = champion->Coach;
  TCoach* cupCoach = cupWinner->Coach;
  TTeam* second = Club("A1");
  TTeam* third = Club("A2");
  EndSeason();

  EXPECT_DOUBLE_EQ(static_cast<double>(champion->Form.Value()), 2.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(cupWinner->Form.Value()), 1.5);
  EXPECT_EQ(champion->LeagueTitles, 1);
  EXPECT_EQ(champion->CupTitles, 0);
  EXPECT_EQ(cupWinner->CupTitles, 1);
  EXPECT_EQ(cupWinner->LeagueTitles, 0);
  EXPECT_EQ(championCoach->LeagueTitles, 1);
  EXPECT_EQ(cupCoach->CupTitles, 1);

  EXPECT_EQ(Honours(*champion), (std::vector<Line>{{LeagueTitle, kYear, championCoach->Id}}));
  EXPECT_EQ(Honours(*cupWinner), (std::vector<Line>{{CupTitle, kYear, cupCoach->Id}}));
  EXPECT_EQ(Career(*championCoach), (std::vector<Line>{{LeagueChampion, kYear, champion->Id}}));
  EXPECT_EQ(Career(*cupCoach), (std::vector<Line>{{CupWinner, kYear, cupWinner->Id}}));
  EXPECT_EQ(Honours(*second), (std::vector<Line>{{LeagueSecond, kYear, second->Coach->Id}}));
  EXPECT_EQ(Career(*second->Coach), (std::vector<Line>{{SecondPlace, kYear, second->Id}}));
  EXPECT_EQ(Honours(*third), (std::vector<Line>{{LeagueThird, kYear, third->Coach->Id}}));
  EXPECT_EQ(Career(*third->Coach), (std::vector<Line>{{ThirdPlace, kYear, third->Id}}));
  EXPECT_TRUE(Honours(*Club("A3")).empty());

  ASSERT_EQ(Game().LastWinners.Count(), 1);
  const auto& winners = *static_cast<const TLastWinners*>(Game().LastWinners.Items(0));
  EXPECT_EQ(winners.Year, kYear);
  EXPECT_EQ(winners.ChampionId, champion->Id);
  EXPECT_EQ(winners.ChampionCoachId, championCoach->Id);
  EXPECT_EQ(winners.CupWinnerId, cupWinner->Id);
  EXPECT_EQ(winners.CupWinnerCoachId, cupCoach->Id);
}

TEST_F(EndOfSeasonTest, ADoubleIsOneHonourButBothTitles) {
  BuildLeague(4);
  CupWonBy("A0");
  TTeam* champion = Club("A0");
  EndSeason();

  EXPECT_DOUBLE_EQ(static_cast<double>(champion->Form.Value()), 2.5);
  EXPECT_EQ(champion->LeagueTitles, 1);
  EXPECT_EQ(champion->CupTitles, 1);
  EXPECT_EQ(champion->Coach->LeagueTitles, 1);
  EXPECT_EQ(champion->Coach->CupTitles, 1);
  EXPECT_EQ(Honours(*champion), (std::vector<Line>{{Double, kYear, champion->Coach->Id}}));
  EXPECT_EQ(Career(*champion->Coach), (std::vector<Line>{{LeagueAndCup, kYear, champion->Id}}));
}

TEST_F(EndOfSeasonTest, TwoClubsGoUpAndTwoGoDownBetweenNeighbours) {
  BuildLeague(4);
  CupWonBy("C5");
  GameRandom().Seed(7);
  const int first = Random(4);
  int second = Random(4);
  while (second == first) second = Random(4);
  GameRandom().Seed(7);
  EndSeason();

  using Names_ = std::vector<std::string>;
  EXPECT_EQ(Names(0), (Names_{"A0", "A1", "A2", "A3", "A4", "A5", "B0", "B1"}));
  EXPECT_EQ(Names(1), (Names_{"B2", "B3", "B4", "B5", "A6", "A7", "C0", "C1"}));
  EXPECT_EQ(Names(2), (Names_{"C2", "C3", "C4", "C5", "B6", "B7", "D0", "D1"}));
  const std::string up1 = "E" + std::to_string(first);
  const std::string up2 = "E" + std::to_string(second);
  EXPECT_EQ(Names(3), (Names_{"D2", "D3", "D4", "D5", "C6", "C7", up1, up2}));
  Names_ stayed;
  for (const std::string name : {"E0", "E1", "E2", "E3"})
    if (name != up1 && name != up2) stayed.push_back(name);
  stayed.insert(stayed.end(), {"D6", "D7"});
  EXPECT_EQ(Names(kPool), stayed);
}

// The second draw's place is corrected for the first club's removal,
// whichever of the two lies further down the pool.
TEST_F(EndOfSeasonTest, EitherOrderOfThePoolDrawsPromotesTheDrawnClubs) {
  BuildLeague(6);
  CupWonBy("A0");
  std::vector<std::pair<int, int>> orders;  // first draw below, above the second
  for (std::uint64_t seed = 1; orders.size() < 2 && seed < 100; ++seed) {
    GameRandom().Seed(seed);
    const int first = Random(6);
    int second = Random(6);
    while (second == first) second = Random(6);
    if (orders.empty() || (first < second) != (orders[0].first < orders[0].second)) {
      orders.push_back({first, second});
      GameRandom().Seed(seed);
      TDivision& fourth = Division(3);
      TDivision& pool = Division(kPool);
      TListOfTeams before;
      for (int i = 0; i < pool.Teams.Count(); ++i) before.Add(pool.TeamAt(i));
      TTeam* seventh = fourth.TeamAt(6);
      TTeam* eighth = fourth.TeamAt(7);
      // Only the pool draw: fourth division with its two promoted clubs gone.
      fourth.Teams.Exchange(4, 6);
      fourth.Teams.Exchange(5, 7);
      const int clubs = pool.Teams.Count();
      const int r1 = Random(clubs);
      int r2 = Random(clubs);
      while (r2 == r1) r2 = Random(clubs);
      SwapTeams(fourth, 4, pool, r1, true);
      SwapTeams(fourth, 4, pool, r1 < r2 ? r2 - 1 : r2, true);
      EXPECT_EQ(fourth.TeamAt(6), before.Teams(first));
      EXPECT_EQ(fourth.TeamAt(7), before.Teams(second));
      EXPECT_EQ(pool.TeamAt(4), seventh);
      EXPECT_EQ(pool.TeamAt(5), eighth);
    }
  }
  ASSERT_EQ(orders.size(), 2u);
}
}  // namespace
