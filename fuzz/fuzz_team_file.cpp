// The game's team-file reader on arbitrary bytes: it may refuse, never crash.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/team_file.h"
#include "platform/binary_file.h"
#include "platform/file_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BinaryFile file = BinaryFile::FromBytes("fuzz.tvt", std::vector<std::uint8_t>(data, data + size));
  TTeamFile team;
  try {
    team.LoadFromFile(file);
  } catch (const FileError&) {
  }
  return 0;
}
