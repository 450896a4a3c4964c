#pragma once

#include <filesystem>
#include <string>

#include "foundation/settings.h"
#include "platform/temp_folder.h"

// A data folder of its own beside the default one: its country list and
// groups, referees, team files and flags, and an empty JOGOS for saved games.
// It becomes the data folder; the caller's fixture puts the old one back.
class DefaultDataFolder {
 public:
  DefaultDataFolder() {
    namespace fs = std::filesystem;
    const fs::path defaults = TORVALO_DATA_DIR;
    const fs::path here = folder_.Path();
    for (const char* name : {"country.txe", "referee.txe"})
      fs::copy_file(defaults / name, here / name);
    fs::copy(defaults / "CTRGROUP", here / "CTRGROUP");
    for (const char* name : {"EQUIPAS", "flags"})
      fs::create_directory_symlink(defaults / name, here / name);
    fs::create_directory(here / "JOGOS");
    DataDirectory = folder_.Path();
  }

  std::string Path() const { return folder_.Path(); }
  std::string SavedGame(const std::string& name) const { return folder_ / ("JOGOS/" + name); }

 private:
  TempFolder folder_;
};
