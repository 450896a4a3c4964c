#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TPlayer;
class TTeam;

// An inclusive range of skills or of asking prices.
struct SearchRange {
  std::int32_t Low;
  std::int32_t High;

  bool Holds(std::int32_t value) const { return value >= Low && value <= High; }
};

// The skill items of the search; neighbouring ranges overlap.
extern const std::array<SearchRange, 6> SkillRanges;
// The price items 1 to 7 (item 0 is any non-zero asking price) in amounts of
// the search unit `unit`: up to 50000 units, then ranges that share their
// bounds, the last from 5000000 units up.
inline constexpr int kPriceRanges = 7;
std::array<SearchRange, kPriceRanges> PriceRanges(std::int32_t unit);

// The filters of the player search for the viewer club; a filter left unset
// lets every player through.
struct TPlayerSearch {
  static constexpr int kNone = -1;
  static constexpr int kAnyPrice = 0;

  const TTeam* Viewer = nullptr;
  int Position = kNone;   // 0 goalkeeper to 3 forward
  std::string Country;    // a country code; empty for any
  std::string Name;       // a part of the display name, whatever its case
  int SkillItem = kNone;  // an index of SkillRanges
  int PriceItem = kNone;  // kAnyPrice, or 1 to 7 for Prices[item - 1]
  std::array<SearchRange, kPriceRanges> Prices{};
  bool NotMyTeam = false;  // leaves out the viewer's own players

  bool Matches(const TPlayer& player) const;
  // Every player of the game who matches, from the last of AllPlayers to
  // the first.
  std::vector<TPlayer*> Find() const;
};
