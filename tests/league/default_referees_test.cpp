// The referee list of the default data folder, read as a new game reads it.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/country_test_support.h"
#include "league/fresh_game.h"
#include "league/referee.h"
#include "platform/error_message.h"
#include "platform/files.h"

namespace {

TEST(DefaultReferees, AreFictionalPeopleOfManyCountriesEnoughForEveryClub) {
  FreshGame game;
  RecordedMessages messages;
  SetErrorSink(&messages);
  TListOfReferees referees;
  const bool read = referees.LoadFromRefereeFile(JoinPath(TORVALO_DATA_DIR, "referee.txe"));
  SetErrorSink(nullptr);
  ASSERT_TRUE(read);
  EXPECT_TRUE(messages.shown.empty());

  std::map<std::string, int> perCountry;
  for (int i = 0; i < referees.Count(); ++i) {
    const TRefereeAttr& referee = referees.Referees(i)->Attr;
    EXPECT_EQ(referee.Country.size(), 3u) << referee.Name.str();
    EXPECT_FALSE(referee.Name.empty()) << referee.Country.str();
    ++perCountry[referee.Country];
  }
  // A game of 128 clubs needs 65.
  EXPECT_GE(referees.Count(), 120);
  EXPECT_GE(perCountry.size(), 12u);
  EXPECT_GE(perCountry["POR"], 40);
}

}  // namespace
