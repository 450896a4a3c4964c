/*
 * Checks how a stadium grows: Fill lets spectators in and updates the average occupancy, which
 * decides whether Enlarge may add a stand, and both values survive a trip through a file.
 */
#include "league/stadium.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/binary_file.h"
#include "platform/file_error.h"

namespace {

TEST(Stadium, StartsWithOneStandSixTenthsFull) {
  const TStadium stadium;
  EXPECT_EQ(stadium.Size, 1);
  EXPECT_EQ(stadium.Capacity(), 5000);
  EXPECT_EQ(stadium.Occupancy, Real48(0.6L));
}

// The new occupancy is nine tenths of the old plus a tenth of spectators / (capacity + 1): 0.54 +
// 0.1 x 5000 / 5001, about 0.64.
TEST(Stadium, FillHoldsAtMostItsCapacityAndSmoothsOccupancy) {
  TStadium stadium;
  EXPECT_EQ(stadium.Fill(9000), 5000);
  // A sold-out stadium moves toward just under 1, one seat being added.
  EXPECT_NEAR(stadium.Occupancy, 0.9 * 0.6 + 0.1 * 5000.0 / 5001.0, 1e-9);
  // 0.9 to the power 300 leaves about 2e-14 of the starting gap, far below the tolerance.
  for (int game = 0; game < 300; ++game) stadium.Fill(9000);
  EXPECT_NEAR(stadium.Occupancy, 5000.0 / 5001.0, 1e-9);
  EXPECT_LT(stadium.Occupancy, 1.0L);

  TStadium empty;
  EXPECT_EQ(empty.Fill(0), 0);
  EXPECT_NEAR(empty.Occupancy, 0.54, 1e-9);
}

// An occupancy of 0.8 is enough for a new stand, and building one sets it back to 0.6. A refusal
// changes neither field.
TEST(Stadium, GrowsOneStandAtATimeUpToTwentyFour) {
  TStadium stadium;
  stadium.Occupancy = 0.79L;
  EXPECT_FALSE(stadium.CanEnlarge());
  stadium.Occupancy = 0.8L;
  EXPECT_TRUE(stadium.CanEnlarge());
  EXPECT_TRUE(stadium.Enlarge());
  EXPECT_EQ(stadium.Size, 2);
  EXPECT_EQ(stadium.Occupancy, Real48(0.6L));

  stadium.Size = 24;
  stadium.Occupancy = 0.99L;
  EXPECT_FALSE(stadium.CanEnlarge());
  EXPECT_FALSE(stadium.Enlarge());
  EXPECT_EQ(stadium.Size, 24);
  EXPECT_EQ(stadium.Occupancy, Real48(0.99L));
}

// One byte holds the size and six the Real48 occupancy. 0 and 25 lie just outside the sizes 1 to
// 24.
TEST(Stadium, ReadsBackItsSevenBytesAndRefusesAnImpossibleSize) {
  TStadium stadium;
  stadium.Size = 15;
  stadium.Occupancy = 0.75L;
  BinaryFile out = BinaryFile::CreateWrite("jogo.t98");
  stadium.SaveToFile(out);
  ASSERT_EQ(out.Bytes().size(), 7u);
  EXPECT_EQ(out.Bytes()[0], 15);

  BinaryFile in = BinaryFile::FromBytes("jogo.t98", out.Bytes());
  const TStadium read(in);
  EXPECT_EQ(read.Size, 15);
  EXPECT_EQ(read.Occupancy, stadium.Occupancy);

  for (const std::uint8_t size : {0, 25}) {
    std::vector<std::uint8_t> bytes = out.Bytes();
    bytes[0] = size;
    BinaryFile damaged = BinaryFile::FromBytes("jogo.t98", bytes);
    EXPECT_THROW(TStadium{damaged}, FileError) << int{size};
  }
}

}  // namespace
