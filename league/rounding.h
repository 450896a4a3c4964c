#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Rounds to the nearest integer, halves to the even neighbour, the way every
// formula of the game rounds. A value beyond the 32-bit range gives the
// nearest bound and NaN gives 0, instead of an undefined conversion.
// rintl rounds as nearbyintl does in the program's rounding mode (to nearest,
// halves to even), and is much cheaper: it does not save and restore the
// floating-point environment just to keep the inexact flag, which nothing reads.
inline std::int32_t Round(long double value) {
  const long double rounded = std::rintl(value);
  if (std::isnan(rounded)) return 0;
  if (rounded < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  if (rounded > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}
