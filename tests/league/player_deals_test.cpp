/*
 * Checks how a club sells a player and settles his contract. The fixture's ui plays the coach and
 * the auction: auctionAnswer and salaryAnswer fix the replies, while auctions and salaryDemands
 * record what was asked. SellPlayer goes straight to the auction; ProposeContract gets there only
 * when a counter demand is refused for a player who may be sold.
 */
#include "league/player_deals.h"

#include <gtest/gtest.h>

#include <string>

#include "league/match_test_support.h"
#include "league/player.h"
#include "league/team.h"
#include "league/transfers.h"

namespace {

class PlayerDealsTest : public MatchTest {
 protected:
  // The member initializer of `club` has already run when this body starts, so the club exists
  // here.
  PlayerDealsTest() {
    MakeHuman(*club);
    club->PriceIndex = 1.0L;
  }
  TTeam* club = Club("Norte");
};

// Leading zeros count as digits: "000001" fills the six places and gives 1, while "1000000" has
// seven and gives no price. One sign, blank, letter or point refuses the whole text.
TEST(ParseSalePrice, TakesOneToSixDigitsOnly) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> price;
  } cases[] = {
      {"", 0},    {"0", 0},   {"150", 150}, {"999999", 999999}, {"000001", 1}, {"1000000", {}},
      {"-5", {}}, {"+5", {}}, {"12 ", {}},  {" 12", {}},        {"1E3", {}},   {"12.5", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSalePrice(c.text), c.price) << '"' << c.text << '"';
}

TEST_F(PlayerDealsTest, ASaleAuctionsTheSellablePlayerAndMarksHimTried) {
  TPlayer& player = *PlayerOf(*club, 5);
  for (const bool sold : {false, true}) {
    SCOPED_TRACE(sold);
    // A sale sets this mark whether or not a buyer is found, and a marked player is blocked, so
    // the second pass needs it cleared.
    player.SaleTried = 0;
    ui.auctionAnswer = sold;
    ui.auctions.clear();
    EXPECT_EQ(SellPlayer(*club, player, 150), sold ? SaleOutcome::Sold : SaleOutcome::Unsold);
    ASSERT_EQ(ui.auctions.size(), 1u);
    EXPECT_EQ(ui.auctions[0].player, &player);
    // The price is given in thousands: 150 starts the auction at 150000.
    EXPECT_EQ(ui.auctions[0].basePrice, 150000);
    EXPECT_EQ(player.SaleTried, 1);
  }
}

TEST_F(PlayerDealsTest, AnUnsellablePlayerNeverReachesTheAuction) {
  TPlayer& tried = *PlayerOf(*club, 5);
  tried.SaleTried = 1;
  TPlayer& moved = *PlayerOf(*club, 6);
  moved.MovedThisSeason = 1;
  for (TPlayer* player : {&tried, &moved}) {
    EXPECT_NE(club->SaleBlock(*player), SaleAllowed);
    EXPECT_EQ(SellPlayer(*club, *player, 10), SaleOutcome::Blocked);
  }
  EXPECT_TRUE(ui.auctions.empty());
  EXPECT_EQ(moved.SaleTried, 0) << "a refused sale changes nothing";
}

TEST_F(PlayerDealsTest, AnOfferAboveEightTenthsOfTheDemandIsSigned) {
  TPlayer& player = *PlayerOf(*club, 5);
  const std::int32_t demand = WageDemand(club->PriceIndex, player);
  ASSERT_EQ(demand % 5, 0) << "so that 0.8 of it is a whole amount";
  // Dividing first is exact because 5 divides the demand: 1000 gives 800, so 801 is signed at once
  // and 800 is not.
  const std::int32_t fourFifths = demand / 5 * 4;

  player.MovedThisSeason = 0;
  EXPECT_EQ(ProposeContract(*club, player, fourFifths + 1), ContractOutcome::Signed);
  EXPECT_EQ(player.Salary, fourFifths + 1);
  EXPECT_EQ(player.MovedThisSeason, 1);
  EXPECT_TRUE(ui.salaryDemands.empty());

  // Exactly 0.8 is too little: the player asks 1.25 of his demand.
  player.MovedThisSeason = 0;
  // A salary unlike the one just signed shows that the second contract really writes it.
  player.Salary = 100;
  ui.salaryAnswer = true;
  EXPECT_EQ(ProposeContract(*club, player, fourFifths), ContractOutcome::Signed);
  ASSERT_EQ(ui.salaryDemands.size(), 1u);
  EXPECT_EQ(ui.salaryDemands[0].amount, CounterDemand(demand));
  EXPECT_EQ(ui.salaryDemands[0].kind, ContractRefused);
  EXPECT_EQ(player.Salary, CounterDemand(demand));
  EXPECT_EQ(player.MovedThisSeason, 1);
  EXPECT_TRUE(ui.auctions.empty());
}

TEST_F(PlayerDealsTest, ARefusedCounterDemandSendsThePlayerToAuctionFromNothing) {
  TPlayer& player = *PlayerOf(*club, 5);
  const std::int32_t salary = player.Salary;
  ui.salaryAnswer = false;
  // SaleTried is not cleared between the passes. The second one reaches the auction only because
  // this route leaves the player sellable.
  for (const bool sold : {false, true}) {
    SCOPED_TRACE(sold);
    ui.auctionAnswer = sold;
    ui.auctions.clear();
    EXPECT_EQ(ProposeContract(*club, player, 1),
              sold ? ContractOutcome::Sold : ContractOutcome::Unsold);
    ASSERT_EQ(ui.auctions.size(), 1u);
    EXPECT_EQ(ui.auctions[0].basePrice, 0);
    EXPECT_EQ(player.Salary, salary);
    EXPECT_EQ(player.MovedThisSeason, 0);
  }
}

TEST_F(PlayerDealsTest, AnUnsellablePlayerMustBePaidHisCounterDemand) {
  TPlayer& player = *PlayerOf(*club, 5);
  player.SaleTried = 1;
  ui.salaryAnswer = false;
  // The coach's refusal has no effect here: with no auction to fall back on, the contract is
  // signed anyway.
  EXPECT_EQ(ProposeContract(*club, player, 1), ContractOutcome::Signed);
  ASSERT_EQ(ui.salaryDemands.size(), 1u);
  EXPECT_EQ(ui.salaryDemands[0].kind, ForcedContract);
  EXPECT_TRUE(ui.auctions.empty());
}

TEST(CounterDemand, IsAQuarterMoreInWholeFiftyUnits) {
  FreshGame fresh(1);  // euros: the money unit is 4
  // A whole fifty units is 50 * 4 = 200, and halves go to the even multiple. 1040 * 1.25 = 1300 is
  // 6.5 steps and becomes 6, or 1200; 1200 * 1.25 = 1500 is 7.5 steps and becomes 8, or 1600.
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {200, 200}, {1000, 1200}, {1040, 1200}, {1200, 1600}};
  for (const auto& [demand, counter] : cases) EXPECT_EQ(CounterDemand(demand), counter) << demand;
}

}  // namespace
