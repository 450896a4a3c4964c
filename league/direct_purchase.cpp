#include "league/direct_purchase.h"

#include <cstdint>

#include "foundation/nationality.h"
#include "league/coach.h"
#include "league/history.h"
#include "league/player.h"
#include "league/team.h"

namespace {
// A seller that picked its line-up before the sale picks it again without
// the player; the computer runs every seller.
void TakeOutOfLineUp(TTeam& seller, const TPlayer& player) {
  if (player.MatchStatus == NotSelected) return;
  seller.RedoAutoLineUp();
  seller.ComputeLineStrength();
}
}  // namespace

bool MayBuyDirectly(const TTeam& seller, const TPlayer& player, const TTeam& buyer) {
  const std::int32_t price = seller.AskingPrice(player, &buyer);
  return price > 0 && price < buyer.Cash && buyer.MayBuy(player, seller);
}

bool BuyDirectly(TTeam& seller, TPlayer& player, TTeam& buyer) {
  if (!MayBuyDirectly(seller, player, buyer)) return false;
  const std::int32_t price = seller.AskingPrice(player, &buyer);
  player.BuyerId = buyer.Id;
  // He leaves the seller's counters now and his squad list at the end of
  // the match day, when every sold player moves to his buyer.
  seller.RemovePlayer(&player);
  seller.Squad.Add(&player);
  TakeOutOfLineUp(seller, player);
  seller.Book(PlayerSales, price);
  buyer.Book(PlayerPurchases, -price);
  RecordTransfer(player, buyer, price, true);
  ++buyer.PendingArrivals;
  if (NationalityRelation(player.Attr.Country, buyer.Attr.Country) == Foreign)
    ++buyer.PendingForeignArrivals;
  if (buyer.Coach != nullptr) buyer.Coach->UnobservePlayer(&player);
  return true;
}
