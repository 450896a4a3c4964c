/*
 * Pins down the generator's draws for fixed seeds, the bounds of its results and the seeding of
 * the game from TORVALO_SEED or the clock. Equal seeds give equal sequences, so a global generator
 * is checked against a fresh local one, draw by draw. The fixture saves the variable before each
 * test and puts it back afterwards.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The published xoroshiro128** over splitmix64 gives these for seed 0; a
// change here would change every reproduced game.
TEST(RandomGenerator, FixedSequenceForASeed) {
  RandomGenerator random(0);
  EXPECT_EQ(random.NextU64(), 0xDEC90D521E93E35Dull);
  EXPECT_EQ(random.NextU64(), 0x6D33AC6F18895E08ull);
  EXPECT_EQ(random.NextU32(), 2871103566u);
  random.Seed(42);
  EXPECT_EQ(random.NextU32(), 1776835382u);
  EXPECT_EQ(random.NextU32(), 1002646612u);
}

TEST(RandomGenerator, BoundsOfRandomAndRandomReal) {
  RandomGenerator random(5);
  EXPECT_EQ(random.Random(0), 0);
  EXPECT_EQ(random.Random(-3), 0);
  for (int i = 0; i < 10000; ++i) {
    const std::int32_t n = 1 + i % 97;
    const std::int32_t r = random.Random(n);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, n);
    const double x = random.RandomReal();
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
  }
  // multiply-shift: the bound scales the high 32 bits of the draw
  RandomGenerator a(9), b(9);
  // Held in 64 bits so that the product below cannot overflow. A draw of 2147483648, half the
  // range, would give 500.
  const std::uint64_t draw = a.NextU32();
  EXPECT_EQ(b.Random(1000), static_cast<std::int32_t>((draw * 1000) >> 32));
}

class Randomize : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* seed = std::getenv("TORVALO_SEED")) saved_ = seed;
  }
  void TearDown() override {
    // An empty optional means the variable was not set at all, which differs from being set to an
    // empty text.
    if (saved_)
      setenv("TORVALO_SEED", saved_->c_str(), 1);
    else
      unsetenv("TORVALO_SEED");
  }
  std::optional<std::string> saved_;
};

TEST_F(Randomize, SeedsTheGameFromTheVariableAndKeepsCosmeticDrawsApart) {
  setenv("TORVALO_SEED", "42", 1);
  ::Randomize();
  RandomGenerator expected(42);
  EXPECT_EQ(Random(1 << 30), expected.Random(1 << 30));
  // If both shared one state, these draws would move the game's sequence on and the next
  // comparison would fail.
  for (int i = 0; i < 10; ++i) CosmeticRandom().NextU32();
  EXPECT_EQ(GameRandom().NextU32(), expected.NextU32());
  EXPECT_NE(&GameRandom(), &CosmeticRandom());
}

TEST_F(Randomize, FallsBackToTheClockWithoutAValidSeed) {
  setenv("TORVALO_SEED", "12x", 1);
  ::Randomize();
  const std::uint32_t first = GameRandom().NextU32();
  unsetenv("TORVALO_SEED");
  ::Randomize();
  EXPECT_NE(GameRandom().NextU32(), first);  // clocks differ by nanoseconds
  // The text 12x must be turned down as a whole, not read as 12 up to the letter.
  EXPECT_NE(first, RandomGenerator(12).NextU32());
}

}  // namespace
