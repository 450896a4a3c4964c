#pragma once

#include <string>
#include <vector>

#include "foundation/team_file_records.h"

class BinaryFile;

// One team file (EQUIPAS/<NAME>.tvt) in memory: the team record, a signed
// 16-bit player count with the player records, and the coach record.
class TTeamFile {
 public:
  // Reads a whole team file; a count of 0 or less means no players. Throws
  // FileError when the file ends early.
  void LoadFromFile(BinaryFile& file);
  // Throws std::length_error for more players than the count can state.
  void SaveToFile(BinaryFile& file) const;

  // Reads the file at `path`; this object is left untouched when that fails.
  void LoadFromPath(const std::string& path);
  // Writes the file atomically; throws FileError and keeps the old file
  // when that fails.
  void SaveToPath(const std::string& path) const;

  TTeamAttr Team;
  std::vector<TPlayerAttr> Players;
  TCoachAttr Coach;
};
