#include "platform/random.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

// xoroshiro128** (Blackman and Vigna), its state filled by splitmix64 from
// the seed: plain 64-bit integer arithmetic, so every compiler gives the same
// sequence.

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Keeps the cosmetic sequence apart from the game's under the same seed.
constexpr std::uint64_t kCosmeticMix = 0x6A09E667F3BCC909ull;

}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
  // splitmix64's output is a bijection of its state, so two successive
  // outputs are never both 0: the state is always valid for xoroshiro.
  state_[0] = SplitMix64(seed);
  state_[1] = SplitMix64(seed);
}

std::uint64_t RandomGenerator::NextU64() {
  const std::uint64_t s0 = state_[0];
  std::uint64_t s1 = state_[1];
  const std::uint64_t result = RotateLeft(s0 * 5, 7) * 9;
  s1 ^= s0;
  state_[0] = RotateLeft(s0, 24) ^ s1 ^ (s1 << 16);
  state_[1] = RotateLeft(s1, 37);
  return result;
}

std::uint32_t RandomGenerator::NextU32() { return static_cast<std::uint32_t>(NextU64() >> 32); }

std::int32_t RandomGenerator::Random(std::int32_t n) {
  // Every call draws, whatever the bound, so the sequence does not depend on it.
  const std::uint64_t draw = NextU32();
  if (n <= 0) return 0;
  return static_cast<std::int32_t>((draw * static_cast<std::uint64_t>(n)) >> 32);
}

double RandomGenerator::RandomReal() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

RandomGenerator& GameRandom() {
  static RandomGenerator generator;
  return generator;
}

RandomSource* random_detail::installedSource = nullptr;

void SetRandomSource(RandomSource* source) { random_detail::installedSource = source; }

RandomGenerator& CosmeticRandom() {
  static RandomGenerator generator;
  return generator;
}

namespace {

// TORVALO_SEED as a decimal number, or nothing when it is unset or not one.
std::optional<std::uint64_t> SeedFromEnvironment() {
  const char* text = std::getenv("TORVALO_SEED");
  if (text == nullptr) return std::nullopt;
  const char* end = text + std::strlen(text);
  std::uint64_t seed = 0;
  const auto [last, error] = std::from_chars(text, end, seed);
  if (error != std::errc() || last != end) return std::nullopt;
  return seed;
}

std::uint64_t SeedFromClock() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

void Randomize() {
  const std::uint64_t seed = SeedFromEnvironment().value_or(SeedFromClock());
  GameRandom().Seed(seed);
  CosmeticRandom().Seed(seed ^ kCosmeticMix);
}

void RandomizeUnlessSeeded() {
  if (!SeedFromEnvironment()) Randomize();
}
