#include "league/end_of_season.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/settings.h"
#include "fresh_game.h"
#include "league/coach.h"
#include "league/division.h"
#include "league/history.h"
#include "league/match_days.h"
#include "league/player.h"
#include "league/team.h"
#include "league_test_support.h"
#include "platform/cp1252.h"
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
        TTeam* club =
            FreshGame::NewClub(std::string(1, static_cast<char>('A' + d)) + std::to_string(i));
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

// The first division as the last league day leaves it: sorted by the table
// order, clubs level on every key keeping their places.
TEST_F(EndOfSeasonTest, TitlesAndRelegationFollowTheSortedTable) {
  BuildLeague(4);
  struct Result {
    const char* club;
    std::int16_t points, goalsFor, goalsAgainst;
  };
  const Result results[] = {
      {"A0", 12, 9, 12},  {"A1", 25, 15, 10}, {"A2", 10, 8, 12},  {"A3", 30, 20, 5},
      {"A4", 25, 20, 10}, {"A5", 10, 8, 12},  {"A6", 18, 12, 12}, {"A7", 20, 14, 11},
  };
  for (const Result& r : results) {
    TTeam* club = Club(r.club);
    club->Points = r.points;
    club->GoalsFor = r.goalsFor;
    club->GoalsAgainst = r.goalsAgainst;
  }
  SortLeagueTables();
  CupWonBy("B0");
  EndSeason();

  EXPECT_EQ(Club("A3")->LeagueTitles, 1);
  EXPECT_EQ(Honours(*Club("A4"))[0].kind, LeagueSecond);  // level on points, better difference
  EXPECT_EQ(Honours(*Club("A1"))[0].kind, LeagueThird);
  // A2 and A5 are level on everything: both go down, A2 first.
  EXPECT_EQ(Names(1)[4], "A2");
  EXPECT_EQ(Names(1)[5], "A5");
  EXPECT_EQ(Names(0), (std::vector<std::string>{"A3", "A4", "A1", "A7", "A6", "A0", "B0", "B1"}));
}

// The pool draws of a seed, the second redrawn until it differs.
std::pair<int, int> PoolDraws(std::uint64_t seed, int clubs) {
  GameRandom().Seed(seed);
  const int first = Random(clubs);
  int second = Random(clubs);
  while (second == first) second = Random(clubs);
  return {first, second};
}

// Run once with the first pool draw above the second and once below it, so
// the second place is seen corrected for the first club's removal.
TEST_F(EndOfSeasonTest, TwoClubsGoUpAndTwoGoDownBetweenNeighbours) {
  using Names_ = std::vector<std::string>;
  std::vector<bool> ordersSeen;
  for (std::uint64_t seed = 1; ordersSeen.size() < 2 && seed < 100; ++seed) {
    const auto [first, second] = PoolDraws(seed, 5);
    if (!ordersSeen.empty() && ordersSeen[0] == (first < second)) continue;
    ordersSeen.push_back(first < second);
    SCOPED_TRACE("draws " + std::to_string(first) + ", " + std::to_string(second));

    FreshGame game;
    BuildLeague(5);
    CupWonBy("C5");
    GameRandom().Seed(seed);
    EndSeason();

    EXPECT_EQ(Names(0), (Names_{"A0", "A1", "A2", "A3", "A4", "A5", "B0", "B1"}));
    EXPECT_EQ(Names(1), (Names_{"B2", "B3", "B4", "B5", "A6", "A7", "C0", "C1"}));
    EXPECT_EQ(Names(2), (Names_{"C2", "C3", "C4", "C5", "B6", "B7", "D0", "D1"}));
    const std::string up1 = "E" + std::to_string(first);
    const std::string up2 = "E" + std::to_string(second);
    EXPECT_EQ(Names(3), (Names_{"D2", "D3", "D4", "D5", "C6", "C7", up1, up2}));
    Names_ stayed;
    for (const std::string name : {"E0", "E1", "E2", "E3", "E4"})
      if (name != up1 && name != up2) stayed.push_back(name);
    stayed.insert(stayed.end(), {"D6", "D7"});
    EXPECT_EQ(Names(kPool), stayed);
  }
  EXPECT_EQ(ordersSeen.size(), 2u);
}

// The smallest game: both pool clubs go up, in the order drawn.
TEST_F(EndOfSeasonTest, APoolOfTwoSendsBothUp) {
  BuildLeague(2);
  CupWonBy("A0");
  GameRandom().Seed(3);
  EndSeason();
  const std::vector<std::string> fourth = Names(3);
  EXPECT_TRUE((fourth[6] == "E0" && fourth[7] == "E1") || (fourth[6] == "E1" && fourth[7] == "E0"));
  EXPECT_EQ(Names(kPool), (std::vector<std::string>{"D6", "D7"}));
}

// A damaged game whose pool lost a club cannot draw two distinct clubs; it
// stops instead of drawing for ever.
TEST_F(EndOfSeasonTest, APoolOfOneIsRefused) {
  BuildLeague(1);
  CupWonBy("A0");
  EXPECT_THROW(EndSeason(), std::logic_error);
}

// Relegation to the pool costs a human coach his club when a computer coach
// takes it; relegation within the league never does.
TEST_F(EndOfSeasonTest, AHumanCoachLosesAClubRelegatedToThePool) {
  BuildLeague(4);
  CupWonBy("A0");
  TTeam* toPool = Club("D6");
  TTeam* toSecond = Club("A7");
  TCoach* human = toPool->Coach;
  TCoach* keeper = toSecond->Coach;
  human->Human = 1;
  keeper->Human = 1;
  TCoach* free = Game().New<TCoach>();
  free->Attr.Name = "Livre";
  Game().Coaches.Add(free);
  EndSeason();

  EXPECT_EQ(toPool->Coach, free);
  EXPECT_EQ(FindTeam(LookUp::ByCoachId, human->Id), nullptr);
  EXPECT_EQ(Career(*human), (std::vector<Line>{{SackedWithoutClub, kYear, 0}}));
  EXPECT_EQ(toSecond->Coach, keeper);
  EXPECT_TRUE(ui.jobOffers.empty());
  // The change was shown with the season's other news, then forgotten.
  ASSERT_FALSE(ui.objectLists.empty());
  EXPECT_EQ(ui.objectLists[0].title, "Chicotadas Psicológicas"_cp);
  EXPECT_EQ(ui.objectLists[0].flags, 1);
  EXPECT_EQ(ui.objectLists[0].rows, 3);
  EXPECT_EQ(Game().Lashes.Count(), 0);
}

TEST_F(EndOfSeasonTest, StartsTheNextSeasonAndPaysThePrizes) {
  BuildLeague(4);
  CupWonBy("B3");
  Game().ResumeTeamId = Club("A3")->Id;
  Game().LeagueDayDone = 1;
  // Two best scorers of one club earn it two prizes; a scorer without a club
  // earns nobody one.
  TTeam* scorers = Club("C4");
  FreshGame::NewPlayer(*scorers, Forward, 20)->SeasonGoals = 9;
  FreshGame::NewPlayer(*scorers, Forward, 20)->SeasonGoals = 9;
  FreshGame::NewPlayer(*Club("A0"), Forward, 20)->SeasonGoals = 8;
  TPlayer* freePlayer = Game().New<TPlayer>();
  freePlayer->SeasonGoals = 9;
  Game().AllPlayers.Add(freePlayer);
  EndSeason();

  EXPECT_EQ(Game().SeasonYear, kYear + 1);
  EXPECT_EQ(Game().ResumeTeamId, 0);
  EXPECT_EQ(Game().LeagueDayDone, 0);
  ASSERT_EQ(ui.endOfSeasonReports.size(), 1u);
  EXPECT_EQ(ui.endOfSeasonReports[0], std::make_pair(Club("A0"), Club("B3")));
  const TCurrencyRecord& currency = Game().CurrentCurrency;
  const int prizes = AccountIndex(Prizes);
  EXPECT_EQ(Club("A0")->Cash, currency.LeaguePrize);
  EXPECT_EQ(Club("A0")->Accounts[prizes], currency.LeaguePrize);
  EXPECT_EQ(Club("B3")->Cash, currency.CupPrize);
  EXPECT_EQ(scorers->Accounts[prizes], 2 * currency.TopScorerPrize);
  EXPECT_EQ(Club("A1")->Cash, 0);
}

// A season without a goal has no best scorer to pay.
TEST_F(EndOfSeasonTest, NoGoalsNoTopScorerPrize) {
  BuildLeague(4);
  CupWonBy("A0");
  FreshGame::NewPlayer(*Club("B2"), Forward, 20);
  EndSeason();
  EXPECT_EQ(Club("B2")->Cash, 0);
  EXPECT_EQ(Club("A0")->Cash, Game().CurrentCurrency.LeaguePrize + Game().CurrentCurrency.CupPrize);
}
}  // namespace
