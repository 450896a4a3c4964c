/*
 * Checks names and builds the paths of the data folder. The path builders apply neither name check
 * themselves, so a name from outside must pass IsPlainFileName or IsPlainCountryCode before it is
 * handed to them.
 */
#include "foundation/data_folder.h"

#include <algorithm>

#include "platform/files.h"

namespace {
constexpr std::size_t kCountryCodeLength = 3;

bool IsCapitalOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
}  // namespace

bool IsPlainFileName(std::string_view name) {
  // all_of is true for an empty range, so the empty name needs its own test. A dot, slash or
  // accented letter fails the ranges.
  return !name.empty() && name.size() <= kFileNameLength &&
         std::all_of(name.begin(), name.end(),
                     [](char c) { return IsCapitalOrDigit(c) || (c >= 'a' && c <= 'z'); });
}

bool IsPlainCountryCode(std::string_view code) {
  return code.size() == kCountryCodeLength &&
         std::all_of(code.begin(), code.end(), IsCapitalOrDigit);
}

std::string DataFilePath(std::string_view name) { return DataPath(DataDirectory, name); }

std::string TeamFolderPath() { return DataFilePath(kTeamFolder); }

std::string TeamFilePath(std::string_view name) {
  return DataPath(TeamFolderPath(), std::string(name) + kTeamFileExtension);
}

std::vector<std::string> FilesWithExtension(std::string_view folder, std::string_view extension) {
  return ListFolder(folder, "*" + std::string(extension));
}

std::vector<std::string> TeamFilePaths(const std::string& dataFolder, std::string_view extension) {
  const std::string folder = DataPath(dataFolder, kTeamFolder);
  std::vector<std::string> paths;
  // The listing yields bare names, so each gets its folder put back in front.
  for (const std::string& name : FilesWithExtension(folder, extension))
    paths.push_back(JoinPath(folder, name));
  return paths;
}
