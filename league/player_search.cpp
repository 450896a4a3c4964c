/*
 * Finds players by the filters of TPlayerSearch. Find walks the game's players and keeps those
 * that pass Matches, which rejects at the first filter that fails. PriceRanges scales the price
 * bounds to a currency unit for the caller to store in Prices.
 */
#include "league/player_search.h"

#include <algorithm>
#include <limits>

#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/player.h"
#include "league/team.h"
#include "platform/text.h"

namespace {
// Compares pointers, so it asks for this very player object in the squad.
bool Lists(const TTeam& club, const TPlayer& player) {
  const std::vector<Handle>& squad = club.Squad.Handles();
  return std::find(squad.begin(), squad.end(), &player) != squad.end();
}
}  // namespace

const std::array<SearchRange, 6> SkillRanges = {{
    {1, 10},
    {5, 15},
    {10, 20},
    {20, 30},
    {30, 40},
    {40, 50},
}};

std::array<SearchRange, kPriceRanges> PriceRanges(std::int32_t unit) {
  // A damaged currency record may hold any unit; amounts stay within 32 bits.
  const auto amount = [unit](std::int64_t units) {
    // The product is formed in 64 bits before the clamp: 5000000 units of 1000 would be 5000000000
    // and become 2147483647.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(units * unit, 0, std::numeric_limits<std::int32_t>::max()));
  };
  constexpr std::int64_t kBounds[] = {50000, 200000, 500000, 1000000, 2500000, 5000000};
  std::array<SearchRange, kPriceRanges> ranges{};
  // Starts at 1 to keep an asking price of 0 out of the lowest range.
  ranges[0] = {1, amount(kBounds[0])};
  for (int i = 1; i < kPriceRanges - 1; ++i)
    ranges[i] = {amount(kBounds[i - 1]), amount(kBounds[i])};
  ranges[kPriceRanges - 1] = {amount(kBounds[5]), std::numeric_limits<std::int32_t>::max()};
  return ranges;
}

bool TPlayerSearch::Matches(const TPlayer& player) const {
  if (Position != kNone && player.Attr.Position != Position) return false;
  if (!Country.empty() && player.Attr.Country.str() != Country) return false;
  if (!Name.empty() &&
      UpperCase1252(player.Attr.DisplayName()).find(UpperCase1252(Name)) == std::string::npos)
    return false;
  // An index outside the table makes at() throw instead of reading past its end.
  if (SkillItem != kNone &&
      !SkillRanges.at(static_cast<std::size_t>(SkillItem)).Holds(player.Skill))
    return false;
  if (PriceItem != kNone) {
    const TTeam* club = player.Team();
    // A player without a club counts as price 0, so kAnyPrice rejects him.
    const std::int32_t price = club != nullptr ? club->AskingPrice(player, Viewer) : 0;
    if (PriceItem == kAnyPrice ? price == 0
                               : !Prices.at(static_cast<std::size_t>(PriceItem - 1)).Holds(price))
      return false;
  }
  // Without a viewer, NotMyTeam has no effect.
  return !(NotMyTeam && Viewer != nullptr && Lists(*Viewer, player));
}

std::vector<TPlayer*> TPlayerSearch::Find() const {
  std::vector<TPlayer*> found;
  const std::vector<Handle>& players = Game().AllPlayers.Handles();
  // Walks backwards and skips empty entries; the result holds borrowed pointers.
  for (auto item = players.rbegin(); item != players.rend(); ++item) {
    auto* player = static_cast<TPlayer*>(*item);
    if (player != nullptr && Matches(*player)) found.push_back(player);
  }
  return found;
}
