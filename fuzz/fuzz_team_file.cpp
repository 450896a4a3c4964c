// The team-file readers on arbitrary bytes: the shared record reader and the
// game's, which fills a club of a fresh game. They may refuse, never crash,
// and what the shared reader read is written back so that it reads the same
// again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/team_file.h"
#include "fuzz_support.h"
#include "league/game_state.h"
#include "league/team.h"
#include "platform/binary_file.h"
#include "platform/file_error.h"

namespace {
std::vector<std::uint8_t> Saved(const TTeamFile& team) {
  BinaryFile out = BinaryFile::CreateWrite("fuzz.tvt");
  team.SaveToFile(out);
  return out.Bytes();
}

void ReadIntoClub(const std::uint8_t* data, std::size_t size) {
  ReplaceGame(std::make_unique<GameState>());
  BinaryFile file = BinaryFile::FromBytes("fuzz.tvt", FuzzBytes(data, size));
  try {
    Game().New<TTeam>()->ReadTeamFile(file);
  } catch (const FileError&) {
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzCountries countries;
  countries.Reset();
  ReadIntoClub(data, size);
  BinaryFile file = BinaryFile::FromBytes("fuzz.tvt", FuzzBytes(data, size));
  TTeamFile team;
  try {
    team.LoadFromFile(file);
  } catch (const FileError&) {
    return 0;
  }
  const std::vector<std::uint8_t> saved = Saved(team);
  BinaryFile again = BinaryFile::FromBytes("fuzz.tvt", saved);
  TTeamFile reread;
  reread.LoadFromFile(again);
  FuzzRequire(again.AtEnd() && Saved(reread) == saved);
  return 0;
}
