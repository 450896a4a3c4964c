#pragma once

#include <cstdint>
#include <string>

#include "foundation/tor_object.h"
#include "platform/real48.h"

class Form;
class RandomGenerator;

// Beeps are heard. On at start-up; the settings file and the options window
// may turn it off.
extern bool sound;

std::int32_t LongMax(std::int32_t a, std::int32_t b);
std::int32_t LongMin(std::int32_t a, std::int32_t b);
// -1, 0 or 1.
std::int16_t SignOf(long double x);

// Exponential smoothing of an index: x := w * x + (1 - w) * target.
void Smooth(long double& x, long double w, long double target);
// The same at extended precision, stored back with the precision of the 6-byte real.
void SmoothReal48(Real48& x, Real48 w, Real48 target);

// base raised to exponent, for base > 0.
long double Power(long double base, long double exponent);

// The information beep, only when `sound` is on.
void Beep();

// Bit 0 of `flags` centres the form's outer frame on the screen.
inline constexpr std::int32_t kCenterOnScreen = 1;
void CenterOnScreen(Form& form, std::int32_t flags);

// The decimal text of `value` with `separator` between groups of three
// digits, counted from the right: -123456 gives "-123 456". 64 bits wide, so
// totals added in 64 bits show as they are.
std::string FormatThousands(std::int64_t value, char separator);

// The path of one file of `folder` whose name ends in `extension` (".bmp",
// matched case-insensitively), drawn from `random`; empty when there is none.
std::string PickRandomFile(const std::string& folder, const std::string& extension,
                           RandomGenerator& random);

// The order of the editor's player list, for SortList over editor players:
// by position, then by display name byte for byte; equal players keep their
// order.
bool PlayerOrderEditor(Handle earlier, Handle later);

// Start-up of this unit.
void InitRootUnit();
