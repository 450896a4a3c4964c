/*
 * Runs an auction as a small state machine driven by Tick. The walk passes over the clubs,
 * AcceptOffer keeps the best bid, and humanPending_ halts the walk until AnswerOffer takes a bid.
 * When the clubs are done, EndAuction moves the player and the money. teamIndex_ points into the
 * shuffled AllTeams, so that list must keep its order and size meanwhile.
 */
#include "league/player_auction.h"

#include <algorithm>
#include <limits>

#include "foundation/nationality.h"
#include "league/coach.h"
#include "league/game_state.h"
#include "league/history.h"
#include "league/player.h"
#include "league/team.h"
#include "league/transfers.h"
#include "platform/text.h"

namespace {
constexpr std::int32_t kPreparingTicks = 2;

// The values of a coach's AuctionPurchases option, as AsksCoach reads them.
enum AuctionPurchaseOption : std::uint8_t {
  OffersForAll = 0,
  NotForTheWeaker = 1,
  NoPurchases = 2
};
}  // namespace

TPlayerAuction::TPlayerAuction(TTeam& seller, TPlayer& player, std::int32_t basePrice)
    : seller_(seller),
      player_(player),
      basePrice_(basePrice),
      salary_(WageDemand(seller.PriceIndex, player)) {
  ShuffleList(Game().AllTeams);
}

void TPlayerAuction::Tick() {
  // Counted before the early return, because MayClose needs the ticks to run on after the end.
  ++ticks_;
  if (humanPending_ || Ended() || ticks_ <= kPreparingTicks) return;
  const TListOfTeams& clubs = Game().AllTeams;
  while (teamIndex_ < clubs.Count()) {
    TTeam& club = *clubs.Teams(teamIndex_++);
    ConsiderTeam(club);
    // Stops after a human coach's club even if he was not asked; the next tick resumes behind it.
    if (club.Coach != nullptr && club.Coach->Human != 0) break;
  }
  // If the last club is still being asked, a later tick ends the auction after the answer.
  if (teamIndex_ >= clubs.Count() && !humanPending_) EndAuction();
}

bool TPlayerAuction::AnswerOffer(std::int64_t thousands) {
  if (!humanPending_) return false;
  // Beyond this any offer is above every cash, or below every base price.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max() / 1000;
  const auto offer = static_cast<std::int32_t>(std::clamp(thousands, -kLimit, kLimit) * 1000);
  if (offer > currentTeam_->Cash) return false;
  AcceptOffer(offer);
  humanPending_ = false;
  return true;
}

void TPlayerAuction::ConsiderTeam(TTeam& club) {
  currentTeam_ = &club;
  if (club.Id == seller_.Id || !club.MayBuy(player_, seller_) || club.Cash < basePrice_) return;
  if (!TTeam::IsActiveHumanTeam(&club)) {
    AcceptOffer(club.MaxBid(player_, salary_, RelationTo(club)));
    return;
  }
  humanPending_ = AsksCoach(club);
}

int TPlayerAuction::RelationTo(const TTeam& club) {
  const std::string& country = club.Attr.Country;
  // The cache is searched by country, so clubs of one country share a single lookup.
  for (const auto& [known, relation] : relations_)
    if (SameText(known, country)) return relation;
  const int relation = NationalityRelation(player_.Attr.Country, country);
  relations_.emplace_back(country, relation);
  return relation;
}

bool TPlayerAuction::AsksCoach(const TTeam& club) const {
  switch (club.Coach->Options[AuctionPurchases]) {
    case OffersForAll:
      return true;
    case NotForTheWeaker:
      return club.ValueToBuyer(player_) > 1.0L;
    default:
      return false;
  }
}

void TPlayerAuction::AcceptOffer(std::int32_t offer) {
  // Cuts to whole thousands: 12 999 becomes 12 000.
  offer = offer / 1000 * 1000;
  // An equal positive offer leaves the lead to the earlier bidder.
  if (offer >= basePrice_ && (offer > bestOffer_ || bestOffer_ == 0)) {
    // With a base price of 0, an offer of 0 can lead, and a later 0 replaces it.
    bestOffer_ = offer;
    bestBidder_ = currentTeam_;
  }
}

void TPlayerAuction::EndAuction() {
  endedAtTick_ = ticks_;
  if (bestBidder_ != nullptr) SellToBestBidder();
}

void TPlayerAuction::SellToBestBidder() {
  TTeam& buyer = *bestBidder_;
  player_.SetContract(salary_);
  // Leaves the old squad before joining the new one, so that two squads do not list him at once.
  seller_.RemovePlayer(&player_);
  buyer.AddPlayer(&player_);
  seller_.Book(PlayerSales, bestOffer_);
  buyer.Book(PlayerPurchases, -bestOffer_);
  if (buyer.Coach != nullptr) buyer.Coach->UnobservePlayer(&player_);
  RecordTransfer(player_, buyer, bestOffer_, false);
}
