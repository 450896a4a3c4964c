/*
 * Follows a club through its preparation for a match: salary review, sale of a player, loans,
 * stand building and line-up, by the computer or partly by a person. Most tests start from clubs
 * so well off and fairly paid that nothing needs doing, disturb one value, call BeforeGame through
 * Prepare and look at the club and at what `ui` recorded. Others prepare a whole match or day, to
 * check resuming and quitting. The last fixture builds a full league and plays one round of it.
 */
#include "league/computer_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/country.h"
#include "foundation/settings.h"
#include "foundation/team_file_records.h"
#include "league/coach.h"
#include "league/currency.h"
#include "league/division.h"
#include "league/game.h"
#include "league/match_day_clock.h"
#include "league/player.h"
#include "league/price_formulas.h"
#include "league/rounding.h"
#include "league/scripted_random.h"
#include "league/team.h"
#include "league/transfers.h"
#include "match_test_support.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/random.h"

namespace {

// Escudos: money unit 1, loan step 100000.
constexpr std::int32_t kStep = 100000;
// Near every player's demand (2100 at price index 1), so the review leaves it.
constexpr std::int32_t kSalary = 2000;
// Sixteen players at 2000 make 32000, which a club must have ready for each match; the loan and
// stand tests count from it.
constexpr std::int32_t kWageBill = 16 * kSalary;

// Position 4, the default, stands for players of any position.
int CountStatus(const TTeam& club, std::int16_t status, std::uint8_t position = 4) {
  int count = 0;
  ForEachItem<TPlayer>(club.Squad, [&](const TPlayer& player) {
    if (player.MatchStatus == status && (position == 4 || player.Attr.Position == position))
      ++count;
  });
  return count;
}

class ComputerManagerTest : public MatchTest {
 protected:
  ComputerManagerTest() {
    home = Ready(Club("Casa"));
    away = Ready(Club("Fora"));
    match = Match(home, away);
  }

  // A computer club of sixteen nationals in its sixth match, well off, every
  // salary close to the player's demand.
  static TTeam* Ready(TTeam* club) {
    // Each value keeps one part of the preparation quiet: the cash rules out loans and forced
    // sales, and nobody is foreign. Five matches managed is enough for the review to run, but the
    // salaries give it nothing to change.
    club->PriceIndex = 1.0L;
    club->Cash = 10000000;
    club->Coach->MatchesManaged = 5;
    club->ForeignCount = 0;
    ForEachItem<TPlayer>(club->Squad, [](TPlayer& player) {
      player.Salary = kSalary;
      player.Nationality = SameCountry;
    });
    club->AverageSkillCache = club->AverageSkill();
    return club;
  }

  // A player of that skill, paid what he asks, so the review leaves him.
  static void SetSkill(TPlayer& player, std::int16_t skill) {
    // The skill is set first because the demand is worked out from the player as he then is.
    player.Skill = skill;
    player.Salary = WageDemand(1.0L, player);
  }

  // Runs the whole preparation, so a test of one step also goes through the others.
  void Prepare(TTeam& club) { club.BeforeGame(*match, Game().CurrentRound); }

  TTeam* home = nullptr;
  TTeam* away = nullptr;
  TGame* match = nullptr;
};

TEST_F(ComputerManagerTest, ComputerRaisesTheMostUnderpaidAndCutsTheMostOverpaid) {
  // The demand must lie between 1600 and 2400, or the untouched players on 2000 would themselves
  // be due for a change and could be picked instead.
  const std::int32_t demand = WageDemand(1.0L, *PlayerOf(*home, 0));
  ASSERT_GT(demand, kSalary * 0.8L);
  ASSERT_LT(demand, kSalary * 1.2L);
  TPlayer* raised = PlayerOf(*home, 1);
  TPlayer* tiedLater = PlayerOf(*home, 2);
  TPlayer* lessUnderpaid = PlayerOf(*home, 3);
  TPlayer* cut = PlayerOf(*home, 4);
  TPlayer* movedAlready = PlayerOf(*home, 5);
  // With a demand of 2100 these two earn 1400, the next 1680, the overpaid one 4200 and the one
  // already moved 10500. One raise and one cut are made per preparation: a tie goes to the earlier
  // player in the squad, and whoever has moved this season is passed over, however large the
  // difference.
  raised->Salary = tiedLater->Salary = demand * 2 / 3;
  lessUnderpaid->Salary = demand * 4 / 5;
  cut->Salary = demand * 2;
  movedAlready->Salary = demand * 5;
  movedAlready->MovedThisSeason = 1;

  Prepare(*home);

  EXPECT_EQ(raised->Salary, demand);
  EXPECT_EQ(cut->Salary, demand);
  EXPECT_EQ(raised->MovedThisSeason, 1);
  EXPECT_EQ(cut->MovedThisSeason, 1);
  EXPECT_EQ(tiedLater->Salary, demand * 2 / 3);
  EXPECT_EQ(tiedLater->MovedThisSeason, 0);
  EXPECT_EQ(lessUnderpaid->Salary, demand * 4 / 5);
  EXPECT_EQ(movedAlready->Salary, demand * 5);
  EXPECT_TRUE(ui.salaryDemands.empty());
}

TEST_F(ComputerManagerTest, NoReviewInRoundOneNorInACoachsFirstTwoMatches) {
  struct Case {
    std::int16_t round, matchesManaged;
    bool reviewed, cleared;
  };
  // The review and the clearing of per-match fields have different conditions: round 1 clears
  // without reviewing, a coach with one match managed gets neither, and one with two gets both.
  for (const Case c : {Case{1, 5, false, true}, Case{2, 1, false, false}, Case{2, 2, true, true}}) {
    TTeam* club = Ready(Club("R" + std::to_string(c.round) + std::to_string(c.matchesManaged)));
    Game().CurrentRound = c.round;
    club->Coach->MatchesManaged = c.matchesManaged;
    TPlayer* player = PlayerOf(*club, 0);
    // Far below any demand here, so a changed salary proves that a review took place.
    player->Salary = 100;
    player->Trend = 3;

    club->BeforeGame(*match, c.round);

    SCOPED_TRACE("round " + std::to_string(c.round) + " match " + std::to_string(c.matchesManaged));
    EXPECT_EQ(player->Salary != 100, c.reviewed);
    EXPECT_EQ(player->Trend == 0, c.cleared) << "per-match fields";
  }
}

TEST_F(ComputerManagerTest, HumanKeepsTheSalariesHisOptionsDoNotLeaveToTheComputer) {
  struct Case {
    std::uint8_t onHoliday, option;
    bool asked;
  };
  for (const Case c : {Case{0, 0, true}, Case{0, 1, false}, Case{1, 0, false}}) {
    TTeam* club = Ready(Club("H" + std::to_string(c.onHoliday) + std::to_string(c.option)));
    MakeHuman(*club);
    club->Coach->OnHoliday = c.onHoliday;
    // The player is a national, so this is the option that decides whether the computer settles
    // his salary.
    club->Coach->Options[ComputerSalariesNational] = c.option;
    TPlayer* player = PlayerOf(*club, 3);
    const std::int32_t demand = WageDemand(1.0L, *player);
    player->Salary = demand * 2 / 3;  // ratio 1.5, 700 short
    // The records in `ui` add up across the cases, so they are emptied before each one.
    ui.salaryDemands.clear();
    ui.auctions.clear();
    ui.preparations.clear();

    club->BeforeGame(*match, 3);

    SCOPED_TRACE("holiday " + std::to_string(c.onHoliday) + " option " + std::to_string(c.option));
    if (c.asked) {
      ASSERT_EQ(ui.salaryDemands.size(), 1u);
      EXPECT_EQ(ui.salaryDemands[0].player, player);
      // Refused: the player goes to auction from nothing.
      ASSERT_EQ(ui.auctions.size(), 1u);
      EXPECT_EQ(ui.auctions[0].player, player);
      EXPECT_EQ(ui.auctions[0].basePrice, 0);
      EXPECT_EQ(player->Salary, demand * 2 / 3);
    } else {
      EXPECT_TRUE(ui.salaryDemands.empty());
      EXPECT_EQ(player->Salary, demand);
    }
    // Only the active human gets his preparation screen; the computer picks
    // the line-up of the others.
    EXPECT_EQ(ui.preparations.size(), c.onHoliday == 0 ? 1u : 0u);
    // The scripted preparation screen selects nobody, so an active human's club has no one on the
    // pitch.
    EXPECT_EQ(CountStatus(*club, OnPitch), c.onHoliday == 0 ? 0 : 11);
  }
}

TEST_F(ComputerManagerTest, SmallRaiseOrSmallMarginIsNotDemanded) {
  MakeHuman(*home);
  TPlayer* player = PlayerOf(*home, 3);
  const std::int32_t demand = WageDemand(1.0L, *player);
  player->Salary = demand - 300;  // ratio above 1.3 would need a salary below 1620
  ASSERT_LT(demand / 1.3L, player->Salary);
  Prepare(*home);
  EXPECT_TRUE(ui.salaryDemands.empty());
  EXPECT_EQ(player->Salary, demand - 300);
}

TEST_F(ComputerManagerTest, NegativeCashSellsTheLeastWorthyAtNothingAndNobodyElse) {
  TPlayer* weakest = PlayerOf(*home, 6);
  TPlayer* asWeak = PlayerOf(*home, 7);  // equally worthless, later in the squad
  // SetSkill also lowers their pay to the new demand. On the old salary one of them would be
  // overpaid, and a cut marks a player as moved, which takes him off the list of those who can be
  // sold.
  for (TPlayer* player : {weakest, asWeak}) SetSkill(*player, 1);
  home->Cash = -1;  // also short of wages: would sell again

  Prepare(*home);

  ASSERT_EQ(ui.auctions.size(), 1u);
  EXPECT_EQ(ui.auctions[0].player, weakest);
  EXPECT_EQ(ui.auctions[0].basePrice, 0);
}

TEST_F(ComputerManagerTest, ShortOfMoneyTheComputerSellsFromRoundTwoAtTheMarkedUpBasePrice) {
  TPlayer* weakest = PlayerOf(*home, 9);
  SetSkill(*weakest, 1);
  // Both passes use the same club and the same record of auctions, so the single auction asserted
  // afterwards comes from round 2.
  for (const std::int16_t round : {1, 2}) {
    Game().CurrentRound = round;
    // Still above zero, so this is the sale for lack of wages and not the one at negative cash,
    // whose base price is 0.
    home->Cash = home->WageBill() / 3 - 1;  // 3 x cash < wage bill
    Prepare(*home);
    EXPECT_EQ(ui.auctions.size(), round == 1 ? 0u : 1u);
  }
  ASSERT_EQ(ui.auctions.size(), 1u);
  EXPECT_EQ(ui.auctions[0].player, weakest);
  // Dividing and multiplying by 1000 in whole numbers drops the rest: 12999 would become 12000.
  EXPECT_EQ(ui.auctions[0].basePrice,
            Round(PlayerBaseValue(*weakest) * EconomyFactor * 1.6L) / 1000 * 1000);
}

TEST_F(ComputerManagerTest, FullForeignQuotaInASquadOf21SellsOnlyAForeigner) {
  // At skill 1 he would be sold in any ordinary sale, so choosing a foreigner of 15 shows that the
  // quota comes first.
  TPlayer* national = PlayerOf(*home, 2);  // the least worthy
  SetSkill(*national, 1);
  std::vector<TPlayer*> foreigners;
  for (int i = 0; i < 5; ++i) {
    foreigners.push_back(FreshGame::NewPlayer(*home, Midfielder, 20));
    foreigners.back()->Salary = kSalary;
    foreigners.back()->Nationality = Foreign;
  }
  // Set by hand to agree with the nationalities given directly to the five players above.
  home->ForeignCount = 5;
  ASSERT_EQ(home->SquadSize, 21);
  TPlayer* foreigner = foreigners.back();
  SetSkill(*foreigner, 15);

  Prepare(*home);
  ASSERT_EQ(ui.auctions.size(), 1u);
  EXPECT_EQ(ui.auctions[0].player, foreigner);

  // Not one foreigner may be sold: nobody is offered.
  ui.auctions.clear();
  // The national could still be sold, but the club does not fall back on him.
  for (TPlayer* player : foreigners) player->MovedThisSeason = 1;
  EXPECT_EQ(LeastWorthySaleable(*home, true), nullptr);
  Prepare(*home);
  EXPECT_TRUE(ui.auctions.empty());
}

TEST_F(ComputerManagerTest, LoansCoverTheMatchWithinTheCreditLimitAndSpareStepsAreRepaid) {
  // Interest is 5% of the debt per match; the credit limit of a club of
  // skill 20 and form 1 at inflation 2 is 800000.
  struct Case {
    std::int32_t cash, debt, cashAfter, debtAfter;
  };
  // What must be covered is the wages plus the interest. From -150000 one loan gives -50000 and a
  // second 50000, which covers 32000. With a debt of 100000 the need is 37000: cash of 137000
  // leaves exactly one step spare and nothing is repaid, while one more repays it and leaves
  // 37001. In the last row 42000 falls short of 32000 plus 15000 interest, so one step is
  // borrowed.
  const Case cases[] = {
      {kWageBill, 0, kWageBill, 0},                                        // exactly covered
      {kWageBill - 1, 0, kWageBill - 1 + kStep, kStep},                    // one step short
      {-150000, 0, 50000, 2 * kStep},                                      // a step at a time
      {-10000000, 0, -10000000 + 800000, 800000},                          // up to the limit
      {kWageBill + 5000 + kStep, kStep, kWageBill + 5000 + kStep, kStep},  // would leave one step
      {kWageBill + 5000 + kStep + 1, kStep, kWageBill + 5001, 0},
      {250000, 300000, 50000, kStep},  // repays while more than a step is spare
      // Covers the wages but not the interest on the debt: one step more.
      {kWageBill + 10000, 3 * kStep, kWageBill + 10000 + kStep, 4 * kStep},
  };
  for (const Case& c : cases) {
    // Both values are set anew for each row, so no row depends on the one before.
    home->Cash = c.cash;
    home->Debt = c.debt;
    Prepare(*home);
    EXPECT_EQ(home->Cash, c.cashAfter) << c.cash << " with debt " << c.debt;
    EXPECT_EQ(home->Debt, c.debtAfter) << c.cash << " with debt " << c.debt;
  }
}

TEST_F(ComputerManagerTest, StandIsBuiltOnlyWhenCashExceedsItsPricePlusTwiceTheWages) {
  const std::int32_t price = home->Stadium.EnlargePrice();
  // The comparison is strict: cash equal to the price plus 64000 builds nothing, and one more
  // builds the stand and leaves 64001.
  for (const std::int32_t spare : {0, 1}) {
    home->Stadium.Size = 3;
    home->Stadium.Occupancy = 1.0L;
    ASSERT_TRUE(home->Stadium.CanEnlarge());
    home->Accounts = {};
    home->Cash = price + 2 * kWageBill + spare;

    Prepare(*home);

    EXPECT_EQ(home->Stadium.Size, spare == 0 ? 3 : 4);
    EXPECT_EQ(home->Cash, spare == 0 ? price + 2 * kWageBill : 2 * kWageBill + 1);
    // Spending is booked as a negative amount.
    EXPECT_EQ(home->Accounts[AccountIndex(StandBuilding)], spare == 0 ? 0 : -price);
  }
}

TEST_F(ComputerManagerTest, ComputerLineUpFillsThePitchAndTheBench) {
  // Leftovers of an earlier match, which the preparation has to put back to 3, 0 and 0.
  home->SubstitutionsLeft = 2;
  home->MatchGoals = 4;
  home->AnnulledGoals = 1;
  TPlayer* injured = PlayerOf(*home, 0);
  injured->Injury = 2;  // a goalkeeper out: the other plays

  Prepare(*home);

  EXPECT_EQ(CountStatus(*home, OnPitch), 11);
  EXPECT_EQ(CountStatus(*home, OnPitch, Goalkeeper), 1);
  EXPECT_EQ(injured->MatchStatus, NotSelected);
  EXPECT_EQ(CountStatus(*home, Substitute), 4);
  EXPECT_EQ(home->SubstitutionsLeft, 3);
  EXPECT_EQ(home->MatchGoals, 0);
  EXPECT_EQ(home->AnnulledGoals, 0);
  EXPECT_GT(home->LineStrength[0], 0);
  // Computing the strength again must change nothing, which shows that the stored one belongs to
  // the final line-up.
  const auto lines = home->LineStrength;
  home->ComputeLineStrength();
  EXPECT_EQ(home->LineStrength, lines);
}

TEST_F(ComputerManagerTest, ResumedGamePassesOverEveryClubBeforeTheSavedOne) {
  MakeHuman(*away);
  // Clubs are passed over until this id is reached; it is then set back to 0, so later clubs are
  // prepared as usual.
  Game().ResumeTeamId = away->Id;
  home->MatchGoals = 2;
  TPlayer* underpaid = PlayerOf(*away, 1);
  // A review would have made this player ask for more, so the absence of a demand shows that none
  // took place.
  underpaid->Salary = 100;
  away->MatchGoals = 2;

  match->PrepareTeams(3);

  EXPECT_EQ(home->MatchGoals, 2) << "passed over";
  EXPECT_EQ(away->MatchGoals, 0);
  EXPECT_EQ(Game().ResumeTeamId, 0);
  EXPECT_EQ(underpaid->Salary, 100) << "no review for the resumed club";
  EXPECT_TRUE(ui.salaryDemands.empty());
  ASSERT_EQ(ui.preparations.size(), 1u);
  EXPECT_EQ(ui.preparations[0].club, away);
  EXPECT_EQ(ui.preparations[0].game, match);
  EXPECT_EQ(ui.preparations[0].round, 3);
}

TEST_F(ComputerManagerTest, ClubWithoutCoachIsToldAndManagedByTheComputer) {
  // Preparation has to cope with a null coach: it reports the club by name and still picks eleven
  // players.
  home->Coach = nullptr;
  Prepare(*home);
  ASSERT_EQ(ui.errors.size(), 1u);
  EXPECT_EQ(ui.errors[0], ErrorMessage::Program("Casa: não tem treinador"_cp));
  EXPECT_EQ(CountStatus(*home, OnPitch), 11);
}

TEST_F(ComputerManagerTest, QuittingOnThePreparationScreenStopsTheDay) {
  MakeHuman(*home);
  TTeam* third = Ready(Club("Terceiro"));
  TTeam* fourth = Ready(Club("Quarto"));
  Match(third, fourth);
  // Values that are not zero, so that a change shows: quitting clears the home club's strength,
  // while a prepared club would have lost its goal.
  home->LineStrength = {1, 1, 1, 1};
  for (TTeam* club : {away, third, fourth}) club->MatchGoals = 1;
  ui.quitOnPreparation = true;

  Game().DayGames->PrepareAll(3);

  EXPECT_EQ(ui.preparations.size(), 1u);
  EXPECT_EQ(home->LineStrength, (std::array<std::int16_t, 4>{}));
  // Nobody else was prepared.
  for (const TTeam* club : {away, third, fourth}) EXPECT_EQ(club->MatchGoals, 1);
}

// A league built from the default data folder plays a whole round prepared
// by the computer alone.
class BuiltLeagueRound : public LeagueTest {
 protected:
  BuiltLeagueRound() {
    // The folder is set before the countries are loaded from it, and the fixed seed makes each run
    // play the same round.
    DataDirectory = TORVALO_DATA_DIR;
    LoadCountries();
    Game().CurrentCurrency = CurrencyTable[1];
    GameRandom().Seed(1998);
  }
};

TEST_F(BuiltLeagueRound, EveryClubIsPreparedAndEveryMatchPlayed) {
  // The steps depend on each other: the chosen files decide which clubs are built, the divisions
  // start their season, and the round's games must be set up before PrepareAll can go through
  // them.
  SelectPortugueseTeamFiles();
  BuildNewGame();
  ASSERT_EQ(Game().QuitGame, 0) << (ui.errors.empty() ? "" : ui.errors.front().text);
  for (int d = 0; d < TListOfDivisions::kDivisions; ++d)
    Game().Divisions->Divisions(d)->NewSeason(d < TListOfDivisions::kLeagueDivisions);
  // Two matches managed is the least at which salaries are reviewed in round 2, so that part of
  // the preparation runs too.
  ForEachItem<TCoach>(Game().Coaches, [](TCoach& coach) { coach.MatchesManaged = 2; });
  Game().CurrentRound = 2;
  for (int d = 0; d < TListOfDivisions::kLeagueDivisions; ++d)
    Game().Divisions->Divisions(d)->PrepareRound(2);

  Game().DayGames->PrepareAll(2);

  int matches = 0;
  for (int i = 0; i < Game().DayGames->Count(); ++i) {
    const TGame& game = *Game().DayGames->Games(i);
    // The day's list may hold games without clubs, whose pointers must not be followed.
    if (!game.HasClubs()) continue;
    ++matches;
    for (const TTeam* club : {game.Home, game.Away}) {
      SCOPED_TRACE(club->Attr.ShortName.str());
      EXPECT_EQ(CountStatus(*club, OnPitch), 11);
      EXPECT_EQ(CountStatus(*club, OnPitch, Goalkeeper), 1);
      // Cash may be negative, but by no more than the club may borrow. The sum is made in 64 bits
      // so that it cannot overflow.
      EXPECT_GE(club->Cash + static_cast<std::int64_t>(CreditLimit(*club)), 0);
    }
  }
  ASSERT_EQ(matches, 16);
  EXPECT_TRUE(ui.errors.empty());

  // The clock runs to the end before any game is finished; the points and results are read only
  // after that.
  TMatchDayClock clock(TMatchDayClock::LeagueDay);
  while (!clock.Over()) clock.Advance();
  int points = 0;
  for (int i = 0; i < Game().DayGames->Count(); ++i) Game().DayGames->Games(i)->Finish();
  ForEachItem<TTeam>(Game().AllTeams, [&](const TTeam& club) {
    points += club.Points;
    EXPECT_EQ(club.Wins + club.Draws + club.Losses, club.InLowestDivision() ? 0 : 1);
  });
  // A draw gives the two clubs 2 points together and a win 3, so sixteen matches give from 32 to
  // 48.
  EXPECT_GE(points, 2 * 16);
  EXPECT_LE(points, 3 * 16);
}

// A salary moves to the demand only beyond a fifth above it or below 0.8 of
// it; at exactly those ratios it stays.
TEST_F(ComputerManagerTest, TheComputerMovesASalaryOnlyBeyondItsRatios) {
  TPlayer* player = PlayerOf(*home, 3);
  const std::int32_t demand = WageDemand(1.0L, *player);
  // With a demand of 2100 the limits are 1750, where the demand is 1.2 times the salary, and 2625,
  // where it is 0.8 times. Both leave the salary alone, while 1749 is raised and 2626 is cut.
  ASSERT_EQ(demand % 12, 0) << "the ratios' salaries are whole";
  struct Case {
    std::int32_t salary;
    bool raised, cut;
  };
  const Case cases[] = {{demand * 5 / 6, false, false},
                        {demand * 5 / 6 - 1, true, false},
                        {demand * 5 / 4, false, false},
                        {demand * 5 / 4 + 1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.salary);
    player->Salary = c.salary;
    // The review only names the players; it does not change or mark them, so the same player can
    // serve for all four rows.
    const SalaryReview review = ReviewSalaries(*home);
    EXPECT_EQ(review.Raise == player, c.raised);
    EXPECT_EQ(review.Cut == player, c.cut);
  }
}

// A computer club with money sells in one match of twenty, on a draw of 0.
TEST_F(ComputerManagerTest, AWellOffClubSellsOnOneDrawInTwenty) {
  for (const int drawn : {0, 1}) {
    SCOPED_TRACE(drawn);
    ui.auctions.clear();
    // The first number drawn is the scripted one and must be the sale's, as the check of its bound
    // of 20 confirms. A new draw placed ahead of it would break this test.
    ScriptedRandom random({static_cast<double>(drawn)});
    random.ThenAlways(0);  // the line-up's shuffle
    Prepare(*home);
    EXPECT_EQ(random.bounds.at(0), 20);
    EXPECT_EQ(ui.auctions.size(), drawn == 0 ? 1u : 0u);
  }
}

}  // namespace
