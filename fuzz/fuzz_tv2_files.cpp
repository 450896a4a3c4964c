// The import of the DOS text files on arbitrary bytes: up to the first zero
// byte the input is equipas.tv2, after it treinad.tv2 (absent when the input
// has no zero byte). Every team listed is imported, shown, checked and saved
// as a team file that reads back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "foundation/editor_team.h"
#include "foundation/old_team_formats.h"
#include "fuzz_editor_support.h"
#include "fuzz_support.h"
#include "platform/binary_file.h"
#include "platform/file_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzScratch scratch;
  static FuzzCountries countries;
  countries.Reset();
  scratch.UseAsDataFolder();
  const std::uint8_t* split = std::find(data, data + size, 0);
  scratch.Write("EQUIPAS/equipas.tv2", data, static_cast<std::size_t>(split - data));
  if (split != data + size)
    scratch.Write("EQUIPAS/treinad.tv2", split + 1,
                  static_cast<std::size_t>(data + size - split - 1));
  try {
    const auto listed = ListDosTeams();
    for (const std::string& name : std::set<std::string>(listed.begin(), listed.end())) {
      TEditorTeam team;
      team.ImportDosTeam(name);
      BinaryFile saved = BinaryFile::FromBytes("fuzz.tvt", ShowCheckAndSave(team));
      TEditorTeam reread;
      reread.LoadFromFile(saved);
      FuzzRequire(saved.AtEnd() && ReadsBackAs(ShowCheckAndSave(reread)));
    }
  } catch (const FileError&) {
  }
  return 0;
}
