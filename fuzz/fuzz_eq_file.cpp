// The import of an old .eq team file on arbitrary bytes: it may refuse, never
// crash; the imported team is shown, checked and saved as a team file that
// reads back.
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
  BinaryFile file = BinaryFile::FromBytes("fuzz.eq", FuzzBytes(data, size));
  TEditorTeam team;
  try {
    team.ImportOldTeamFile(file);
  } catch (const FileError&) {
    return 0;
  }
  BinaryFile saved = BinaryFile::FromBytes("fuzz.tvt", ShowCheckAndSave(team));
  TEditorTeam reread;
  reread.LoadFromFile(saved);
  FuzzRequire(saved.AtEnd() && ReadsBackAs(ShowCheckAndSave(reread)));
  return 0;
}
