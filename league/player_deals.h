#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class TPlayer;
class TTeam;

// The sale and the contract renewal a human coach starts on the preparation
// screen.

// The sale price as typed, in thousands: 1 to 6 digits, 0 to 999 999; an
// empty text is 0. Nothing for any other text (a sign, a blank, a letter or a
// seventh digit).
std::optional<std::int32_t> ParseSalePrice(std::string_view text);

// What became of a player offered for sale.
enum class SaleOutcome { Blocked, Unsold, Sold };

// Auctions the club's player from `thousands` × 1000 on, unless SaleBlock
// refuses him (Blocked: nothing happens). Sold or not, he cannot be offered
// again before the next match.
SaleOutcome SellPlayer(TTeam& club, TPlayer& player, std::int32_t thousands);

// What became of a contract offer.
enum class ContractOutcome {
  Signed,  // the player earns the offer, or his counter-demand paid by the coach
  Unsold,  // the coach refused the counter-demand; the auction found no buyer
  Sold,    // ... and he was sold
};

// The counter-demand of a player offered too little: his demand × 1.25 in
// whole 50 money units.
std::int32_t CounterDemand(std::int32_t demand);

// The coach offers his player `offer` as his new salary. More than 0.8 of the
// player's demand is accepted; otherwise the player asks his counter-demand
// through SettleSalaryDemand, and when the coach refuses it he is put up for
// auction at once from nothing. A signed player counts as moved this season.
ContractOutcome ProposeContract(TTeam& club, TPlayer& player, std::int32_t offer);
