/*
 * Checks when a club sacks its coach, whom it may hire instead and what the change leaves behind.
 * Most tests build clubs with a chosen skill, division and form, call ChangeCoach, then read the
 * club's coach, the career lines and the lash rows. A successor is either poached from a weaker
 * club in form, which gets the sacked coach in exchange, or, for a weak club, taken from the
 * coaches without a club. The tests that loop over hirings empty the list of coaches between
 * passes where leftovers could win the job.
 */
#include "league/coach_market.h"

#include <gtest/gtest.h>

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

namespace {

// Index of the last of the five divisions, counted from 0; InLowestDivision holds for its clubs.
constexpr int kPool = 4;

// Clubs placed in the five default divisions, every coach in the list of
// coaches, at season 1998; the lash option is put back afterwards.
class CoachMarketTest : public LeagueTest {
 protected:
  // The option is a global that outlives the fixture, so it is saved before the body sets it to 2,
  // the value at which changes between computer coaches are recorded too.
  CoachMarketTest() : savedLashes_(viewPsychologicalLashes) {
    Game().Divisions = Game().New<TListOfDivisions>();
    Game().Divisions->CreateDefault();
    Game().SeasonYear = 1998;
    Game().CurrentRound = 5;
    viewPsychologicalLashes = 2;
  }
  ~CoachMarketTest() override { viewPsychologicalLashes = savedLashes_; }

  // A club of eleven players of `skill` in `division`, with a computer coach.
  static TTeam* Club(const std::string& name, std::int16_t skill, int division = 0,
                     long double form = 1.0L) {
    // All eleven players have the same skill, so the club's average is exactly `skill` and the gap
    // between two clubs is the plain difference of their arguments.
    TTeam* club = FreshGame::NewClub(name);
    for (int i = 0; i < 11; ++i) FreshGame::NewPlayer(*club, i == 0 ? Goalkeeper : Defender, skill);
    club->Coach->Attr.Name = "Treinador " + name;
    club->Form = form;
    Game().Coaches.Add(club->Coach);
    Game().Divisions->Divisions(division)->Teams.Add(club);
    return club;
  }

  // He is in the list of coaches but no club points to him, which is what makes him free.
  static TCoach* FreeCoach(std::uint8_t human = 0, std::int32_t points = 0) {
    TCoach* coach = Game().New<TCoach>();
    coach->Human = human;
    coach->Points = points;
    Game().Coaches.Add(coach);
    return coach;
  }

  // The coach must have at least one career line: an empty history would give index -1.
  static const TCoachEvent& LastCareerLine(const TCoach& coach) {
    return *static_cast<const TCoachEvent*>(coach.History.Items(coach.History.Count() - 1));
  }

  struct Lash {
    std::int16_t coachId, teamId;
    std::uint8_t sacked;
    bool operator==(const Lash&) const = default;
  };
  // Copies the rows in list order, so comparing the vectors checks their order as well as their
  // contents.
  static std::vector<Lash> Lashes() {
    std::vector<Lash> rows;
    ForEachItem<const TLash>(Game().Lashes, [&rows](const TLash& lash) {
      rows.push_back({lash.CoachId, lash.TeamId, lash.Sacked});
    });
    return rows;
  }

 private:
  std::int16_t savedLashes_;
};

TEST_F(CoachMarketTest, MustSackCoachAfterBadFormOrInThePool) {
  struct Case {
    std::int16_t matches;
    long double form;
    std::uint8_t human;
    int division;
    bool sack;
  };
  // The first three rows stand at the limits for a computer coach: ten matches at form 0.65 are
  // enough, nine matches or form 0.66 are not. The others have good form and no matches, so the
  // division alone decides, and it counts only against a human.
  const Case cases[] = {
      {10, 0.65L, 0, 0, true},   {9, 0.1L, 0, 0, false}, {10, 0.66L, 0, 0, false},
      {0, 1.5L, 1, kPool, true}, {0, 1.5L, 1, 3, false}, {0, 1.5L, 0, kPool, false},
  };
  for (const Case& c : cases) {
    TTeam* club = Club("Clube", 20, c.division, c.form);
    club->Coach->MatchesManaged = c.matches;
    club->Coach->Human = c.human;
    EXPECT_EQ(club->Coach->MustSackCoach(*club), c.sack)
        << c.matches << " " << static_cast<double>(c.form) << " division " << c.division;
  }
}

TEST_F(CoachMarketTest, InLowestDivisionComparesWithThePool) {
  EXPECT_TRUE(Club("Pool", 10, kPool)->InLowestDivision());
  EXPECT_FALSE(Club("Quarta", 10, 3)->InLowestDivision());
  // This club was never put in a division, which must not count as the lowest.
  EXPECT_FALSE(FreshGame::NewClub("Fora")->InLowestDivision());
}

TEST_F(CoachMarketTest, CoachesOfWeakerClubsInFormAreCandidates) {
  struct Case {
    std::int16_t skill;
    long double form;
    bool candidate;
  };
  // Against the hiring club's 30, gaps of 11 and 19 qualify while 10 and 21 do not. Form 1.25 is
  // enough and 1.24 is not; even form 2.0 does not help a club of equal skill.
  const Case cases[] = {{19, 1.25L, true}, {11, 1.25L, true},  {20, 1.25L, false},
                        {9, 1.25L, false}, {15, 1.24L, false}, {30, 2.0L, false}};
  TTeam* hiring = Club("Grande", 30);
  for (const Case& c : cases) {
    TTeam* other = Club("Outro", c.skill, 1, c.form);
    EXPECT_EQ(other->IsCoachCandidate(*hiring), c.candidate) << c.skill;
  }
}

TEST_F(CoachMarketTest, AStrongClubFindingNobodyKeepsItsCoach) {
  TTeam* club = Club("Grande", 30);
  TCoach* coach = club->Coach;
  // Available, but a club of skill 30 does not look at coaches without a club.
  FreeCoach();
  Club("Fraco", 15, 1, 1.2L);  // gap right, form too low
  Club("Perto", 20, 1, 1.5L);  // form right, gap too small
  club->ChangeCoach(0);
  EXPECT_EQ(club->Coach, coach);
  EXPECT_EQ(coach->History.Count(), 0);
  EXPECT_TRUE(Lashes().empty());
}

TEST_F(CoachMarketTest, APoachedCoachExchangesClubs) {
  TTeam* club = Club("Grande", 30, 0, 0.5L);
  TTeam* weaker = Club("Fraco", 15, 1, 1.5L);
  TCoach* sacked = club->Coach;
  TCoach* hired = weaker->Coach;
  // Both counts start above zero so that their reset is visible; each coach begins anew at his new
  // club.
  sacked->MatchesManaged = 12;
  hired->MatchesManaged = 7;
  FreeCoach();  // a club this strong hires nobody without a club
  club->ChangeCoach(0);

  EXPECT_EQ(club->Coach, hired);
  EXPECT_EQ(weaker->Coach, sacked);
  EXPECT_EQ(club->Form.Value(), 1.0L);
  EXPECT_EQ(weaker->Form.Value(), 1.0L);
  EXPECT_EQ(sacked->MatchesManaged, 0);
  EXPECT_EQ(hired->MatchesManaged, 0);
  // A career line names the club the coach goes to, while a lash row names the one he leaves.
  const TCoachEvent& down = LastCareerLine(*sacked);
  EXPECT_EQ(down.Kind, ExchangedDown);
  EXPECT_EQ(down.Year, 1998);
  EXPECT_EQ(down.TeamId, weaker->Id);
  const TCoachEvent& up = LastCareerLine(*hired);
  EXPECT_EQ(up.Kind, ExchangedUp);
  EXPECT_EQ(up.TeamId, club->Id);
  // One change makes three rows: the sacked coach with his flag at 1, the hired one with 0, and a
  // row of zeros that ends the group.
  EXPECT_EQ(Lashes(),
            (std::vector<Lash>{{sacked->Id, club->Id, 1}, {hired->Id, weaker->Id, 0}, {0, 0, 0}}));
}

TEST_F(CoachMarketTest, AWeakClubAlsoHiresFreeCoachesHumansFirst) {
  TTeam* club = Club("Fraco", 14);
  TCoach* sacked = club->Coach;
  // Far more points than the human below, who is still preferred.
  FreeCoach(0, 500);
  TCoach* human = FreeCoach(1, 0);  // an active human without a club accepts at once
  viewPsychologicalLashes = 1;
  club->ChangeCoach(0);

  EXPECT_EQ(club->Coach, human);
  EXPECT_TRUE(ui.jobOffers.empty());
  EXPECT_EQ(LastCareerLine(*sacked).Kind, SackedWithoutClub);
  EXPECT_EQ(LastCareerLine(*sacked).TeamId, 0);
  EXPECT_EQ(LastCareerLine(*human).Kind, HiredAfterSacking);
  EXPECT_EQ(LastCareerLine(*human).TeamId, club->Id);
  EXPECT_EQ(FindTeam(LookUp::ByCoachId, sacked->Id), nullptr);
  // Option 1 records this change because the hired coach is human. His club is 0, as he left none.
  EXPECT_EQ(Lashes(), (std::vector<Lash>{{sacked->Id, club->Id, 1}, {human->Id, 0, 0}, {0, 0, 0}}));
}

TEST_F(CoachMarketTest, NoHumanGetsTheJobInRoundFourteenOrInThePool) {
  // Each pass tests one reason alone: first round 14 in the top division, then round 5 in the
  // pool. Both humans have more points than the computer coach, so only being barred can cost them
  // the job.
  for (const bool lastRound : {true, false}) {
    Game().CurrentRound = lastRound ? 14 : 5;
    TTeam* club = Club("Fraco", 10, lastRound ? 0 : kPool);
    TCoach* onHoliday = FreeCoach(1, 900);
    onHoliday->OnHoliday = 1;
    FreeCoach(1, 800);
    TCoach* computer = FreeCoach(0, 0);
    club->ChangeCoach(0);
    EXPECT_EQ(club->Coach, computer) << lastRound;
    // Let the next search see only its own free coaches.
    Game().Coaches.Clear();
  }
}

TEST_F(CoachMarketTest, ADecliningHumanIsSkippedForTheNextInRank) {
  // Both smaller clubs qualify, with gaps of 15 and 14 at form 1.5, so rank decides who is asked
  // first.
  TTeam* club = Club("Grande", 30);
  TTeam* first = Club("Humano", 15, 1, 1.5L);
  TTeam* second = Club("Segundo", 16, 2, 1.5L);
  first->Coach->Human = 1;
  first->Coach->LeagueTitles = 2;  // ranked above the other coach
  TCoach* hired = second->Coach;
  ui.jobAnswers = {false};
  club->ChangeCoach(0);
  // One offer only: the next in rank is a computer coach, who moves without being asked.
  ASSERT_EQ(ui.jobOffers.size(), 1u);
  EXPECT_EQ(ui.jobOffers[0].first, first->Coach);
  EXPECT_EQ(ui.jobOffers[0].second, club);
  EXPECT_EQ(club->Coach, hired);

  // Accepting moves the human up; his old club gets the sacked coach.
  TTeam* again = Club("Outro", 31);
  TCoach* human = first->Coach;
  TCoach* sacked = again->Coach;
  // Declining left the human's club at form 1.5, and its gap to 31 is 16, so he is a candidate
  // again.
  ui.jobAnswers = {true};
  again->ChangeCoach(0);
  EXPECT_EQ(again->Coach, human);
  EXPECT_EQ(first->Coach, sacked);
}

TEST_F(CoachMarketTest, LashRowsFollowTheOption) {
  struct Case {
    std::int16_t option;
    bool humanInvolved;
    std::size_t rows;
  };
  // Option 0 records nothing, 1 only changes that involve a human and 2 those between computer
  // coaches as well.
  const Case cases[] = {{0, true, 0}, {1, false, 0}, {1, true, 3}, {2, false, 3}};
  for (const Case& c : cases) {
    Game().Lashes.Clear();
    viewPsychologicalLashes = c.option;
    TTeam* club = Club("Fraco", 10);
    club->Coach->Human = c.humanInvolved ? 1 : 0;
    // A human on holiday still counts as involved: the third case expects its rows.
    club->Coach->OnHoliday = 1;
    FreeCoach();
    club->ChangeCoach(0);
    EXPECT_EQ(Lashes().size(), c.rows) << c.option << " " << c.humanInvolved;
    Game().Coaches.Clear();
  }
}

TEST_F(CoachMarketTest, AComputerSuccessorResetsAHumansFinances) {
  Game().CurrentCurrency = CurrencyTable[1];
  // A computer successor clears the debt of 5000 and brings the salary of 90000 down to 4000; a
  // human one inherits both as they are.
  for (const std::uint8_t successorHuman : {0, 1}) {
    TTeam* club = Club("Fraco", 10);
    club->Coach->Human = 1;
    club->Cash = -5000;
    club->PriceIndex = 1.0L;
    club->Players(3)->Salary = 90000;
    FreeCoach(successorHuman);
    club->ChangeCoach(0);
    EXPECT_EQ(club->Coach->Human, successorHuman);
    EXPECT_EQ(club->Cash, successorHuman != 0 ? -5000 : 0);
    EXPECT_EQ(club->Players(3)->Salary, successorHuman != 0 ? 90000 : 4000);
    // The human sacked in this pass is now free and could otherwise take the job meant for the
    // next pass's successor.
    Game().Coaches.Clear();
  }
}

TEST_F(CoachMarketTest, ALosingStreakGetsTheCoachSackedAfterTenMatches) {
  TTeam* club = Club("Fraco", 10);
  TCoach* coach = club->Coach;
  TCoach* successor = FreeCoach();
  int matches = 0;
  // The bound of 30 ends the loop if the coach is never sacked.
  while (club->Coach == coach && matches < 30) {
    // Each defeat: the test sees the form before the result, then it falls.
    SackCoachIfDue(*club, 0);
    if (club->Coach != coach) break;
    ++coach->MatchesManaged;
    // From 1.0 the form goes to 0.85, 0.72 and 0.61, and is near 0.2 after ten defeats, so the
    // number of matches is what delays the sacking.
    club->Form = 0.85L * club->Form.Value();
    ++matches;
  }
  // The form is below 0.65 after three defeats; the coach goes at ten.
  EXPECT_EQ(matches, 10);
  EXPECT_EQ(club->Coach, successor);
  EXPECT_EQ(club->Form.Value(), 1.0L);
  // The new coach is safe until he has managed ten matches himself.
  SackCoachIfDue(*club, 0);
  // Low enough for a sacking, so only his missing matches protect him.
  club->Form = 0.1L;
  SackCoachIfDue(*club, 0);
  EXPECT_EQ(club->Coach, successor);
}

// Coaches without a club are considered only below an average skill of 15.
TEST_F(CoachMarketTest, OnlyAClubBelowSkillFifteenHiresAFreeCoach) {
  for (const std::int16_t skill : {14, 15}) {
    SCOPED_TRACE(skill);
    TTeam* club = Club("Clube" + std::to_string(skill), skill);
    TCoach* coach = club->Coach;
    TCoach* free = FreeCoach();
    club->ChangeCoach(0);
    // At 15 the free coach is passed over, and the club of 14 is too close in skill to be poached
    // from, so the coach stays.
    EXPECT_EQ(club->Coach, skill < 15 ? free : coach);
  }
}

}  // namespace
