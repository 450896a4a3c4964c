#include "platform/real48.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// A Real48 split into its fields: the biased exponent (0 for the value 0) and
// the 40-bit significand with its leading 1 in bit 39.
struct Real48Fields {
  bool negative = false;
  int exponent = 0;
  std::uint64_t significand = 0;
};

constexpr int kRealBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kLeadingOne = std::uint64_t{1} << kFractionBits;

// The x87 extended format of long double, read and written as it lies in
// memory: a 64-bit significand with an explicit leading bit, then the sign
// and a 15-bit exponent biased by 16383. Every value a Real48 can hold is a
// normal one of it, so its fields are taken and made without library calls.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double is the x87 extended format");
constexpr int kX87Bias = 16383;

struct X87Fields {
  bool negative = false;
  int exponent = 0;  // biased; 0 for the smallest values
  std::uint64_t significand = 0;
};

X87Fields Unpack(long double value) {
  unsigned char image[sizeof(long double)];
  std::memcpy(image, &value, sizeof value);
  X87Fields fields;
  std::memcpy(&fields.significand, image, sizeof fields.significand);
  std::uint16_t top = 0;
  std::memcpy(&top, image + sizeof fields.significand, sizeof top);
  fields.negative = (top & 0x8000u) != 0;
  fields.exponent = top & 0x7FFF;
  return fields;
}

long double Pack(const X87Fields& fields) {
  unsigned char image[sizeof(long double)] = {};
  std::memcpy(image, &fields.significand, sizeof fields.significand);
  const auto top = static_cast<std::uint16_t>(fields.exponent | (fields.negative ? 0x8000 : 0));
  std::memcpy(image + sizeof fields.significand, &top, sizeof top);
  long double value = 0;
  std::memcpy(&value, image, sizeof value);
  return value;
}

// Rounds `value` to the nearest Real48 (halves to even) and splits it.
// The x87 long double holds 64 significant bits, so the 24 bits dropped here
// are exact and the rounding is done on integers, independent of the FPU mode.
Real48Fields Split(long double value) {
  if (std::isnan(value) || std::isinf(value)) throw std::range_error("Valor real fora dos limites");
  Real48Fields fields;
  if (value == 0) return fields;
  const X87Fields x87 = Unpack(value);
  // The x87 values of exponent 0 lie far below the smallest Real48.
  if (x87.exponent == 0) return fields;
  fields.negative = x87.negative;
  // value = bits / 2^64 * 2^power, with bits / 2^64 in [0.5, 1).
  int power = x87.exponent - kX87Bias + 1;
  const std::uint64_t bits = x87.significand;
  constexpr int kDropped = 64 - (kFractionBits + 1);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDropped - 1);
  std::uint64_t kept = bits >> kDropped;
  const std::uint64_t rest = bits & ((kHalf << 1) - 1);
  if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) ++kept;
  if (kept == kLeadingOne << 1) {
    kept >>= 1;
    ++power;
  }
  // value = kept / 2^39 * 2^(power - 1), and 2^(e - 129) carries the scale.
  const int exponent = power - 1 + kRealBias;
  if (exponent < 1) return Real48Fields{};
  if (exponent > 255) throw std::range_error("Valor real fora dos limites");
  fields.exponent = exponent;
  fields.significand = kept;
  return fields;
}

// value = significand / 2^39 * 2^(exponent - 129), the significand in [2^39, 2^40).
long double Join(const Real48Fields& fields) {
  if (fields.exponent == 0) return 0;
  return Pack({fields.negative, fields.exponent - kRealBias + kX87Bias,
               fields.significand << (63 - kFractionBits)});
}

}  // namespace

Real48::Real48(long double value) : value_(Join(Split(value))) {}

Real48& Real48::operator=(long double value) {
  value_ = Join(Split(value));
  return *this;
}

std::array<std::uint8_t, 6> Real48::ToBytes() const {
  const Real48Fields fields = Split(value_);
  std::array<std::uint8_t, 6> bytes{};
  if (fields.exponent == 0) return bytes;
  bytes[0] = static_cast<std::uint8_t>(fields.exponent);
  const std::uint64_t fraction = fields.significand - kLeadingOne;
  for (int i = 0; i < 5; ++i) bytes[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
  if (fields.negative) bytes[5] |= 0x80;
  return bytes;
}

Real48 Real48::FromBytes(const std::uint8_t* bytes) {
  Real48Fields fields;
  fields.exponent = bytes[0];
  fields.negative = (bytes[5] & 0x80) != 0;
  std::uint64_t fraction = bytes[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | bytes[i];
  fields.significand = kLeadingOne | fraction;
  Real48 real;
  real.value_ = Join(fields);
  return real;
}

namespace {
constexpr int kExtendedBias = 16383;
constexpr int kExtendedMaxExponent = 0x7FFF;
// Exponent and mantissa of the smallest x87 values (exponent field 0):
// value = mantissa * 2^(1 - 16383 - 63).
constexpr int kDenormalScale = kExtendedBias - 1 + 63;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
}  // namespace

std::array<std::uint8_t, 10> EncodeReal80(long double value) {
  std::uint64_t mantissa = 0;
  int exponent = 0;
  if (std::isnan(value)) {
    mantissa = kIntegerBit | (kIntegerBit >> 1);  // the quiet NaN
    exponent = kExtendedMaxExponent;
  } else if (std::isinf(value)) {
    mantissa = kIntegerBit;
    exponent = kExtendedMaxExponent;
  } else if (value != 0) {
    int power = 0;
    const long double fraction = std::frexp(std::fabs(value), &power);  // in [0.5, 1)
    exponent = power - 1 + kExtendedBias;
    if (exponent >= 1) {
      mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    } else {
      exponent = 0;
      mantissa = static_cast<std::uint64_t>(std::ldexp(std::fabs(value), kDenormalScale));
    }
  }
  std::array<std::uint8_t, 10> bytes{};
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  const unsigned top = static_cast<unsigned>(exponent) | (std::signbit(value) ? 0x8000u : 0u);
  bytes[8] = static_cast<std::uint8_t>(top);
  bytes[9] = static_cast<std::uint8_t>(top >> 8);
  return bytes;
}

long double DecodeReal80(const std::uint8_t* bytes) {
  std::uint64_t mantissa = 0;
  for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | bytes[i];
  const unsigned top = bytes[8] | (static_cast<unsigned>(bytes[9]) << 8);
  const bool negative = (top & 0x8000u) != 0;
  const int exponent = static_cast<int>(top & 0x7FFFu);
  long double magnitude = 0;
  if (exponent == kExtendedMaxExponent) {
    magnitude = (mantissa << 1) == 0 ? HUGE_VALL : std::nanl("");
  } else if (exponent == 0) {
    magnitude = std::ldexp(static_cast<long double>(mantissa), -kDenormalScale);
  } else {
    magnitude = std::ldexp(static_cast<long double>(mantissa), exponent - kExtendedBias - 63);
  }
  return negative ? -magnitude : magnitude;
}
