/*
 * Derives a proposed name from a path, and compares two paths first as text and then through the
 * file system.
 */
#include "editor/team_file_names.h"

#include <filesystem>

#include "platform/text.h"

std::string ProposedTeamFileName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Without a dot, find gives npos and the whole name is kept; "EQUIPAS/porto.b.tvt" ends as
  // "PORTO".
  name = name.substr(0, name.find('.'));
  return UpperCase1252(Utf8ToCp1252(name));
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
  // A path that cannot be examined, such as a missing file, counts as different instead of
  // throwing.
  return std::filesystem::equivalent(a, b, error) && !error;
}
