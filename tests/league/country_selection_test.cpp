/*
 * Writes real team files into an `EQUIPAS` folder, has a `TCountrySelection` count them by
 * country, and checks the totals after countries are chosen and after the choice is trimmed to 128
 * teams. Counting comes first in each test: it returns the `TCountry` rows that the later calls
 * take, and those same objects carry `TeamCount` and `Selected`.
 */
#include "league/country_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/team_file.h"
#include "league/league_test_support.h"
#include "platform/files.h"
#include "platform/random.h"

namespace {

class CountrySelectionTest : public LeagueTest {
 protected:
  CountrySelectionTest() { MakeFolder(countries.folder / "EQUIPAS"); }

  // Team files a new game can field.
  void WriteTeams(const std::string& country, int count) {
    for (int i = 0; i < count; ++i) {
      const std::string name = country + std::to_string(i);
      // Numbers start at 100, so the file names keep three digits for the 120 files written here:
      // i = 119 gives 219.
      AtomicWriteFile(countries.folder / ("EQUIPAS/" + country + std::to_string(100 + i) + ".tvt"),
                      TeamFileBytes(name, country, FourteenPlayers(name)));
    }
  }

  TCountrySelection selection;
};

TEST_F(CountrySelectionTest, CountsFilesByCountryAndTogglesTheChoice) {
  WriteTeams("ESP", 3);
  WriteTeams("POR", 2);
  const std::vector<TCountry*> listed = selection.CountTeamFiles();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]->Code.str(), "ESP");
  EXPECT_EQ(listed[0]->TeamCount, 3);
  EXPECT_EQ(selection.AvailableTeams, 5);
  EXPECT_EQ(selection.AvailableCountries, 2);

  selection.Toggle(*listed[1]);
  EXPECT_TRUE(listed[1]->Selected);
  EXPECT_EQ(selection.SelectedTeams, 2);
  selection.Toggle(*listed[1]);
  EXPECT_EQ(selection.SelectedTeams, 0);
  EXPECT_EQ(selection.SelectedCountries, 0);

  // A second count starts again from zero.
  EXPECT_EQ(selection.CountTeamFiles()[0]->TeamCount, 3);
}

TEST_F(CountrySelectionTest, TrimsToTheMaximumKeepingEveryCountrysLastTeam) {
  WriteTeams("ESP", 120);
  WriteTeams("POR", 3);
  WriteTeams("FRA", 10);
  const std::vector<TCountry*> rows = selection.CountTeamFiles();
  selection.SelectAll();
  EXPECT_EQ(selection.SelectedTeams, 133);
  EXPECT_FALSE(selection.Playable());
  // A fixed seed makes the trim repeatable. 120 + 3 + 10 = 133, so five teams must go, and no
  // country may drop below one.
  GameRandom().Seed(3);
  selection.TrimToMaximum(rows);
  EXPECT_EQ(selection.SelectedTeams, 128);
  EXPECT_TRUE(selection.Playable());
  int total = 0;
  for (const char* code : {"ESP", "POR", "FRA"}) {
    const TCountry* country = FindCountry(FindBy::Code, code);
    EXPECT_GE(country->TeamCount, 1) << code;
    total += country->TeamCount;
  }
  EXPECT_EQ(total, 128);
}

}  // namespace
