// The editor's read of a whole team file on arbitrary bytes: it may refuse,
// never crash; a team it read is shown, checked and saved, and the saved file
// reads back as the same team.
#include <cstddef>
#include <cstdint>

#include "foundation/editor_team.h"
#include "fuzz_editor_support.h"
#include "fuzz_support.h"
#include "platform/binary_file.h"
#include "platform/file_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzCountries countries;
  countries.Reset();
  BinaryFile file = BinaryFile::FromBytes("fuzz.tvt", FuzzBytes(data, size));
  TEditorTeam team;
  try {
    team.LoadFromFile(file);
  } catch (const FileError&) {
    return 0;
  }
  FuzzRequire(ReadsBackAs(ShowCheckAndSave(team)));
  return 0;
}
