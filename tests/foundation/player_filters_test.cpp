/*
 * Checks the two player filters, one by position number and one by the club's country, on players
 * with only the tested field set.
 */
#include "foundation/player_filters.h"

#include <gtest/gtest.h>

#include "country_test_support.h"
#include "foundation/team_file_records.h"

namespace {

TEST(PlayerFilters, SelectByPositionOutfieldOrEveryone) {
  struct Case {
    int position;
    int what;
    bool selected;
  };
  // A what of 0 to 3 matches that position, 21 takes 1 to 3 and 5 takes everyone; 4 and -1 select
  // none of the players tried, even one at position 4.
  for (const Case& c : {Case{0, 0, true}, Case{2, 2, true}, Case{2, 3, false}, Case{0, 21, false},
                        Case{1, 21, true}, Case{3, 21, true}, Case{7, 21, false}, Case{7, 5, true},
                        Case{0, 4, false}, Case{4, 4, false}, Case{0, -1, false}}) {
    TPlayerAttr player;
    player.Position = static_cast<std::uint8_t>(c.position);
    EXPECT_EQ(IsPlayerInPosition(player, c.what), c.selected) << c.position << " " << c.what;
  }
}

TEST(PlayerFilters, AForeignPlayerIsOfNeitherTheClubsCountryNorItsGroup) {
  CountryWorld world;
  TPlayerAttr player;
  player.Country = "BRA";
  EXPECT_FALSE(IsForeignPlayer(player, "BRA"));
  EXPECT_FALSE(IsForeignPlayer(player, "POR"));  // both Portuguese-speaking
  EXPECT_TRUE(IsForeignPlayer(player, "ESP"));
}

}  // namespace
