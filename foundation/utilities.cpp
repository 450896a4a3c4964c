/*
 * Small helpers without a common state beyond the sound switch: arithmetic, number formatting,
 * window placement, a random file choice and the order of players in the editor. The functions
 * work on their arguments, apart from Beep, which reads sound, and InitRootUnit, which resets it.
 */
#include "foundation/utilities.h"

#include <cmath>
#include <string>
#include <vector>

#include "foundation/data_folder.h"
#include "foundation/editor_team.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/system.h"

bool sound = true;

std::int32_t LongMax(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

std::int32_t LongMin(std::int32_t a, std::int32_t b) { return a < b ? a : b; }

std::int16_t SignOf(long double x) {
  if (x < 0) return -1;
  if (x > 0) return 1;
  return 0;
}

// A weighted mean in which w is the share of the old value: x = 10, w = 0.75 and target = 20 give
// 7.5 + 5 = 12.5. With w = 1 x stays, with w = 0 it becomes the target.
void Smooth(long double& x, long double w, long double target) { x = w * x + (1 - w) * target; }

void SmoothReal48(Real48& x, Real48 w, Real48 target) {
  // Calculated in long double and stored back once, so the intermediate steps are not rounded to
  // Real48.
  long double value = x;
  Smooth(value, w, target);
  x = value;
}

long double Power(long double base, long double exponent) {
  // Uses b^e = exp(e * ln b), which needs a positive base; a negative one gives NaN even for a
  // whole exponent. Results carry rounding, so 2 to the power 3 may not be exactly 8.
  return std::exp(exponent * std::log(base));
}

void Beep() { MessageBeepAsterisk(sound); }

void CenterOnScreen(Form& form, std::int32_t flags) {
  if ((flags & kCenterOnScreen) == 0) return;
  form.SetBounds((ScreenWidth() - form.Width()) / 2, (ScreenHeight() - form.Height()) / 2,
                 form.Width(), form.Height());
}

std::string FormatThousands(std::int64_t value, char separator) {
  // Unsigned, so that the smallest value has a magnitude too.
  const auto bits = static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(value < 0 ? 0 - bits : bits);
  std::string result = value < 0 ? "-" : "";
  const std::size_t length = digits.size();
  for (std::size_t i = 1; i <= length; ++i) {
    result += digits[i - 1];
    // A separator follows when the digits still to come form whole groups of three. For 1234567
    // that is after the 1 (6 left) and the 4 (3 left); i < length prevents one at the end.
    if ((length - i) % 3 == 0 && i < length) result += separator;
  }
  return result;
}

std::string PickRandomFile(const std::string& folder, const std::string& extension,
                           RandomGenerator& random) {
  const std::vector<std::string> names = FilesWithExtension(folder, extension);
  // Returns before drawing, so an empty folder leaves the random sequence where it was.
  if (names.empty()) return "";
  const std::int32_t k = random.Random(static_cast<std::int32_t>(names.size()));
  return JoinPath(folder, names[static_cast<std::size_t>(k)]);
}

// Both handles must point to TEditorPlayer objects, as the casts are unchecked.
bool PlayerOrderEditor(Handle earlier, Handle later) {
  const TPlayerAttr& a = static_cast<const TEditorPlayer&>(*earlier).Attr;
  const TPlayerAttr& b = static_cast<const TEditorPlayer&>(*later).Attr;
  if (a.Position != b.Position) return a.Position < b.Position;
  // The <= matters: SortList exchanges neighbours this function refuses, so < would make players
  // with equal names change places at each comparison.
  return a.DisplayName() <= b.DisplayName();
}

// Has to run before InitSettingsUnit, which loads the stored sound option; afterwards it would
// overwrite that choice.
void InitRootUnit() { sound = true; }
