#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_main.h"
#include "editor/editor_windows.h"
#include "foundation/country.h"
#include "foundation/country_test_support.h"
#include "foundation/settings.h"
#include "foundation/team_file.h"
#include "foundation/window_test_support.h"
#include "platform/button.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/temp_folder.h"

// A player of a fixture team: name, position, country.
struct FixturePlayer {
  std::string name;
  std::uint8_t position;
  std::string country = "POR";
};

// A team file the editor may save: 1 goalkeeper and `outfield` outfield
// players, Portuguese, named after the team.
inline TTeamFile FixtureTeam(const std::string& shortName, int outfield = 13) {
  TTeamFile team;
  team.Team.LongName = shortName + " FUTEBOL CLUBE";
  team.Team.ShortName = shortName;
  team.Team.ForeColor = 0x00FFFF;
  team.Team.BackColor = 0x800000;
  team.Team.Country = "POR";
  team.Team.Level = 12;
  for (int i = 0; i <= outfield; ++i) {
    TPlayerAttr& player = team.Players.emplace_back();
    player.SetName(shortName.substr(0, 3) + " Jogador " + std::to_string(i + 1));
    player.Position = static_cast<std::uint8_t>(i == 0 ? 0 : 1 + i % 3);
  }
  team.Coach.Name = "Treinador " + shortName.substr(0, 3);
  return team;
}

// The editor's data folder in tests: a few countries with their groups and
// flags, and an empty EQUIPAS.
inline void MakeEditorDataFolder(const TempFolder& data) {
  WriteCountryLists(data);
  MakeFolder(data / "EQUIPAS");
  MakeFolder(data / "flags");
  for (const char* code : {"POR", "ESP", "BRA"}) {
    const std::string name = std::string(code) + ".bmp";
    if (auto flag = FindPath(TORVALO_DATA_DIR, "flags/" + name))
      std::filesystem::copy_file(*flag, data / ("flags/" + name));
  }
}

// A data folder for one test (MakeEditorDataFolder), its settings file, and
// every window of the editor with the main window started on it. Everything
// is put back afterwards.
class EditorTest : public testing::Test {
 protected:
  EditorTest() {
    savedSettings_ = std::move(SettingsIni);
    savedDataDirectory_ = DataDirectory;
    savedInformTransfers_ = informTransfers;
    SettingsIni = std::make_unique<IniFile>(data / "torv98.ini");
    DataDirectory = data.Path();
    MakeEditorDataFolder(data);
    CreateEditorWindows();
    Editor_Main->Show();  // its activation starts it
    Editor_Main->Start();
  }
  ~EditorTest() override {
    FreeEditorWindows();
    PlopCountries.reset();
    BosmanCountries.reset();
    Countries.reset();
    WizardRunning = false;
    informTransfers = savedInformTransfers_;
    SettingsIni = std::move(savedSettings_);
    DataDirectory = savedDataDirectory_;
  }

  TEditor_Main& Main() { return *Editor_Main; }
  TEditorSession& Session() { return Editor_Main->Session(); }
  std::string TeamPath(const std::string& name) { return data / ("EQUIPAS/" + name + ".tvt"); }
  // Writes a fixture team file under EQUIPAS.
  std::string WriteTeam(const std::string& fileName, const TTeamFile& team) {
    const std::string path = TeamPath(fileName);
    team.SaveToPath(path);
    return path;
  }
  static TTeamFile ReadTeam(const std::string& path) {
    TTeamFile team;
    team.LoadFromPath(path);
    return team;
  }

  TempFolder data;

 private:
  std::unique_ptr<IniFile> savedSettings_;
  std::string savedDataDirectory_;
  bool savedInformTransfers_ = true;
};

// Answers of the editor's dialogs for a ModalScript, as a person gives them.
namespace answer {

// The five dialogs of the new-team wizard, filled in and accepted.
std::vector<Step> Wizard(const std::string& longName, const std::string& shortName,
                         const std::string& country, int level, const std::string& coach,
                         bool screenshots = false);
// One player added in the player dialog (position 0 to 3).
Step Player(const std::string& name, int position, bool screenshot = false);
// The save question answered "do not save".
Step DontSave();
// The save question answered with a file name.
Step SaveAs(const std::string& fileName);
// The open dialog: the format (0 to 2 in the drop-down) and the row.
Step Open(int format, int row, bool screenshot = false);

}  // namespace answer

// Fixtures of the older formats: a .eq file (team name, coach, country,
// level, then name, country and position of each player: the first a
// goalkeeper, the others outfield) and equipas.tv2 with treinad.tv2 (one
// block per team, the first player a goalkeeper).
void WriteOldTeamFile(const std::string& path, const std::string& team, const std::string& coach,
                      const std::string& country, const std::string& level,
                      const std::vector<std::string>& players);
void WriteDosTeams(const std::string& folder, const std::vector<std::string>& teams,
                   const std::vector<std::string>& players,
                   const std::vector<std::string>& coaches);
