/*
 * Checks how clubs refuse or allow sales, price and bid for players, and settle their salaries.
 * Each test builds clubs and players in a fresh game, writes counters, skills and cash straight
 * into them, and compares the outcome with amounts worked out beforehand. Questions to the user go
 * through the `ui` object of the base fixture: a test sets the answer before the call and reads
 * the recorded request after it, so a loop has to clear the record between cases. Several tests
 * share one anchor, the wage demand of 8400 for skill 20 at price index 1.0.
 */
#include "league/transfers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/list_row.h"
#include "foundation/settings.h"
#include "fresh_game.h"
#include "league/coach.h"
#include "league/player.h"
#include "league/team.h"
#include "league_test_support.h"
#include "platform/cp1252.h"

namespace {

using Counts = std::array<int, 4>;  // goalkeepers, defenders, midfielders, forwards

// In euros (4 money units) at inflation level 2.0, with the scripted windows.
class TransfersTest : public LeagueTest {
 protected:
  // The player is filled in before he joins the club, and he is listed twice: in the club's squad
  // and in the game's list of players. The salary stays as created unless the caller sets it.
  static TPlayer* Player(TTeam& club, int position, std::int16_t skill, std::string_view country) {
    TPlayer* player = Game().New<TPlayer>();
    player->Attr.Position = static_cast<std::uint8_t>(position);
    player->Attr.Country = country;
    player->Skill = skill;
    club.AddPlayer(player);
    Game().AllPlayers.Add(player);
    return player;
  }

  // A computer club whose players of `country` all have one skill and salary.
  static TTeam* Club(const Counts& counts, std::int16_t skill, std::string_view country = "POR",
                     std::int32_t salary = 0) {
    TTeam* club = FreshGame::NewClub("Clube", country);
    // Players join in position order, so a test can find one by index. With counts {3, 8, 7, 4}
    // the goalkeepers are 0 to 2, the defenders 3 to 10, the midfielders 11 to 17 and the forwards
    // 18 to 21.
    for (int position = 0; position < 4; ++position)
      for (int i = 0; i < counts[static_cast<std::size_t>(position)]; ++i)
        Player(*club, position, skill, country)->Salary = salary;
    return club;
  }

  // The player gets a Portuguese club of his own whatever his country, so a buyer under test never
  // owns him already and its squad counts stay as the test set them.
  static TPlayer* Outsider(int position, std::int16_t skill, std::string_view country) {
    return Player(*FreshGame::NewClub("Outro", "POR"), position, skill, country);
  }

 private:
  // The fixture is built anew for each test, so clubs, rounds and currency changes made by one
  // test do not reach the next.
  FreshGame game_{1};
};

// Several reasons can hold at once and only the first is returned. The order shown is squad size,
// then the goalkeeper and outfield minimums, then already sold, moved this season and sale tried.
TEST_F(TransfersTest, SaleBlockGivesTheFirstReasonThatHolds) {
  struct Case {
    int goalkeepers, outfield;
    bool sellGoalkeeper;
    std::int16_t buyerId;
    std::uint8_t moved;
    std::int16_t saleTried;
    std::int16_t code;
  };
  // A sale must leave a goalkeeper and ten outfield players, and the squad must count twelve
  // before it. With 2+10 a goalkeeper may go, leaving 1+10, but an outfield player may not, as
  // nine would remain. The row {1, 10, true, 5, 1, 1} meets every reason and still answers
  // SquadTooSmall.
  const Case cases[] = {
      {1, 11, true, 0, 0, 0, LastGoalkeeper},
      {1, 11, false, 0, 0, 0, SaleAllowed},  // 11 outfield players left
      {2, 10, false, 0, 0, 0, TooFewOutfieldPlayers},
      {2, 10, true, 0, 0, 0, SaleAllowed},
      {1, 10, false, 0, 0, 0, SquadTooSmall},
      {1, 10, true, 5, 1, 1, SquadTooSmall},
      {2, 12, false, 5, 1, 1, AlreadySold},  // before "moved this season"
      {2, 12, false, 0, 1, 1, MovedThisSeasonBlock},
      {2, 12, false, 0, 0, 1, SaleTriedBlock},
  };
  for (const Case& c : cases) {
    TTeam* club = Club({c.goalkeepers, c.outfield, 0, 0}, 20);
    // Index 0 is a goalkeeper, and the index equal to the number of goalkeepers is the first
    // defender.
    TPlayer* player = club->Players(c.sellGoalkeeper ? 0 : c.goalkeepers);
    player->BuyerId = c.buyerId;
    player->MovedThisSeason = c.moved;
    player->SaleTried = c.saleTried;
    EXPECT_EQ(club->SaleBlock(*player), c.code)
        << c.goalkeepers << "+" << c.outfield << (c.sellGoalkeeper ? " goalkeeper" : "");
  }
  // The block code is also the index into the message table, so codes and texts must be kept in
  // the same order.
  EXPECT_STREQ(SaleBlockMessages[AlreadySold], "Este jogador já estyá vendido"_cp);
  EXPECT_STREQ(SaleBlockMessages[SaleAllowed], "");
}

TEST_F(TransfersTest, SaleBlockCountsBothTheCountersAndTheSquadList) {
  // A player bought from the squad window has left the counters, not the list.
  TTeam* club = Club({2, 10, 0, 0}, 20);
  // The list still holds twelve players here, so the refusal can come only from the counter.
  // Afterwards the roles are swapped: the counter says twelve while the list drops to eleven.
  club->SquadSize = 11;
  EXPECT_EQ(club->SaleBlock(*club->Players(5)), SquadTooSmall);
  club->SquadSize = 12;
  club->Squad.Remove(club->Players(11));
  EXPECT_EQ(club->SaleBlock(*club->Players(5)), SquadTooSmall);
}

TEST_F(TransfersTest, OfferForSaleAuctionsFromWholeThousands) {
  TTeam* club = Club({2, 12, 0, 0}, 20);
  TPlayer* player = club->Players(3);
  // Prices are cut toward zero to whole thousands: 1999 becomes 1000 and -1500 becomes -1000, not
  // -2000. A price of zero or less still opens an auction.
  const std::int32_t prices[][2] = {{0, 0}, {1999, 1000}, {2000000, 2000000}, {-1500, -1000}};
  for (const auto& [price, base] : prices) {
    ui.auctions.clear();
    // The answer changes with the case, so the return value is seen to follow the auction's result
    // both ways.
    ui.auctionAnswer = price > 0;
    EXPECT_EQ(club->OfferForSale(*player, price), price > 0);
    ASSERT_EQ(ui.auctions.size(), 1u);
    EXPECT_EQ(ui.auctions[0].seller, club);
    EXPECT_EQ(ui.auctions[0].player, player);
    EXPECT_EQ(ui.auctions[0].basePrice, base) << price;
  }
}

TEST_F(TransfersTest, WageDemandIsAMultipleOfFiftyUnitsWithinItsRange) {
  struct Case {
    long double priceIndex;
    std::int16_t skill, injury;
    std::int32_t salary, demand;
  };
  // Amounts are in euros, four to the unit, so the step of 50 units is 200 euros and the cap of
  // 50000 units is 200000. The first demand, 8400, is 2100 units or 42 steps. An injured player's
  // higher salary wins even over the cap, as the last row shows with 900000.
  const Case cases[] = {
      {1.0L, 20, 0, 0, 8400},          {2.25L, 35, 0, 0, 22400},
      {0.05L, 1, 0, 0, 200},        // rounds to 0, raised to 50 units
      {100.0L, 50, 0, 0, 200000},   // capped at 50000 units
      {1.0L, 20, 0, 10000, 8400},   // a fit player may earn less
      {1.0L, 20, 2, 10000, 10000},  // an injured one keeps a higher salary
      {1.0L, 20, 2, 5000, 8400},    // and asks the demand above a lower one
      {100.0L, 50, 1, 900000, 900000},
  };
  TTeam* club = Club({0, 0, 0, 0}, 1);
  for (const Case& c : cases) {
    TPlayer* player = Player(*club, Forward, c.skill, "POR");
    player->Injury = c.injury;
    player->Salary = c.salary;
    EXPECT_EQ(WageDemand(c.priceIndex, *player), c.demand)
        << static_cast<double>(c.priceIndex) << " " << c.skill;
  }
}

// The cap of 50000 units at 100000 each would be 5000000000, beyond 32 bits. The result stops at
// the largest signed 32-bit value instead of turning into a small or negative salary.
TEST_F(TransfersTest, WageDemandDoesNotWrapInALargeMoneyUnit) {
  Game().CurrentCurrency.MoneyUnit = 100000;
  TPlayer* player = Outsider(Forward, 50, "POR");
  EXPECT_EQ(WageDemand(100.0L, *player), 2147483647);
}

TEST_F(TransfersTest, RaiseRequestsGrowThroughTheSeason) {
  struct Case {
    std::int16_t round;
    bool answer;
    std::int32_t asked;
  };
  // The demand of 8400 times (1 + 0.2 x round / 14) x 1.1, to 50 units.
  const Case cases[] = {{0, true, 9200}, {7, true, 10200}, {14, false, 11000}};
  // Fourteen players leave room for a sale, so the request is an ordinary one that may be refused.
  TTeam* club = Club({2, 12, 0, 0}, 20);
  club->PriceIndex = 1.0L;
  for (const Case& c : cases) {
    Game().CurrentRound = c.round;
    TPlayer* player = club->Players(5);
    player->Salary = 3000;
    // The same player serves every case, and an accepted raise leaves this at 1. Without the reset
    // he would count as moved this season, which blocks a sale.
    player->MovedThisSeason = 0;
    ui.salaryDemands.clear();
    ui.salaryAnswer = c.answer;
    EXPECT_EQ(club->HandleRaiseRequest(*player), c.answer);
    ASSERT_EQ(ui.salaryDemands.size(), 1u);
    EXPECT_EQ(ui.salaryDemands[0].amount, c.asked);
    EXPECT_EQ(ui.salaryDemands[0].kind, RaiseRequest);
    EXPECT_EQ(player->Salary, c.answer ? c.asked : 3000);
    EXPECT_EQ(player->MovedThisSeason, c.answer ? 1 : 0);
  }
}

// With eleven players SaleBlock refuses any sale, so both calls succeed although the scripted
// answer is no. The user is still asked, but with the forced kind of each request, and the amount
// given to SettleSalaryDemand is stored unrounded.
TEST_F(TransfersTest, APlayerWhoCannotBeSoldMustGetHisRaise) {
  TTeam* club = Club({1, 10, 0, 0}, 20);
  TPlayer* player = club->Players(4);
  ui.salaryAnswer = false;
  EXPECT_TRUE(club->HandleRaiseRequest(*player));
  EXPECT_TRUE(SettleSalaryDemand(*club, *player, 12000, ContractRefused));
  ASSERT_EQ(ui.salaryDemands.size(), 2u);
  EXPECT_EQ(ui.salaryDemands[0].kind, ForcedRaise);
  EXPECT_EQ(ui.salaryDemands[1].kind, ForcedContract);
  EXPECT_EQ(player->Salary, 12000);
  EXPECT_EQ(player->MovedThisSeason, 1);
}

TEST_F(TransfersTest, WorthReadsTheCachedAverageSkill) {
  struct Case {
    std::int16_t cache, temperament;
    std::uint8_t nationality;
    long double worth;
  };
  // The last two rows differ only in nationality: a player of the same group is worth 1.2 times a
  // foreign one, 1.3803 against 1.1503.
  const Case cases[] = {
      {25, 4, SameCountry, 1.153846153846154L},
      {0, 4, SameCountry, 17.217391304347828L},  // not refreshed yet: row 0, divided by 1
      {25, 0, SameGroup, 1.380321951896511L},
      {25, 0, Foreign, 1.1502682932470927L},
  };
  TTeam* club = Club({3, 8, 7, 4}, 25);
  TPlayer* player = club->Players(21);  // the fourth forward
  player->Skill = 20;
  for (const Case& c : cases) {
    // The cache is written by hand. It need not agree with the squad's real average, and so proves
    // that Worth takes the figure from here rather than counting the players.
    club->AverageSkillCache = c.cache;
    player->Temperament = c.temperament;
    player->Nationality = c.nationality;
    EXPECT_NEAR(static_cast<double>(club->Worth(*player)), static_cast<double>(c.worth), 1e-12)
        << c.cache << " " << c.temperament;
  }
}

TEST_F(TransfersTest, ValueToBuyerWeighsNeedSkillAndNationality) {
  struct Case {
    Counts counts;
    std::int16_t squadSkill;
    std::uint8_t foreigners;
    int position;
    std::int16_t skill;
    const char* country;
    std::int8_t star;
    long double value;
  };
  // The buyer is Spanish. For the same forward a compatriot is worth 1.5 times the Brazilian and
  // the Frenchman 1.25 times; the star flag adds a tenth, 2.1661 becoming 2.3827.
  const Case cases[] = {
      {{3, 8, 7, 4}, 25, 0, Forward, 30, "ESP", 0, 2.166110319820322L},
      {{3, 8, 7, 4}, 25, 0, Forward, 30, "ESP", 1, 2.3827213518023544L},
      {{3, 8, 7, 4}, 25, 2, Forward, 30, "FRA", 0, 1.8050919331836015L},
      {{3, 8, 7, 4}, 25, 0, Forward, 30, "BRA", 0, 1.4440735465468812L},
      // A club with a single goalkeeper wants another half as much again.
      {{1, 8, 8, 5}, 12, 0, Goalkeeper, 20, "ESP", 0, 3.533272403705198L},
  };
  for (const Case& c : cases) {
    TTeam* buyer = Club(c.counts, c.squadSkill, "ESP");
    buyer->ForeignCount = c.foreigners;
    TPlayer* player = Outsider(c.position, c.skill, c.country);
    player->Attr.Star = c.star;
    EXPECT_NEAR(static_cast<double>(buyer->ValueToBuyer(*player)), static_cast<double>(c.value),
                1e-12)
        << c.country << " star " << static_cast<int>(c.star);
  }
}

TEST_F(TransfersTest, MaxBidFollowsTheBuyersCashAndWages) {
  struct Case {
    std::int32_t salaryEach, cash;
    std::int16_t injury;
    std::int32_t bid;
  };
  // Base value 604949 times the value to the buyer 2.1661...: 1310386.27.
  const Case cases[] = {
      {0, 0, 0, 0},                 // never negative
      {0, 1320386, 0, 25200},       // short of cash: at most cash - 3 x salary
      {0, 1343990, 0, 33604},       // comfortable: cash less the value, still the smaller
      {100, 1320386, 0, 0},         // the wage bill takes the rest
      {100, 20000000, 0, 8511776},  // rich: raised twice
      {100, 20000000, 3, 7669225},  // out for 3 matches: divided by 1 + ln(3) / 10
  };
  for (const Case& c : cases) {
    TTeam* buyer = Club({3, 8, 7, 4}, 25, "ESP", c.salaryEach);
    buyer->Cash = c.cash;
    TPlayer* player = Outsider(Forward, 30, "ESP");
    // These traits are fixed so that the base value is the same in each row and only the injury,
    // the cash and the wages move the bid.
    player->Temperament = 0;
    player->InjuryProneness = 0;
    player->PenaltyAbility = 5;
    player->Injury = c.injury;
    EXPECT_EQ(buyer->MaxBid(*player, 8400), c.bid) << c.salaryEach << " " << c.cash;
  }
}

TEST_F(TransfersTest, MaxBidIsZeroWhenThePositionHoldsTheWantedNumber) {
  TTeam* buyer = Club({3, 8, 7, 4}, 25, "ESP");  // three goalkeepers are wanted
  // Ample cash and a star player leave the number of goalkeepers as the reason for the zero. The
  // count is compared for equality: at three the bid is zero, at four it is positive again.
  buyer->Cash = 50000000;
  TPlayer* star = Outsider(Goalkeeper, 50, "ESP");
  star->Attr.Star = 1;
  EXPECT_EQ(buyer->MaxBid(*star, 8400), 0);
  // One more than wanted does not stop the bid.
  Player(*buyer, Goalkeeper, 25, "ESP");
  EXPECT_GT(buyer->MaxBid(*star, 8400), 0);
}

TEST_F(TransfersTest, MayBuyKeepsSquadsAndForeignersWithinBounds) {
  struct Case {
    std::uint8_t squad, foreigners;
    std::int16_t arrivals, foreignArrivals;
    const char* country;
    bool bothHuman, mayBuy;
  };
  // Pending arrivals count as if they had joined: 23 + 1 is refused while 23 + 0 passes. A
  // Brazilian is refused at 4 + 1 foreigners, but a Frenchman does not count as foreign to a
  // Spanish club, and a Spaniard may join even with five foreigners there.
  const Case cases[] = {
      {23, 0, 1, 0, "ESP", false, false}, {23, 0, 0, 0, "ESP", false, true},
      {20, 4, 1, 1, "BRA", false, false}, {20, 4, 1, 1, "FRA", false, true},
      {20, 5, 0, 0, "ESP", false, true},  {20, 0, 0, 0, "ESP", true, false},
  };
  for (const Case& c : cases) {
    TTeam* buyer = FreshGame::NewClub("Comprador", "ESP");
    TTeam* seller = FreshGame::NewClub("Vendedor", "POR");
    // The counters are set without adding any players to the buyer, so the answer rests on the
    // counters and not on the squad list.
    buyer->SquadSize = c.squad;
    buyer->ForeignCount = c.foreigners;
    buyer->PendingArrivals = c.arrivals;
    buyer->PendingForeignArrivals = c.foreignArrivals;
    buyer->Coach->Human = c.bothHuman ? 1 : 0;
    seller->Coach->Human = c.bothHuman ? 1 : 0;
    TPlayer* player = Player(*seller, Midfielder, 20, c.country);
    // The conversion to int makes the stream print a number; a std::uint8_t would come out as a
    // character.
    EXPECT_EQ(buyer->MayBuy(*player, *seller), c.mayBuy) << int{c.squad} << " " << c.country;
  }
  // One human coach may buy from the computer, on holiday or not.
  TTeam* buyer = FreshGame::NewClub("Humano", "ESP");
  buyer->Coach->Human = 1;
  buyer->Coach->OnHoliday = 1;
  TTeam* seller = FreshGame::NewClub("Vendedor", "ESP");
  EXPECT_TRUE(buyer->MayBuy(*Player(*seller, Defender, 20, "ESP"), *seller));
  // The buyer's holiday does not turn him into a computer coach: once the seller is human too, the
  // same purchase is refused.
  seller->Coach->Human = 1;
  EXPECT_FALSE(buyer->MayBuy(*seller->Players(0), *seller));
}

TEST_F(TransfersTest, AskingPriceRoundsToTheStepOfItsSize) {
  // Prices are always cut down, never rounded up. The step grows with the price: 1999999 falls to
  // 1950000 in steps of 50000, 999999 to 975000 in steps of 25000, and 1999 to 1000 in steps of
  // 1000. An amount below 1000 becomes 0.
  const std::int32_t prices[][2] = {
      {2000000, 2000000}, {1999999, 1950000}, {1000000, 1000000}, {999999, 975000},
      {500001, 500000},   {500000, 500000},   {123456, 120000},   {100000, 100000},
      {1999, 1000},       {999, 0},
  };
  for (const auto& [price, rounded] : prices) EXPECT_EQ(RoundAskingPrice(price), rounded) << price;
}

TEST_F(TransfersTest, AskingPriceOfAComputerSeller) {
  // Worth 1.1538 and base value 375167: 1515097 before the buyer's supplement.
  TTeam* seller = Club({3, 8, 7, 4}, 25);
  seller->AverageSkillCache = 25;
  TPlayer* player = seller->Players(21);
  player->Skill = 20;
  player->Temperament = 4;
  player->InjuryProneness = 0;
  player->PenaltyAbility = 10;
  TTeam* portuguese = FreshGame::NewClub("Nacional", "POR");
  TTeam* spanish = FreshGame::NewClub("Vizinho", "ESP");
  TTeam* brazilian = FreshGame::NewClub("Brasil", "BRA");
  // Without a buyer there is no supplement, and 1515097 is only cut to the step of 50000.
  EXPECT_EQ(seller->AskingPrice(*player, nullptr), 1500000);
  // The sum is 1545097 x 1.6 = 2472155, cut to 2400000. A club of the seller's own country pays
  // the larger supplement; the Spanish and the Brazilian club pay the same smaller one.
  EXPECT_EQ(seller->AskingPrice(*player, portuguese), 2400000);  // (q + 30000) x 1.6
  EXPECT_EQ(seller->AskingPrice(*player, spanish), 1950000);     // (q + 15000) x 1.3
  EXPECT_EQ(seller->AskingPrice(*player, brazilian), 1950000);

  // The row of the player shows the price to the buyer of id Extra2.
  std::string row;
  AppendCell(row, 0, " ");
  AppendCell(row, MarkRightGap, 80, "2 400 000");
  EXPECT_EQ(player->DescribeEx2(PlayerColAskingPrice, 0, portuguese->Id), row);

  // Not for sale: worth above 1.95, a human coach, a sale block.
  std::string blank;
  AppendCell(blank, 0, " ");
  AppendCell(blank, 80, " ");
  // A price of 0 means not for sale, and the row then shows a blank cell rather than a zero.
  player->Skill = 40;  // worth 2.31
  EXPECT_EQ(seller->AskingPrice(*player, nullptr), 0);
  EXPECT_EQ(player->DescribeEx2(PlayerColAskingPrice, 0, portuguese->Id), blank);
  // Each cause of refusal is undone before the next is set, so that one alone explains each zero.
  player->Skill = 20;
  seller->Coach->Human = 1;
  // A coach on holiday still counts as human, so his players get no asking price.
  seller->Coach->OnHoliday = 1;
  EXPECT_EQ(seller->AskingPrice(*player, portuguese), 0);
  seller->Coach->Human = 0;
  player->SaleTried = 1;
  EXPECT_EQ(seller->AskingPrice(*player, portuguese), 0);

  // On a cheap player the supplements, the same in every currency, show in
  // full: worth 0.0863 and base value 16000 give 4831 before them.
  player->SaleTried = 0;
  player->Skill = 1;
  player->Temperament = 0;
  player->PenaltyAbility = 0;
  EXPECT_EQ(seller->AskingPrice(*player, nullptr), 4000);
  EXPECT_EQ(seller->AskingPrice(*player, portuguese), 55000);  // (4831 + 30000) x 1.6
  EXPECT_EQ(seller->AskingPrice(*player, spanish), 25000);     // (4831 + 15000) x 1.3
}

TEST_F(TransfersTest, ResetFinancesCapsSalariesAtTheDemand) {
  TTeam* club = Club({2, 12, 0, 0}, 20, "POR", 10000);
  club->PriceIndex = 1.0L;
  // The cash starts at -1 so that the zero expected below must come from the reset.
  club->Cash = -1;
  club->Players(1)->Salary = 5000;
  // An injured player's demand is at least his present salary, so capping at the demand leaves his
  // 10000 alone, while the fit player beside him falls to 8400.
  club->Players(2)->Injury = 1;
  club->ResetFinances();
  EXPECT_EQ(club->Players(0)->Salary, 8400);
  EXPECT_EQ(club->Players(1)->Salary, 5000);
  EXPECT_EQ(club->Players(2)->Salary, 10000);  // an injured player keeps his salary
  EXPECT_EQ(club->Cash, 0);
}

}  // namespace
