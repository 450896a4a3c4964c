// The country list and a country group read from arbitrary bytes; a list
// that was read is written back so that it reads the same again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/country.h"
#include "fuzz_support.h"
#include "platform/binary_file.h"
#include "platform/file_error.h"

namespace {
std::vector<std::uint8_t> Written(const TListOfCountries& countries) {
  BinaryFile out = BinaryFile::CreateWrite("country.txe");
  countries.WriteTo(out);
  return out.Bytes();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzScratch scratch;
  const std::string path = scratch.Write("country.txe", data, size);
  try {
    auto countries = TListOfCountries::LoadFromFile(path);
    // The same bytes as a group file, against the list just read.
    TListOfBosmanCountries group(path, "Bosman", *countries);
    const std::vector<std::uint8_t> written = Written(*countries);
    const auto reread = TListOfCountries::LoadFromFile(
        scratch.Write("written.txe", written.data(), written.size()));
    FuzzRequire(Written(*reread) == written);
  } catch (const FileError&) {
  }
  return 0;
}
