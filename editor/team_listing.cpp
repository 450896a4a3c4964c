/*
 * Gathers the team names of one format and sorts them for display. ListTeams picks the source: two
 * formats hold one team per file and go through ListFiles with their own name reader, while the
 * DOS format gives many rows that share one file. A FileError while reading costs only the rows of
 * that file.
 */
#include "editor/team_listing.h"

#include <algorithm>

#include "foundation/coded_string.h"
#include "foundation/data_folder.h"
#include "foundation/old_team_formats.h"
#include "foundation/settings.h"
#include "foundation/team_file.h"
#include "platform/binary_file.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/list_items.h"

namespace {
constexpr std::size_t kLongNameCapacity = 40;
constexpr std::size_t kShortNameCapacity = 20;

std::vector<TTeamRow> ListFiles(const std::vector<std::string>& paths,
                                std::string (*readName)(const std::string& path)) {
  std::vector<TTeamRow> rows;
  for (const std::string& path : paths) {
    try {
      // The name is read before the row is added, so a failure leaves no half-filled row.
      rows.push_back({readName(path), path});
    } catch (const FileError&) {
      // Unreadable: not offered.
    }
  }
  return rows;
}

std::string ReadOldTeamName(const std::string& path) {
  BinaryFile file = BinaryFile::OpenHead(path, kOldTeamNameSize, kMaxOldTeamFileSize);
  std::string name;
  ReadOldString(file, name);
  DecodeOldString(name);
  return name;
}

std::vector<TTeamRow> ListDosFile() {
  std::vector<TTeamRow> rows;
  const auto path = FindPath(TeamFolderPath(), kDosTeamsFile);
  // A missing file is no error; the format simply offers no teams.
  if (!path) return rows;
  try {
    for (const std::string& name : ListDosTeams()) rows.push_back({name, *path});
  } catch (const FileError&) {
    rows.clear();
  }
  return rows;
}
}  // namespace

std::string ReadTeamShortName(const std::string& path) {
  BinaryFile file = BinaryFile::OpenHead(path, kTeamFileNamesSize, kMaxTeamFileSize);
  file.Seek(TeamFileHeader.size());
  // Read only to move past the long name, since the short name follows it.
  ReadCodedString(file, kLongNameCapacity);
  return ReadCodedString(file, kShortNameCapacity);
}

std::vector<TTeamRow> ListTeams(std::int16_t format) {
  // A format that matches none of the three, such as 0, gives an empty list.
  std::vector<TTeamRow> rows;
  if (format == kFormatTorvalo98) rows = ListFiles(TeamFilePaths(), ReadTeamShortName);
  if (format == kFormatWindows1x)
    rows = ListFiles(TeamFilePaths(DataDirectory, kOldTeamFileExtension), ReadOldTeamName);
  if (format == kFormatTorvaloIIDos) rows = ListDosFile();
  // The stable sort leaves rows that compare equal in the order they were gathered.
  std::stable_sort(rows.begin(), rows.end(), [](const TTeamRow& a, const TTeamRow& b) {
    return ListTextLess(a.Name, b.Name);
  });
  return rows;
}
