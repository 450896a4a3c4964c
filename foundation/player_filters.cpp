/*
 * Tests one player by position or by nationality, leaving the country groups to
 * NationalityRelation.
 */
#include "foundation/player_filters.h"

#include "foundation/nationality.h"
#include "foundation/team_file_records.h"

namespace {
// What NationalityRelation answers for different countries that share no group.
constexpr int kForeign = 2;
}  // namespace

bool IsPlayerInPosition(const TPlayerAttr& player, int what) {
  if (what >= 0 && what <= 3) return player.Position == what;
  if (what == kOutfieldPositions) return player.Position >= 1 && player.Position <= 3;
  return what == kAnyPosition;
}

bool IsForeignPlayer(const TPlayerAttr& player, std::string_view clubCountry) {
  return NationalityRelation(player.Country, clubCountry) == kForeign;
}
