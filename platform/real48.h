#pragma once

#include <array>
#include <cstdint>

// The 6-byte real of the data files: byte 0 is the exponent biased by 129
// (0 means the value 0), bytes 1..5 hold the 39-bit fraction, least
// significant first, with the sign in the top bit of byte 5.
// A value rounds to that precision (to nearest, halves to even) whenever it is
// assigned, so memory and disk always agree. Values below the smallest
// magnitude become 0; values beyond the largest, infinities and NaN throw
// std::range_error rather than being stored as something else.
class Real48 {
 public:
  Real48() = default;
  Real48(long double value);  // NOLINT: behaves like a number
  Real48& operator=(long double value);

  operator long double() const { return value_; }  // NOLINT
  long double Value() const { return value_; }

  std::array<std::uint8_t, 6> ToBytes() const;
  static Real48 FromBytes(const std::uint8_t* bytes);

 private:
  long double value_ = 0;
};

// The 10-byte real (x87 extended) of the data files, as long double in memory.
std::array<std::uint8_t, 10> EncodeReal80(long double value);
long double DecodeReal80(const std::uint8_t* bytes);
