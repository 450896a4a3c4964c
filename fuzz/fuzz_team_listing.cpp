// The editor's listings of the three formats on arbitrary bytes: the same
// input as a team file, an .eq file and equipas.tv2 in the team folder.
// A file that cannot be read is left out; nothing crashes.
#include <cstddef>
#include <cstdint>

#include "editor/team_listing.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzScratch scratch;
  scratch.UseAsDataFolder();
  scratch.Write("EQUIPAS/FUZZ.tvt", data, size);
  scratch.Write("EQUIPAS/fuzz.eq", data, size);
  scratch.Write("EQUIPAS/equipas.tv2", data, size);
  for (const std::int16_t format : {kFormatTorvalo98, kFormatWindows1x, kFormatTorvaloIIDos})
    (void)ListTeams(format);
  return 0;
}
