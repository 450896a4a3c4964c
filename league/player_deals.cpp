/*
 * Handles a coach's sale of a player and his contract offers. Both can end in OfferForSale:
 * SellPlayer goes there with the coach's price, ProposeContract with a price of 0 once the wage
 * talks fail.
 */
#include "league/player_deals.h"

#include "league/player.h"
#include "league/team.h"
#include "league/transfers.h"

namespace {
constexpr std::size_t kMaxPriceDigits = 6;
constexpr std::int32_t kThousand = 1000;
// An offer must be worth more than this share of the demand.
constexpr long double kAcceptedShare = 0.8L;
constexpr long double kCounterDemandRatio = 1.25L;
}  // namespace

std::optional<std::int32_t> ParseSalePrice(std::string_view text) {
  // Six digits keep the value at 999 999 or less, so neither the loop nor the later step to whole
  // money units overflows 32 bits.
  if (text.size() > kMaxPriceDigits) return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

SaleOutcome SellPlayer(TTeam& club, TPlayer& player, std::int32_t thousands) {
  if (club.SaleBlock(player) != SaleAllowed) return SaleOutcome::Blocked;
  const bool sold = club.OfferForSale(player, thousands * kThousand);
  player.SaleTried = 1;
  return sold ? SaleOutcome::Sold : SaleOutcome::Unsold;
}

std::int32_t CounterDemand(std::int32_t demand) {
  return RoundSalary(demand * kCounterDemandRatio);
}

ContractOutcome ProposeContract(TTeam& club, TPlayer& player, std::int32_t offer) {
  const std::int32_t demand = WageDemand(club.PriceIndex, player);
  // With a demand of 1000, an offer of 900 is signed, while 700 brings a counter-demand of 1250.
  if (offer > kAcceptedShare * demand) {
    player.MovedThisSeason = 1;
    player.Salary = offer;
    return ContractOutcome::Signed;
  }
  if (SettleSalaryDemand(club, player, CounterDemand(demand), ContractRefused))
    return ContractOutcome::Signed;
  return club.OfferForSale(player, 0) ? ContractOutcome::Sold : ContractOutcome::Unsold;
}
