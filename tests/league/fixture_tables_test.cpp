/*
 * Checks the league's two constant fixture tables against each other and against the rules of a
 * double round robin. An opponent entry is positive at home and negative away, and its size is the
 * opponent's index, with club 0 written as 8 because a zero could carry no sign.
 */
#include "league/fixture_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {

TEST(FixtureTables, MakeADoubleRoundRobin) {
  std::set<std::pair<int, int>> meetings;  // (home, away)
  for (int round = 0; round < kLeagueRounds; ++round) {
    for (int club = 0; club < kClubsPerDivision; ++club) {
      const std::int8_t v = OpponentTable[club][round];
      const int opponent = OpponentIndex(v);
      ASSERT_NE(opponent, club) << "round " << round + 1;
      // The opponent's entry names this club, with the other venue.
      const std::int8_t back = OpponentTable[opponent][round];
      EXPECT_EQ(OpponentIndex(back), club) << "round " << round + 1 << " club " << club;
      EXPECT_NE(v < 0, back < 0) << "round " << round + 1 << " club " << club;
      if (v > 0) {
        EXPECT_TRUE(meetings.emplace(club, opponent).second) << club << "-" << opponent;
      }
    }
  }
  // Eight clubs with seven opponents each give 8 * 7 = 56 home and away pairs, so 56 distinct ones
  // leave no pairing out.
  EXPECT_EQ(meetings.size(), 56u);  // every ordered pair exactly once
}

TEST(FixtureTables, SecondHalfMirrorsTheFirst) {
  for (int club = 0; club < kClubsPerDivision; ++club)
    for (int round = 0; round < 7; ++round)
      EXPECT_EQ(OpponentTable[club][round + 7], -OpponentTable[club][round])
          << "club " << club << " round " << round + 1;
}

TEST(FixtureTables, SlotsPairTheClubsOfTheOpponentTable) {
  for (int round = 0; round < kLeagueRounds; ++round) {
    std::array<int, kClubsPerDivision> bySlot{};
    bySlot.fill(-1);
    for (int club = 0; club < kClubsPerDivision; ++club) {
      const int slot = RoundSlotTable[club][round];
      ASSERT_TRUE(slot >= 1 && slot <= 8);
      // Eight clubs in eight different slots leave no -1 behind, so the indexes read from bySlot
      // below are valid.
      ASSERT_EQ(bySlot[slot - 1], -1) << "slot used twice in round " << round + 1;
      bySlot[slot - 1] = club;
    }
    for (int game = 0; game < 4; ++game) {
      // Game 0 takes slots 1 and 2, game 3 slots 7 and 8, with the home club in the odd slot.
      const int home = bySlot[2 * game], away = bySlot[2 * game + 1];
      EXPECT_EQ(OpponentTable[home][round], away == 0 ? 8 : away) << "round " << round + 1;
    }
  }
}

}  // namespace
