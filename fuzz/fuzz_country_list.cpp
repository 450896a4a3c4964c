// The country list and a country group read from arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "foundation/country.h"
#include "fuzz_support.h"
#include "platform/file_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzScratch scratch;
  const std::string path = scratch.Write("country.txe", data, size);
  try {
    auto countries = TListOfCountries::LoadFromFile(path);
    // The same bytes as a group file, against the list just read.
    TListOfBosmanCountries group(path, "Bosman", *countries);
  } catch (const FileError&) {
  }
  return 0;
}
