/*
 * Draws one row of a country list: background, flag, name and, on request, the number of teams.
 * DrawCountryItem finds the country by the row's name, FlagFileName turns its code into a path,
 * and Flag loads the picture and keeps it. A row without a country or a picture is still drawn,
 * with the flag's place left blank.
 */
#include "foundation/country_flag.h"

#include <map>

#include "foundation/country.h"
#include "foundation/data_folder.h"
#include "foundation/settings.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

constexpr int kFlagTop = 1;
constexpr int kTextLeft = 44;
constexpr int kTextTop = 5;
constexpr int kCountRight = 254;
constexpr int kFontPixels = 16;  // 12 points

// Rows are repainted often; each picture is read once.
const TBitmap* Flag(const std::string& path) {
  static std::map<std::string, TBitmap> loaded;
  auto found = loaded.find(path);
  if (found == loaded.end()) {
    TBitmap bitmap;
    bitmap.TryLoadFromFile(path);
    // An empty bitmap is stored too, so a picture that cannot be loaded is not tried again at each
    // repaint. Map entries do not move, so returned pointers stay valid.
    found = loaded.emplace(path, std::move(bitmap)).first;
  }
  return found->second.Empty() ? nullptr : &found->second;
}

}  // namespace

std::optional<std::string> FlagFileName(std::string_view code) {
  // Codes that are not three of A-Z, 0-9 never become part of a path; "AB" has no flag.
  if (!IsPlainCountryCode(code)) return std::nullopt;
  return FindPath(DataDirectory, JoinPath(kFlagFolder, std::string(code) + kPictureExtension));
}

void DrawCountryItem(TCanvas& canvas, std::string_view name, bool withCounts, const TRect& rect) {
  // Stored names hold at most 20 characters, so a longer row text could not match uncut.
  const TCountry* country = FindCountry(FindBy::Name, CutToCapacity(name, 20));
  const bool highlighted = withCounts && country != nullptr && country->Selected;
  canvas.Font() = TFont("Arial", kFontPixels, highlighted);
  canvas.Font().SetColor(clBlack);
  canvas.Brush().Style = BrushStyle::bsSolid;
  canvas.Brush().Color = highlighted ? clYellow : clWhite;
  canvas.FillRect(rect);
  if (country != nullptr) {
    if (const auto path = FlagFileName(country->Code)) {
      if (const TBitmap* flag = Flag(*path)) canvas.Draw(rect.Left, rect.Top + kFlagTop, *flag);
    }
  }
  canvas.TextOut(rect.Left + kTextLeft, rect.Top + kTextTop, CutToCapacity(name, 20));
  if (withCounts && country != nullptr) {
    const std::string count = std::to_string(country->TeamCount);
    // The number ends where the word begins: 30 pixels wide, it starts at 254 - 30 = 224 from the
    // row's left.
    canvas.TextOut(rect.Left + kCountRight - canvas.TextWidth(count), rect.Top + kTextTop, count);
    // A count of 0 takes the singular as well.
    canvas.TextOut(rect.Left + kCountRight, rect.Top + kTextTop,
                   country->TeamCount <= 1 ? " equipa" : " equipas");
  }
}
