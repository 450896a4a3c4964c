// The game with damaged and unwritable files: every case starts, tells the
// person once and loses nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/shared_windows.h"
#include "foundation/unit_start_up.h"
#include "foundation/window_test_support.h"
#include "league/game_driver.h"
#include "league/league_test_support.h"
#include "platform/cp1252.h"
#include "platform/event.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/temp_folder.h"
#include "screens/currency_dlg.h"
#include "screens/new_game_ui.h"
#include "screens/select_countries_dlg.h"
#include "screens/select_game_dlg.h"

namespace {

constexpr off_t kThreeGigabytes = off_t{3} << 30;

// The windows that open a game are the real ones; everything after them is
// scripted, and the human coach quits at his first preparation.
class StartWindowsUi : public ScriptedUi {
 public:
  StartWindowsUi() {
    humanNames[0] = "Ana";
    quitOnPreparation = true;
  }
  void ShowAbout() override {}
  bool RunSelectGame(std::string& name) override { return windows_.RunSelectGame(name); }
  bool SelectCountries() override { return windows_.SelectCountries(); }
  std::size_t ChooseCurrency() override { return windows_.ChooseCurrency(); }

 private:
  NewGameUi windows_;
};

class GameFiles;

// One case: the fault made in the files, the windows the person then sees
// with what he does in each, and what the game holds afterwards.
struct DamagedFileCase {
  const char* name;
  // Makes the fault; answers the file whose state must survive the run.
  std::function<std::string(GameFiles&)> damage;
  std::vector<answer::Step> person;
  std::function<void()> after;
  bool diskFullAtStartUp = false;
};

void PrintTo(const DamagedFileCase& c, std::ostream* out) { *out << c.name; }

// A data folder of 34 Portuguese team files with the countries, groups and
// referees, and a settings folder of its own; the game starts on them as the
// program does, and everything is put back afterwards.
class GameFiles : public LeagueTest, public testing::WithParamInterface<DamagedFileCase> {
 protected:
  GameFiles() {
    SetErrorSink(nullptr);  // the person sees the real message boxes
    SetGameUi(&startUi);
    MakeFolder(Data("EQUIPAS"));
    MakeFolder(Data("JOGOS"));
    std::filesystem::copy_file(std::filesystem::path(TORVALO_DATA_DIR) / "referee.txe",
                               Data("referee.txe"));
    for (int i = 0; i < kMinClubs; ++i)
      AtomicWriteFile(Team("POR" + std::to_string(100 + i)),
                      TeamFileBytes("POR" + std::to_string(i), "POR", FourteenPlayers("P")));
    if (const char* config = std::getenv("XDG_CONFIG_HOME")) savedConfig_ = config;
    ::setenv("XDG_CONFIG_HOME", config_.Path().c_str(), 1);
    CreateSharedWindows(SharedWindowsOf::Game);
  }
  ~GameFiles() override {
    FreeSharedWindows();
    SetCurrentFolder(savedFolder_);
    if (savedConfig_)
      ::setenv("XDG_CONFIG_HOME", savedConfig_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    saveGameWhen = savedSaveGameWhen_;
  }

 public:
  std::string Data(const std::string& name) const { return countries.folder / name; }
  std::string Team(const std::string& fileName) const {
    return Data("EQUIPAS/" + fileName + ".tvt");
  }

  // The program's start-up, then the game as its main window runs it.
  void StartTheGame(bool diskFull) {
    {
      std::optional<FileSizeLimit> full;
      if (diskFull) full.emplace();
      InitSharedUnits();
    }
    DataDirectory = countries.folder.Path();
    RunHandler(RunGame);
  }

  StartWindowsUi startUi;
  FormSet forms{selectGameDlg, selectCountriesDlg, currencyDlg};

 private:
  TempFolder config_;
  std::optional<std::string> savedConfig_;
  std::string savedFolder_ = CurrentFolder();
  std::int16_t savedSaveGameWhen_ = saveGameWhen;
};

TEST_P(GameFiles, StartTellOnceAndLoseNothing) {
  const DamagedFileCase& c = GetParam();
  ExpectFileSurvives(c.damage(*this), [&] {
    ModalScript person(c.person);
    StartTheGame(c.diskFullAtStartUp);
  });
  if (c.after) c.after();
}

// The person's answers.

std::string InData(const std::string& name) { return Utf8ToCp1252(JoinPath(DataDirectory, name)); }

std::string SettingsWriteError() {
  return "Erro de escrita no ficheiro " + Utf8ToCp1252(SettingsFilePath()) + ".";
}

// The saved-game dialog offers `games`, nothing chosen; the person names a
// new game.
answer::Step NewGameNamed(const std::string& name, std::vector<std::string> games = {}) {
  return {"selectGameDlg", [name, games](Form& form) {
            auto& dlg = static_cast<TselectGameDlg&>(form);
            EXPECT_EQ(dlg.ListBoxGames.Items().Texts(), games);
            EXPECT_EQ(dlg.ListBoxGames.ItemIndex(), -1);
            EXPECT_EQ(dlg.RadioContinueGame.Enabled(), !games.empty());
            dlg.RadioNewGame.Click();
            dlg.textGameName.SetText(name);
            dlg.OKBtn.Click();
          }};
}

answer::Step ChoosePortugal() {
  return {"selectCountriesDlg", [](Form& form) {
            auto& dlg = static_cast<TselectCountriesDlg&>(form);
            EXPECT_EQ(dlg.textAvailableTeams.Caption(), "34");
            dlg.ListBoxOfCountries.Pick(dlg.ListBoxOfCountries.Items().IndexOf("Portugal"));
            EXPECT_TRUE(dlg.OKBtn.Enabled()) << "34 teams to play with";
            dlg.OKBtn.Click();
          }};
}

// What the person sees before, then a new game of the 34 clubs to the human
// coach's first preparation.
std::vector<answer::Step> PlayANewGame(std::vector<answer::Step> before,
                                       std::vector<std::string> savedGames = {}) {
  before.push_back(NewGameNamed("NOVO", std::move(savedGames)));
  before.push_back(ChoosePortugal());
  before.push_back(answer::Ok("currencyDlg"));
  return before;
}

void ExpectTheGameWasBuilt() {
  EXPECT_EQ(Game().AllTeams.Count(), kMinClubs);
  EXPECT_EQ(Game().SavedGameName.str(), "NOVO");
}

void WriteSettings(const std::string& text) {
  AtomicWriteFile(SettingsFilePath(), std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A team file of fourteen players with something changed in its bytes.
void WriteDamagedTeam(GameFiles& files, const std::string& name,
                      const std::function<void(std::vector<std::uint8_t>&)>& damage) {
  std::vector<std::uint8_t> bytes = TeamFileBytes(name, "POR", FourteenPlayers("D"));
  damage(bytes);
  AtomicWriteFile(files.Team(name), bytes);
}

// Where TeamFileBytes puts the level; the last player's position is 12 bytes
// from the end, before his star and the coach "Treinador".
std::size_t LevelOffset(const std::string& name) {
  return 50 + (1 + 6 + name.size()) + (1 + name.size()) + 8 + 4;
}

const DamagedFileCase kCases[] = {
    {"ADamagedLastGameIsToldAndLeftOut",
     [](GameFiles& files) {
       WriteSettings("[System]\nlastGame=LIGA\n");
       std::vector<std::uint8_t> cut(200, 0);
       cut[0] = 255;  // its description runs past the end of the file
       AtomicWriteFile(files.Data("JOGOS/LIGA.t98"), cut);
       MakeHugeFile(files.Data("JOGOS/HUGE.t98"), kThreeGigabytes);
       BinaryFile other = BinaryFile::CreateWrite(files.Data("JOGOS/OUTRO.t98"));
       WriteDoublyCodedString(other, "Rui\r01-02-1998");
       other.WriteBytes(std::vector<std::uint8_t>(200).data(), 200);
       other.Commit();
       return files.Data("JOGOS/LIGA.t98");
     },
     PlayANewGame({answer::Told([] {
                    return "Erro de leitura no ficheiro " + InData("JOGOS/HUGE.t98") +
                           ".\nErro de leitura no ficheiro " + InData("JOGOS/LIGA.t98") + ".";
                  })},
                  {"OUTRO"}),
     ExpectTheGameWasBuilt},
    {"ASettingsFileThatIsAFolder",
     [](GameFiles&) {
       MakeFolder(SettingsFilePath());
       return SettingsFilePath();
     },
     // The writes when play ends fail too, and are not told again.
     PlayANewGame({answer::Told(SettingsWriteError)}), ExpectTheGameWasBuilt},
    {"AReadOnlySettingsFile",
     [](GameFiles&) {
       WriteSettings("[System]\ndirectory=/elsewhere\n[Options]\nsaveGameWhen=1\n");
       MakeReadOnly(SettingsFilePath());
       return SettingsFilePath();
     },
     {answer::Told(SettingsWriteError), answer::Cancel("selectGameDlg")},
     [] { EXPECT_EQ(saveGameWhen, 1) << "the settings read are kept"; }},
    {"AFullDiskAtStartUp",
     [](GameFiles&) { return SettingsFilePath(); },
     {answer::Told(SettingsWriteError), answer::Cancel("selectGameDlg")},
     nullptr,
     true},
    {"ACountryListCutInsideAnEntry",
     [](GameFiles& files) {
       std::vector<std::uint8_t> bytes = ReadWholeFile(files.Data("country.txe"));
       bytes.pop_back();
       AtomicWriteFile(files.Data("country.txe"), bytes);
       return files.Data("country.txe");
     },
     {answer::Told([] { return std::string("country.txe"); }, "Ficheiro inválido"_cp),
      answer::Cancel("selectGameDlg")},
     [] { EXPECT_EQ(Countries->Count(), 1) << "PORTUGAL alone"; }},
    {"TeamFilesTheGameRefusesAreToldAndNotCounted",
     [](GameFiles& files) {
       std::vector<PlayerEntry> thirteen = FourteenPlayers("F");
       thirteen.pop_back();
       AtomicWriteFile(files.Team("FEW"), TeamFileBytes("FEW", "POR", thirteen));
       WriteDamagedTeam(files, "POS", [](auto& bytes) { bytes[bytes.size() - 12] = 7; });
       WriteDamagedTeam(files, "LVL", [](auto& bytes) { bytes[LevelOffset("LVL")] = 0; });
       WriteDamagedTeam(files, "CUT", [](auto& bytes) { bytes.resize(bytes.size() - 5); });
       const std::string junk = "isto não é uma equipa\n"_cp;
       AtomicWriteFile(files.Team("JUNK"), std::vector<std::uint8_t>(junk.begin(), junk.end()));
       MakeHugeFile(files.Team("BIG"), kThreeGigabytes);
       return files.Team("JUNK");
     },
     {NewGameNamed("NOVO"),
      answer::Told(
          [] {
            const auto team = [](const char* name) {
              return InData("EQUIPAS/" + std::string(name) + ".tvt");
            };
            return "Tamanho inválido do ficheiro "_cp + team("BIG") +
                   ".\nErro de leitura no ficheiro " + team("CUT") + ".\nA equipa do ficheiro " +
                   team("FEW") + " tem menos de 14 jogadores.\nErro de leitura no ficheiro " +
                   team("JUNK") + ".\nEquipa inválida no ficheiro "_cp + team("LVL") +
                   ".\nEquipa inválida no ficheiro "_cp + team("POS") + ".";
          },
          "", "refused_team_files"),
      ChoosePortugal(), answer::Ok("currencyDlg")},
     ExpectTheGameWasBuilt},
};

INSTANTIATE_TEST_SUITE_P(DamagedFiles, GameFiles, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DamagedFileCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
