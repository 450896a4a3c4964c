/*
 * Checks the codecs of a six-byte and a ten-byte floating-point format. Known byte patterns fix
 * the layout, tables cover rounding and the ends of the range, and random loops compare many
 * values with a separate calculation or with the machine's own memory image. The loops use
 * constant seeds, so a failing value turns up again on the next run.
 */
#include "platform/real48.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/random.h"

namespace {

using Bytes6 = std::array<std::uint8_t, 6>;

TEST(Real48, KnownPatterns) {
  // The first byte is the exponent plus 129, and the top bit of the last byte is the sign. 3.0 is
  // 1.5 times 2, so its exponent byte is 0x82, and the half after the implied leading one sets
  // 0x40. Negative zero is stored without its sign.
  const struct {
    long double value;
    Bytes6 bytes;
  } cases[] = {
      {1.0L, {0x81, 0, 0, 0, 0, 0}},     {0.5L, {0x80, 0, 0, 0, 0, 0}},
      {-2.0L, {0x82, 0, 0, 0, 0, 0x80}}, {3.0L, {0x82, 0, 0, 0, 0, 0x40}},
      {0.0L, {0, 0, 0, 0, 0, 0}},        {-0.0L, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Real48(c.value).ToBytes(), c.bytes) << static_cast<double>(c.value);
    EXPECT_EQ(Real48::FromBytes(c.bytes.data()).Value(), c.value == 0 ? 0.0L : c.value);
  }
}

TEST(Real48, ZeroExponentIsZeroWhateverTheFraction) {
  const Bytes6 bytes = {0, 0xFF, 0x12, 0x34, 0x56, 0xFF};
  EXPECT_EQ(Real48::FromBytes(bytes.data()).Value(), 0.0L);
}

TEST(Real48, RoundsToNearestWithHalvesToEven) {
  const long double unit = std::ldexp(1.0L, -39);  // one step of the fraction at 1.0
  // Between 1 and 2 the representable values lie one unit apart. 1 + 3 * unit / 2 is halfway
  // between an odd and an even fraction and goes up to the even one, 1 + 2 * unit. The eighths
  // push a value just off the halfway point.
  const struct {
    long double in;
    long double out;
  } cases[] = {
      {1 + unit / 2, 1},                       // half, down to even
      {1 + 3 * unit / 2, 1 + 2 * unit},        // half, up to even
      {1 + unit / 2 + unit / 8, 1 + unit},     // above half
      {1 + unit / 2 - unit / 8, 1},            // below half
      {2 - unit / 4, 2},                       // carries into the exponent
      {-(1 + 3 * unit / 2), -(1 + 2 * unit)},  // the sign is apart
  };
  for (const auto& c : cases) EXPECT_EQ(Real48(c.in).Value(), c.out);
  Real48 assigned;
  assigned = 1 + unit / 3;
  EXPECT_EQ(assigned.Value(), 1.0L);
}

TEST(Real48, RangeLimits) {
  // Exponent byte 1 means 1 - 129 = -128, and 0xFF means 126, which gives the two limits.
  const long double smallest = std::ldexp(1.0L, -128);
  const long double largest = std::ldexp(2.0L - std::ldexp(1.0L, -39), 126);
  EXPECT_EQ(Real48(smallest).ToBytes(), (Bytes6{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Real48(largest).ToBytes(), (Bytes6{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
  // Too small a value quietly becomes zero, while one too large, an infinity or a NaN throws.
  EXPECT_EQ(Real48(smallest / 4).Value(), 0.0L);
  EXPECT_THROW(Real48(largest * 2), std::range_error);
  EXPECT_THROW(Real48{HUGE_VALL}, std::range_error);
  EXPECT_THROW(Real48(std::nanl("")), std::range_error);
}

TEST(Real48, RoundTrips) {
  RandomGenerator random(7);
  for (int i = 0; i < 20000; ++i) {
    Bytes6 bytes;
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random.NextU32());
    // A zero exponent byte decodes to zero whatever follows, so such a pattern could not come back
    // unchanged.
    if (bytes[0] == 0) bytes[0] = 1;
    EXPECT_EQ(Real48::FromBytes(bytes.data()).ToBytes(), bytes);

    const double value = std::ldexp(random.RandomReal() - 0.5, random.Random(200) - 100);
    const Real48 once(value);
    EXPECT_EQ(Real48(once.Value()).Value(), once.Value());
    // With 40 significant bits, rounding to nearest is off by at most half a step, which is never
    // more than 2^-40 of the value.
    EXPECT_LE(std::fabs(once.Value() - value), std::fabs(value) * std::ldexp(1.0, -40));
  }
}

// Rounding to 40 significant bits worked out apart with the library's own
// frexp, nearbyint and ldexp, over the whole range of the format.
TEST(Real48, RoundsAsTheLibraryWould) {
  RandomGenerator random(13);
  for (int i = 0; i < 20000; ++i) {
    const long double value =
        std::ldexp(static_cast<long double>(random.NextU64()), random.Random(250) - 190) *
        (random.Random(2) != 0 ? -1 : 1);
    int power = 0;
    const long double fraction = std::frexp(value, &power);
    // The fraction lies from 0.5 up to 1, so scaling by 2^40 leaves exactly the bits to keep
    // before the point, and nearbyint sends halves to even in the default rounding mode.
    const long double expected = std::ldexp(std::nearbyint(std::ldexp(fraction, 40)), power - 40);
    // The rounded value is tested, not the input, since rounding can carry a value across a limit.
    if (std::fabs(expected) < std::ldexp(1.0L, -128) ||
        std::fabs(expected) >= std::ldexp(1.0L, 127))
      continue;  // beyond the format: see RangeLimits
    EXPECT_EQ(Real48(value).Value(), expected) << static_cast<double>(value);
  }
}

TEST(Real80, KnownPatternAndExplicitCodec) {
  const std::array<std::uint8_t, 10> one = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  EXPECT_EQ(EncodeReal80(1.0L), one);
  EXPECT_EQ(DecodeReal80(one.data()), 1.0L);
}

#if LDBL_MANT_DIG == 64
// On x86-64 long double is the x87 format itself, so the codec must agree
// with the memory image of every kind of value.
TEST(Real80, MatchesTheX87MemoryImage) {
  std::vector<long double> values = {0.0L,         -0.0L,     1.0L,      -2.5L,
                                     LDBL_MAX,     -LDBL_MAX, LDBL_MIN,  LDBL_TRUE_MIN,
                                     LDBL_MIN / 3, HUGE_VALL, -HUGE_VALL};
  RandomGenerator random(11);
  for (int i = 0; i < 5000; ++i)
    values.push_back(
        std::ldexp(static_cast<long double>(random.NextU64()), random.Random(32000) - 16000) *
        (random.Random(2) != 0 ? -1 : 1));
  for (long double value : values) {
    std::array<std::uint8_t, 10> image{};
    // Only the first ten bytes of a long double hold the number here. The rest is padding and must
    // stay out of the comparison.
    std::memcpy(image.data(), &value, image.size());
    EXPECT_EQ(EncodeReal80(value), image) << static_cast<double>(value);
    const long double back = DecodeReal80(image.data());
    // Comparing bytes tells -0.0 from 0.0, which == would treat as equal.
    EXPECT_EQ(std::memcmp(&back, &value, image.size()), 0) << static_cast<double>(value);
  }
  // A NaN only has to stay a NaN; its exact bits are not compared.
  EXPECT_TRUE(std::isnan(DecodeReal80(EncodeReal80(std::nanl("")).data())));
}
#endif

}  // namespace
