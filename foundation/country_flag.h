#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

class TCanvas;

// The flag picture of a country, flags/<CODE>.bmp in the data folder, found
// case-insensitively. Nothing when the code is not three characters A-Z, 0-9
// or the picture is missing: the country then has no flag.
std::optional<std::string> FlagFileName(std::string_view code);

// One row of an owner-drawn country list: the flag and the name of the
// country called `name`; with counts, a yellow bold row for a country chosen
// for the new game and the number of its team files.
void DrawCountryItem(TCanvas& canvas, std::string_view name, bool withCounts, const TRect& rect);
