#include "league/direct_purchase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "league/coach.h"
#include "league/history.h"
#include "league/match_days.h"
#include "league/player.h"
#include "league/team.h"
#include "match_test_support.h"

namespace {

// A computer club of sixteen sells one of its forwards, on the pitch, to a
// buyer of another country with room and just enough money.
class DirectPurchaseTest : public MatchTest {
 protected:
  DirectPurchaseTest() {
    seller = Club("Venda");
    buyer = Club("Compra");
    buyer->Attr.Country = "BRA";
    player = PlayerOf(*seller, 9);
    // A weaker forward, so his club sells him; French, so foreign to BRA.
    player->Skill = 10;
    player->Attr.Country = "FRA";
    seller->AverageSkillCache = seller->AverageSkill();
    price = seller->AskingPrice(*player, buyer);
    buyer->Cash = price + 1;
  }

 public:
  TTeam* seller;
  TTeam* buyer;
  TPlayer* player;
  std::int32_t price = 0;
};

TEST_F(DirectPurchaseTest, TheBuyerNeedsAPriceMoreCashRoomAndAComputerSeller) {
  ASSERT_GT(price, 0);
  struct Case {
    const char* name;
    void (*change)(DirectPurchaseTest&);
    bool mayBuy;
  } cases[] = {
      {"room, cash and a computer seller", [](DirectPurchaseTest&) {}, true},
      {"cash equal to the price", [](DirectPurchaseTest& t) { t.buyer->Cash = t.price; }, false},
      {"a human seller", [](DirectPurchaseTest& t) { MakeHuman(*t.seller); }, false},
      {"a seller coach on holiday",
       [](DirectPurchaseTest& t) {
         MakeHuman(*t.seller);
         t.seller->Coach->OnHoliday = 1;
       },
       false},
      {"a full squad with the arrivals",
       [](DirectPurchaseTest& t) { t.buyer->PendingArrivals = 8; }, false},
      {"already sold", [](DirectPurchaseTest& t) { t.player->BuyerId = t.buyer->Id; }, false},
      {"the foreigners' quota taken",
       [](DirectPurchaseTest& t) {
         t.buyer->ForeignCount = 4;
         t.buyer->PendingForeignArrivals = 1;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DirectPurchaseTest& t = *this;
    const std::int32_t cash = buyer->Cash;
    const std::int16_t pending = buyer->PendingArrivals;
    const std::uint8_t foreigners = buyer->ForeignCount;
    const std::int16_t pendingForeign = buyer->PendingForeignArrivals;
    c.change(t);
    EXPECT_EQ(MayBuyDirectly(*seller, *player, *buyer), c.mayBuy);
    if (!c.mayBuy) {
      const std::int32_t buyerCash = buyer->Cash;
      EXPECT_FALSE(BuyDirectly(*seller, *player, *buyer));
      EXPECT_EQ(buyer->Cash, buyerCash);
    }
    buyer->Cash = cash;
    buyer->PendingArrivals = pending;
    buyer->ForeignCount = foreigners;
    buyer->PendingForeignArrivals = pendingForeign;
    player->BuyerId = 0;
    seller->Coach->Human = 0;
    seller->Coach->OnHoliday = 0;
  }
}

TEST_F(DirectPurchaseTest, ThePriceIsBookedAndThePlayerWaitsOutOfBothLineUps) {
  buyer->Coach->Human = 1;
  buyer->Coach->ObservePlayer(player);
  const std::int32_t sellerCash = seller->Cash;

  ASSERT_TRUE(BuyDirectly(*seller, *player, *buyer));
  EXPECT_EQ(player->BuyerId, buyer->Id);
  EXPECT_EQ(seller->Cash, sellerCash + price);
  EXPECT_EQ(seller->Accounts[AccountIndex(PlayerSales)], price);
  EXPECT_EQ(buyer->Cash, 1);
  EXPECT_EQ(buyer->Accounts[AccountIndex(PlayerPurchases)], -price);
  EXPECT_EQ(buyer->PendingArrivals, 1);
  EXPECT_EQ(buyer->PendingForeignArrivals, 1) << "FRA is foreign to BRA";
  EXPECT_FALSE(buyer->Coach->IsObserved(player));
  ASSERT_EQ(Game().LastTransfers.Count(), 1);
  const auto* transfer = static_cast<const TLastTransfer*>(Game().LastTransfers.Items(0));
  EXPECT_EQ(transfer->DirectPurchase, 1);
  EXPECT_EQ(transfer->HumanBuyer, 1);
  EXPECT_EQ(transfer->PlayerId, player->Id);
  EXPECT_EQ(transfer->BuyerId, buyer->Id);
  EXPECT_EQ(transfer->Price, price);
  EXPECT_EQ(transfer->Skill, 10);

  // Still listed at the seller, but counted no more and sold once only.
  EXPECT_NE(seller->Squad.IndexOf(player), -1);
  EXPECT_EQ(seller->SquadSize, 15);
  EXPECT_EQ(seller->PositionCounts[Forward], 3);
  EXPECT_EQ(seller->AskingPrice(*player, buyer), 0);
  EXPECT_FALSE(MayBuyDirectly(*seller, *player, *buyer));

  // The seller, prepared before the sale, picks eleven again without him,
  // and its strength no longer counts him.
  EXPECT_EQ(player->MatchStatus, NotSelected);
  int onPitch = 0;
  for (int i = 0; i < seller->Squad.Count(); ++i)
    onPitch += seller->Players(i)->MatchStatus == OnPitch;
  EXPECT_EQ(onPitch, 11);
  const auto strength = seller->LineStrength;
  seller->ComputeLineStrength();
  EXPECT_EQ(seller->LineStrength, strength);

  // A seller preparing after the sale leaves him out too.
  for (int i = 0; i < seller->Squad.Count(); ++i) seller->Players(i)->MatchStatus = NotSelected;
  seller->SelectLineUp(1, 10, 10, 10, true);
  EXPECT_EQ(player->MatchStatus, NotSelected);

  // At the end of the match day he joins the buyer; the seller's counters
  // are not lowered again.
  CompleteTransfers();
  EXPECT_EQ(player->Team(), buyer);
  EXPECT_EQ(seller->Squad.IndexOf(player), -1);
  EXPECT_EQ(seller->SquadSize, 15);
  EXPECT_EQ(seller->PositionCounts[Forward], 3);
  EXPECT_EQ(buyer->SquadSize, 17);
  EXPECT_EQ(buyer->PendingArrivals, 0);
  EXPECT_EQ(buyer->PendingForeignArrivals, 0);
  EXPECT_EQ(player->BuyerId, 0);
}

}  // namespace
