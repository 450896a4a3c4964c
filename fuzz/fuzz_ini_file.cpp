// The settings file on arbitrary bytes, read the way the programs read it:
// every option answers a value or its default, the match speed stays one of
// the table's, an unknown country code goes through [Nac Substitutions], and
// a write keeps the file readable.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/nationality.h"
#include "foundation/settings.h"
#include "foundation/speed_table.h"
#include "fuzz_support.h"
#include "platform/file_error.h"
#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzScratch scratch;
  static FuzzCountries countries;
  countries.Reset();
  SettingsIni = std::make_unique<IniFile>(scratch.Write("torv98.ini", data, size));
  (void)SettingsIni->ReadString("System", "directory", ".");
  (void)SettingsIni->ReadBool("System", "author", false);
  ReadGameOptions();
  FuzzRequire(gameTimeProfile >= 1 && gameTimeProfile <= kSpeedCount);
  (void)ReadLastGame();
  (void)ReadLastCurrency();
  try {
    std::string code = "XYZ";
    NormaliseNationality(code, "Fuzz");
    FuzzRequire(Countries->Exists(code));
    FuzzRequire(SettingsIni->ReadString("nac substitutions", "xyz", "") == code);
  } catch (const FileError&) {
  }
  return 0;
}
