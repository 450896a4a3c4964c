#pragma once

#include <cstdint>

// A fixed, portable generator (the same sequence on every compiler). The
// game's rules draw from GameRandom(); cosmetic draws (which picture to paint)
// from CosmeticRandom(), so painting never changes a game.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint32_t NextU32();  // the high half of NextU64
  std::uint64_t NextU64();
  // A uniform integer in 0 .. n - 1 by multiply-shift; 0 when n <= 0.
  std::int32_t Random(std::int32_t n);
  // Uniform in [0, 1).
  double RandomReal();

 private:
  std::uint64_t state_[2] = {0, 0};
};

RandomGenerator& GameRandom();
RandomGenerator& CosmeticRandom();

// Seeds the game's generator from TORVALO_SEED when that is set, else from the
// clock. The cosmetic generator is seeded from the same source (mixed), so a
// fixed seed also repeats the pictures, yet its draws never touch the game's.
void Randomize();
// Seeds both generators again from the clock, as a new game does once it is
// chosen; under TORVALO_SEED nothing changes, so a seeded game stays
// reproducible.
void RandomizeUnlessSeeded();

// Takes the place of the game's generator while it is installed: a test hands
// out chosen numbers through it and sees every draw the rules make.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::int32_t Random(std::int32_t n) = 0;
  virtual double RandomReal() = 0;
};
// Installs `source` for the game's draws; nullptr puts the generator back.
void SetRandomSource(RandomSource* source);

namespace random_detail {
extern RandomSource* installedSource;
}  // namespace random_detail

// The game's draws: from the installed source, else from the generator.
inline std::int32_t Random(std::int32_t n) {
  RandomSource* source = random_detail::installedSource;
  return source != nullptr ? source->Random(n) : GameRandom().Random(n);
}
inline double RandomReal() {
  RandomSource* source = random_detail::installedSource;
  return source != nullptr ? source->RandomReal() : GameRandom().RandomReal();
}
