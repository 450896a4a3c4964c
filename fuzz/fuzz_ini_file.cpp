// The settings file on arbitrary bytes: reads answer values or defaults, and a
// write keeps the file readable.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/file_error.h"
#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzScratch scratch;
  IniFile ini(scratch.Write("torv98.ini", data, size));
  (void)ini.ReadString("System", "directory", ".");
  (void)ini.ReadInteger("Options", "saveGameWhen", 2);
  (void)ini.ReadBool("Options", "sound", true);
  try {
    ini.WriteString("Nac Substitutions", "XYZ", "POR");
    (void)ini.ReadString("nac substitutions", "xyz", "");
  } catch (const FileError&) {
  }
  return 0;
}
