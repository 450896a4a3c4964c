/*
 * Auctions one player of a seller club tick by tick and checks who wins, at what price and what
 * the sale changes on both sides. The fixture prepares seller and player; a test adds bidding
 * clubs, builds the auction and may then move clubs to chosen places in AllTeams, because the
 * order of the walk decides ties. RunToClose then drives the ticks and hands control to the test's
 * callback whenever a coach is being asked.
 */
#include "league/player_auction.h"

#include <gtest/gtest.h>

#include <functional>

#include "league/coach.h"
#include "league/history.h"
#include "league/transfers.h"
#include "match_test_support.h"

namespace {

class PlayerAuctionTest : public MatchTest {
 protected:
  // The seller's price index of 4 differs from the 1 that Buyer gives, so a salary worked out from
  // the wrong club's prices shows up in the sale test.
  PlayerAuctionTest() {
    seller = Club("Vendedor");
    seller->Cash = 1000000;
    seller->PriceIndex = 4.0L;
    player = seller->Players(12);
    player->Skill = 30;
  }

  TTeam* Buyer(const std::string& name, std::int32_t cash) {
    TTeam* club = Club(name);
    club->Cash = cash;
    club->PriceIndex = 1.0L;
    return club;
  }

  // Moves the club to `index` of the walk, which reads AllTeams as it goes.
  static void PlaceAt(TTeam* club, int index) {
    // Removing first keeps the club in the list once, and `index` therefore counts places in the
    // list without it.
    Game().AllTeams.Remove(club);
    Game().AllTeams.Insert(index, club);
  }

  // Ticks until the window may close; `answer` is called at every tick on
  // which a coach is asked. Answers the number of ticks.
  static int RunToClose(TPlayerAuction& auction,
                        const std::function<void(TTeam&)>& answer = nullptr) {
    int ticks = 0;
    // The cap of 10000 ticks ends the loop for an auction that never lets its window close; the
    // checks after the call then fail instead of the test hanging.
    while (!auction.MayClose() && ticks < 10000) {
      auction.Tick();
      ++ticks;
      // A test that passes no callback also asserts that nobody is asked: the first question is
      // recorded as a failure and ends the run.
      if (auction.AskedClub() != nullptr) {
        if (!answer) {
          ADD_FAILURE() << "nobody answers the coach";
          break;
        }
        answer(*auction.AskedClub());
      }
    }
    return ticks;
  }

  TTeam* seller;
  TPlayer* player;
};

// Both clubs hold less cash than the base price of 100000, so the walk passes them without an
// offer.
TEST_F(PlayerAuctionTest, WithoutAnOfferNothingMovesAndTheWindowClosesLater) {
  Buyer("Pobre", 9999);
  Buyer("Pobre2", 50000);
  TPlayerAuction auction(*seller, *player, 100000);
  int ticks = 0;
  while (!auction.Ended()) {
    auction.Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 3) << "two preparing ticks, then the whole walk";
  EXPECT_FALSE(auction.Sold());
  // The loop starts at 1 and so makes one tick fewer than kClosingTicks; the window must still be
  // held then, and exactly one more tick releases it.
  for (int i = 1; i < TPlayerAuction::kClosingTicks; ++i) auction.Tick();
  EXPECT_FALSE(auction.MayClose());
  auction.Tick();
  EXPECT_TRUE(auction.MayClose());
  EXPECT_EQ(player->Team(), seller);
  EXPECT_EQ(seller->Cash, 1000000);
  EXPECT_EQ(Game().LastTransfers.Count(), 0);
}

TEST_F(PlayerAuctionTest, SaleMovesThePlayerBooksBothSidesAndRecordsIt) {
  TTeam* buyer = Buyer("Rico", 20000000);
  // The buyer must be able to go above the base price of 1000, or the test would have no sale to
  // look at.
  ASSERT_GT(buyer->MaxBid(*player, WageDemand(seller->PriceIndex, *player)), 1000);
  buyer->Coach->ObservePlayer(player);
  const std::int32_t salary = WageDemand(seller->PriceIndex, *player);
  // With equal demands the later salary check could not tell the seller's prices from the buyer's.
  ASSERT_NE(salary, WageDemand(buyer->PriceIndex, *player));
  TPlayerAuction auction(*seller, *player, 1000);
  // The first club of the walk is considered too.
  PlaceAt(buyer, 0);
  RunToClose(auction);
  ASSERT_TRUE(auction.Sold());
  ASSERT_EQ(auction.BestBidder(), buyer);
  const std::int32_t price = auction.BestOffer();
  EXPECT_EQ(price % 1000, 0);
  EXPECT_EQ(player->Team(), buyer);
  EXPECT_EQ(seller->Squad.IndexOf(player), -1);
  EXPECT_EQ(player->Salary, salary) << "the seller's prices set the salary";
  EXPECT_EQ(player->MovedThisSeason, 1);
  EXPECT_EQ(seller->Cash, 1000000 + price);
  EXPECT_EQ(buyer->Cash, 20000000 - price);
  EXPECT_FALSE(buyer->Coach->IsObserved(player));
  ASSERT_EQ(Game().LastTransfers.Count(), 1);
  const auto* transfer = static_cast<const TLastTransfer*>(Game().LastTransfers.Items(0));
  EXPECT_EQ(transfer->PlayerId, player->Id);
  EXPECT_EQ(transfer->BuyerId, buyer->Id);
  EXPECT_EQ(transfer->Price, price);
  EXPECT_EQ(transfer->Skill, 30);
  EXPECT_EQ(transfer->HumanBuyer, 0);
  EXPECT_EQ(transfer->DirectPurchase, 0);
}

// Equal cash and price index give equal top bids. The club created later is put first in the walk,
// so its win shows that walk order decides and that a later equal offer does not take the lead.
TEST_F(PlayerAuctionTest, EqualOffersLeaveTheLeadToTheFirstBidder) {
  TTeam* first = Buyer("Igual1", 20000000);
  TTeam* second = Buyer("Igual2", 20000000);
  TPlayerAuction auction(*seller, *player, 1000);
  ASSERT_EQ(first->MaxBid(*player, auction.Salary()), second->MaxBid(*player, auction.Salary()));
  PlaceAt(second, 0);
  RunToClose(auction);
  EXPECT_EQ(auction.BestBidder(), second);
}

// A club's offer weighs the player's country against its own, whichever
// country the walk met first.
TEST_F(PlayerAuctionTest, EveryBidderWeighsThePlayersCountryAgainstItsOwn) {
  player->Attr.Country = "POR";
  TTeam* compatriot = Buyer("Compatriota", 2000000);
  TTeam* foreigner = Buyer("Estrangeiro", 20000000);
  foreigner->Attr.Country = "ITA";
  TPlayerAuction auction(*seller, *player, 1000);
  // Offers are whole thousands, rounded down: a top bid of 1234567 would be offered as 1234000.
  const std::int32_t expected = foreigner->MaxBid(*player, auction.Salary()) / 1000 * 1000;
  ASSERT_GT(expected, compatriot->MaxBid(*player, auction.Salary()));
  // The compatriot is met first, so a country weighting carried over from him to the next bidder
  // would change the foreigner's offer.
  PlaceAt(compatriot, 0);
  PlaceAt(foreigner, 1);
  RunToClose(auction);
  EXPECT_EQ(auction.BestBidder(), foreigner);
  EXPECT_EQ(auction.BestOffer(), expected);
}

TEST_F(PlayerAuctionTest, HumanCoachLastInTheWalkIsAskedAndHoldsTheAuction) {
  TTeam* computer = Buyer("Rico", 20000000);
  TTeam* human = Buyer("Humano", 30000000);
  MakeHuman(*human);
  TPlayerAuction auction(*seller, *player, 1000);
  // Count is read while the club is still listed, so the index equals the length after its removal
  // and the insert appends. With 5 clubs it is 4, the end of the remaining 4.
  PlaceAt(human, Game().AllTeams.Count() - 1);
  const std::int32_t computerBid = computer->MaxBid(*player, auction.Salary()) / 1000 * 1000;
  int asked = 0;
  RunToClose(auction, [&](TTeam& club) {
    EXPECT_EQ(&club, human);
    if (++asked == 1) {
      // Answers are in thousands: 30001 means 30001000, just over his cash of 30000000. The
      // refusal leaves the question open.
      EXPECT_FALSE(auction.AnswerOffer(30001)) << "above his cash";
      return;  // still asked on the next tick
    }
    EXPECT_FALSE(auction.Ended());
    // One thousand above the computer's bid is the smallest step that beats it, as an equal offer
    // would not.
    EXPECT_TRUE(auction.AnswerOffer(computerBid / 1000 + 1));
  });
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(auction.BestBidder(), human);
  EXPECT_EQ(auction.BestOffer(), computerBid + 1000);
  const auto* transfer = static_cast<const TLastTransfer*>(Game().LastTransfers.Items(0));
  EXPECT_EQ(transfer->HumanBuyer, 1);
}

TEST_F(PlayerAuctionTest, FromNothingAnOfferOfNothingWins) {
  TTeam* human = Buyer("Humano", 0);
  MakeHuman(*human);
  TPlayerAuction auction(*seller, *player, 0);
  PlaceAt(human, 0);
  // With no bidder yet, an offer equal to the base price is enough, even at zero and from a club
  // without cash.
  RunToClose(auction, [&](TTeam&) { EXPECT_TRUE(auction.AnswerOffer(0)); });
  EXPECT_EQ(auction.BestBidder(), human);
  EXPECT_EQ(player->Team(), human);
  EXPECT_EQ(auction.BestOffer(), 0);
}

TEST_F(PlayerAuctionTest, CoachWhoBuysNothingAtAuctionIsNotAsked) {
  TTeam* human = Buyer("Humano", 30000000);
  MakeHuman(*human);
  human->Coach->Options[AuctionPurchases] = 2;
  TTeam* holiday = Buyer("Ferias", 30000000);
  MakeHuman(*holiday);
  holiday->Coach->OnHoliday = 1;
  TPlayerAuction auction(*seller, *player, 1000);
  RunToClose(auction);  // fails when anyone is asked
  EXPECT_EQ(auction.BestBidder(), holiday) << "the computer bids for a coach on holiday";
}

}  // namespace
