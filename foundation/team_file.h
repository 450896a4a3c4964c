#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/team_file_records.h"

class BinaryFile;

// The largest team file a reader takes: the header, the team's texts,
// colours and level, a count of at most 32767 player records and the coach,
// every text as long as a coded string can be.
inline constexpr std::size_t kMaxTeamFileSize =
    50 + 3 * 256 + 8 + 1 + 2 + 32767 * (256 + 256 + 2) + 256;
// What a listing reads of a team file: the header and the two names.
inline constexpr std::size_t kTeamFileNamesSize = 50 + 2 * 256;

// One team file (EQUIPAS/<NAME>.tvt) in memory: the team record, a signed
// 16-bit player count with the player records, and the coach record.
class TTeamFile {
 public:
  // Reads a whole team file; a count of 0 or less means no players. Throws
  // FileError when the file ends early.
  void LoadFromFile(BinaryFile& file);
  // Throws std::length_error for more players than the count can state.
  void SaveToFile(BinaryFile& file) const;

  // Reads the file at `path` (a larger one than a team file can be is
  // refused unread); this object is left untouched when that fails.
  void LoadFromPath(const std::string& path);
  // Writes the file atomically; throws FileError and keeps the old file
  // when that fails.
  void SaveToPath(const std::string& path) const;

  TTeamAttr Team;
  std::vector<TPlayerAttr> Players;
  TCoachAttr Coach;
};
