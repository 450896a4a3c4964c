/*
 * Checks which players a search lets through and how its price ranges are scaled. The filter test
 * fills a small game with five players and compares the whole list from Find, so order counts as
 * well as content. The price test asks Matches about single players instead, with ranges built
 * around an asking price worked out on the spot.
 */
#include "league/player_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "fresh_game.h"
#include "league/player.h"
#include "league/team.h"
#include "league_test_support.h"
#include "match_test_support.h"
#include "platform/cp1252.h"

namespace {

// Five players of two clubs, in the order of AllPlayers; the search lists
// them from the last to the first.
class PlayerSearchTest : public LeagueTest {
 protected:
  PlayerSearchTest() {
    mine = FreshGame::NewClub("Meu");
    other = FreshGame::NewClub("Outro");
    // The skills lie on and just outside the bounds of the 10 to 20 filter: 20 and 10 must pass,
    // 21 and 9 must not.
    Add(*mine, "João Pinto"_cp, Defender, 20, "POR");
    Add(*other, "Rui Costa", Midfielder, 10, "POR")->Attr.Star = 1;
    Add(*other, "São Tomé"_cp, Forward, 21, "BRA");
    Add(*other, "Luis Silva", Goalkeeper, 9, "FRA");
    Add(*other, "Paulo Sousa", Midfielder, 35, "POR");
    // The viewer is the club that the "not my club" filter leaves out.
    search.Viewer = mine;
  }

  // Hands back the new player so that the caller can set further fields, such as the star.
  static TPlayer* Add(TTeam& club, const char* name, std::uint8_t position, std::int16_t skill,
                      const char* country) {
    TPlayer* player = FreshGame::NewPlayer(club, position, skill);
    player->Attr.SetName(name);
    player->Attr.Country = country;
    return player;
  }

  std::vector<std::string> Found() const {
    std::vector<std::string> names;
    // PlainName leaves out the star mark, so the starred player is expected as "Rui Costa"
    // although a search for "*" finds him.
    for (const TPlayer* player : search.Find()) names.push_back(player->Attr.PlainName());
    return names;
  }

  FreshGame fresh{1};
  TTeam* mine;
  TTeam* other;
  TPlayerSearch search;
};

TEST_F(PlayerSearchTest, EveryFilterSetMustHold) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* name;
    std::function<void(TPlayerSearch&)> set;
    Names found;
  } cases[] = {
      {"no filter",
       [](TPlayerSearch&) {},
       {"Paulo Sousa", "Luis Silva", "São Tomé"_cp, "Rui Costa", "João Pinto"_cp}},
      {"goalkeepers", [](TPlayerSearch& s) { s.Position = Goalkeeper; }, {"Luis Silva"}},
      {"Brazilians", [](TPlayerSearch& s) { s.Country = "BRA"; }, {"São Tomé"_cp}},
      {"an accented part of the name in upper case",
       [](TPlayerSearch& s) { s.Name = "ÃO"_cp; },
       {"São Tomé"_cp, "João Pinto"_cp}},
      {"the star mark", [](TPlayerSearch& s) { s.Name = "*"; }, {"Rui Costa"}},
      {"skill 10 to 20, bounds included",
       [](TPlayerSearch& s) { s.SkillItem = 2; },
       {"Rui Costa", "João Pinto"_cp}},
      {"not my club",
       [](TPlayerSearch& s) { s.NotMyTeam = true; },
       {"Paulo Sousa", "Luis Silva", "São Tomé"_cp, "Rui Costa"}},
      {"Portuguese midfielders of skill 40 to 50",
       [](TPlayerSearch& s) {
         // Two Portuguese midfielders pass the first two filters, with skills 10 and 35; the range
         // of 40 to 50 then drops both. Filters joined by "or" would list them.
         s.Position = Midfielder;
         s.Country = "POR";
         s.SkillItem = 5;
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new search drops the filters of the case before, and the viewer with them, so he is set
    // again.
    search = TPlayerSearch{};
    search.Viewer = mine;
    c.set(search);
    EXPECT_EQ(Found(), c.found);
  }
}

// A club of sixteen whose weaker forward is for sale.
class PlayerSearchPriceTest : public MatchTest {};

TEST_F(PlayerSearchPriceTest, PriceItemsCompareTheAskingPriceToTheViewerWithSharedBounds) {
  TTeam* seller = Club("Venda");
  TTeam* viewer = Club("Compra");
  TPlayer* forSale = PlayerOf(*seller, 9);
  forSale->Skill = 10;
  // The skill was written directly, so the cached average is brought up to date before a price is
  // asked.
  seller->AverageSkillCache = seller->AverageSkill();
  const std::int32_t price = seller->AskingPrice(*forSale, viewer);
  // An asking price of 0 means that the club does not sell, which would empty the range cases of
  // meaning.
  ASSERT_GT(price, 0);
  TPlayerSearch search;
  search.Viewer = viewer;
  // The ranges touch the price from three sides. For a price of 5000 they are 1 to 5000, 5000 to
  // 10000 and 5001 to 15000: the first two hold it at a bound, the third misses it by one. Item n
  // reads the range at index n - 1.
  search.Prices = {{{1, price}, {price, 2 * price}, {price + 1, 3 * price}}};
  struct Case {
    int item;
    bool matches;
  } cases[] = {
      {TPlayerSearch::kNone, true},
      {TPlayerSearch::kAnyPrice, true},
      {1, true},
      {2, true},
      {3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    search.PriceItem = c.item;
    EXPECT_EQ(search.Matches(*forSale), c.matches);
  }
  // A player his club does not sell passes only with no price item.
  const TPlayer* notForSale = PlayerOf(*seller, 1);
  ASSERT_EQ(seller->AskingPrice(*notForSale, viewer), 0);
  search.PriceItem = TPlayerSearch::kNone;
  EXPECT_TRUE(search.Matches(*notForSale));
  search.PriceItem = TPlayerSearch::kAnyPrice;
  EXPECT_FALSE(search.Matches(*notForSale));
}

TEST(PriceRanges, ScaleWithTheSearchUnitAndStayWithin32Bits) {
  const auto euros = PriceRanges(4);
  // The lowest bound stays 1 and is not multiplied by the unit, which keeps out the price 0 of a
  // player not for sale.
  EXPECT_EQ(euros[0].Low, 1);
  EXPECT_EQ(euros[0].High, 200000);
  // Neighbouring ranges share their bound, so a price of exactly 200000 belongs to both.
  EXPECT_EQ(euros[1].Low, 200000);
  EXPECT_EQ(euros[1].High, 800000);
  EXPECT_EQ(euros[5].High, 20000000);
  EXPECT_EQ(euros[6].Low, 20000000);
  EXPECT_TRUE(euros[6].Holds(std::numeric_limits<std::int32_t>::max()));
  const auto damaged = PriceRanges(100000);
  // The last range starts at 5000000 units: times 4 that is 20000000, but times 100000 it is far
  // beyond 2147483647, so the bound stops at the largest 32-bit value instead of wrapping.
  EXPECT_EQ(damaged[6].Low, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
