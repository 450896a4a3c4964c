#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The team files of the three formats the editor opens.
inline constexpr std::int16_t kFormatTorvalo98 = 1;     // EQUIPAS/*.tvt
inline constexpr std::int16_t kFormatWindows1x = 2;     // EQUIPAS/*.eq
inline constexpr std::int16_t kFormatTorvaloIIDos = 3;  // EQUIPAS/equipas.tv2

// One team a format offers: the name listed and the file that holds it.
struct TTeamRow {
  std::string Name;
  std::string File;
};

// The teams of a format in the order a sorted list shows them (several files
// may give the same name; each row keeps its own). A file that cannot be read
// is left out and the listing goes on.
std::vector<TTeamRow> ListTeams(std::int16_t format);

// The short name of a team file; throws FileError when it cannot be read.
std::string ReadTeamShortName(const std::string& path);
