#include "editor/team_file_names.h"

#include <algorithm>
#include <filesystem>

#include "foundation/settings.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {
constexpr std::size_t kMaxFileNameLength = 8;
constexpr char kTeamFolderName[] = "EQUIPAS";
constexpr char kTeamFileExtension[] = ".tvt";
}  // namespace

std::string TeamFolder() { return DataPath(DataDirectory, kTeamFolderName); }

bool IsValidTeamFileName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxFileNameLength &&
         std::all_of(name.begin(), name.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

std::string TeamFilePathFor(std::string_view name) {
  const std::string fileName = std::string(name) + kTeamFileExtension;
  const std::string folder = TeamFolder();
  return DataPath(folder, fileName);
}

std::string ProposedTeamFileName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  return UpperCase1252(Utf8ToCp1252(name));
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}
