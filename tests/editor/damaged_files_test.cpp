// The editor with damaged and unwritable files: every case starts, tells the
// person once and loses nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/country_list_at_exit.h"
#include "editor/open_team_dlg.h"
#include "editor/save_team_dlg.h"
#include "editor_test_support.h"
#include "foundation/assign_nac_dlg.h"
#include "foundation/unit_start_up.h"
#include "platform/cp1252.h"
#include "platform/file_faults.h"
#include "platform/text.h"

namespace {

constexpr off_t kThreeGigabytes = off_t{3} << 30;

class EditorFiles;

// One case: the fault made in the files, what the person does in the main
// window before he quits, and the windows he sees meanwhile with his answer
// in each.
struct DamagedFileCase {
  const char* name;
  // Makes the fault; answers the file whose state must survive the run.
  std::function<std::string(EditorFiles&)> damage;
  std::function<void(TEditor_Main&)> act;
  std::vector<answer::Step> person;
};

void PrintTo(const DamagedFileCase& c, std::ostream* out) { *out << c.name; }

// The editor's data folder and a settings folder of its own; the editor
// starts on them as the program does, and everything is put back afterwards.
class EditorFiles : public testing::TestWithParam<DamagedFileCase> {
 protected:
  EditorFiles() {
    savedSettings_ = std::move(SettingsIni);
    MakeEditorDataFolder(data_);
    if (const char* config = std::getenv("XDG_CONFIG_HOME")) savedConfig_ = config;
    ::setenv("XDG_CONFIG_HOME", config_.Path().c_str(), 1);
  }
  ~EditorFiles() override {
    FreeEditorWindows();
    PlopCountries.reset();
    BosmanCountries.reset();
    Countries.reset();
    StartAborted = false;
    WizardRunning = false;
    informTransfers = savedInformTransfers_;
    SettingsIni = std::move(savedSettings_);
    DataDirectory = savedDataDirectory_;
    SetCurrentFolder(savedFolder_);
    if (savedConfig_)
      ::setenv("XDG_CONFIG_HOME", savedConfig_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
  }

 public:
  std::string Data(const std::string& name) const { return data_ / name; }
  std::string Team(const std::string& fileName) const {
    return Data("EQUIPAS/" + fileName + ".tvt");
  }
  std::string WriteTeam(const std::string& fileName, const TTeamFile& team) const {
    team.SaveToPath(Team(fileName));
    return Team(fileName);
  }

  // The program's start-up with its main window, the person's acts, and the
  // end of the run.
  void RunTheEditor(const std::function<void(TEditor_Main&)>& act) {
    InitSharedUnits();
    DataDirectory = data_.Path();
    CreateEditorWindows();
    Editor_Main->Show();  // its activation starts it
    Editor_Main->Start();
    act(*Editor_Main);
    Editor_Main->CloseApplication();
    SaveCountriesAtExit(Editor_Main->CountryListRead());
  }

 private:
  TempFolder data_;
  TempFolder config_;
  std::optional<std::string> savedConfig_;
  std::unique_ptr<IniFile> savedSettings_;
  std::string savedDataDirectory_ = DataDirectory;
  std::string savedFolder_ = CurrentFolder();
  bool savedInformTransfers_ = informTransfers;
};

TEST_P(EditorFiles, StartTellOnceAndLoseNothing) {
  const DamagedFileCase& c = GetParam();
  ExpectFileSurvives(c.damage(*this), [&] {
    ModalScript person(c.person);
    RunTheEditor(c.act);
  });
}

// The person's acts and answers.

void OpenTheTeam(TEditor_Main& main) { main.AbrirClick(); }

// Opens the team, changes its level and asks for a new team, which first
// closes the changed one.
void ChangeTheTeamAndStartAnother(TEditor_Main& main) {
  main.AbrirClick();
  ASSERT_NE(main.Session().CurrentTeam(), nullptr);
  main.Session().CurrentTeam()->Attr.Level = 3;
  main.Session().MarkModified();
  main.NovaequipaClick();
  EXPECT_TRUE(main.Session().TeamModified()) << "the team is still open and changed";
}

std::string SettingsWriteError() {
  return "Erro de escrita no ficheiro " + Utf8ToCp1252(SettingsFilePath()) + ".";
}

// The unknown-code window for `code`: "Adicionar..." as `addable` says, the
// countries offered; the person picks `country`.
answer::Step AssignCountry(const std::string& code, bool addable, std::vector<std::string> offered,
                           const std::string& country) {
  return {"assignNacDlg", [=](Form& form) {
            auto& dlg = static_cast<TassignNacDlg&>(form);
            EXPECT_NE(dlg.textDescricao.Caption().find(" " + code + " "), std::string::npos);
            EXPECT_EQ(dlg.AddBtn.Enabled(), addable) << code;
            EXPECT_EQ(dlg.comboBoxOfCountries.Items().Texts(), offered);
            dlg.comboBoxOfCountries.Pick(dlg.comboBoxOfCountries.Items().IndexOf(country));
            dlg.OKBtn.Click();
          }};
}

// The open dialog lists exactly one team, the person opens it.
answer::Step OpenTheOnlyTeam() {
  return {"OpenTeamDlg", [](Form&) {
            EXPECT_EQ(OpenTeamDlg->listBoxOfTeams.Items().Count(), 1);
            OpenTeamDlg->listBoxOfTeams.Pick(0);
            OpenTeamDlg->OKBtn.Click();
          }};
}

const std::vector<std::string> kAllCountries = {"Angola", "Brasil", "Espanha", "França"_cp,
                                                "Portugal"};

// A team whose players, and the team itself, carry `code`.
TTeamFile TeamOf(const std::string& shortName, const std::string& code) {
  TTeamFile team = FixtureTeam(shortName, 15);
  team.Team.Country = code;
  for (TPlayerAttr& player : team.Players) player.Country = code;
  return team;
}

// A settings file that holds every value the editor writes at start-up.
std::string SettingsAsTheEditorWrites(const std::string& more = "") {
  const std::string text = "[System]\ndirectory=" + ProgramFolder() + "\n" + more;
  AtomicWriteFile(SettingsFilePath(), std::vector<std::uint8_t>(text.begin(), text.end()));
  MakeReadOnly(SettingsFilePath());
  return SettingsFilePath();
}

const DamagedFileCase kCases[] = {
    {"ASettingsFileThatIsAFolder",
     [](EditorFiles& files) {
       files.WriteTeam("ESPANHOL", TeamOf("ESPANHOL", "ESP"));
       MakeFolder(SettingsFilePath());
       return SettingsFilePath();
     },
     [](TEditor_Main& main) {
       main.AbrirClick();
       EXPECT_EQ(main.flagDraw.Hint(), "Espanha") << "the country list was read";
     },
     // Told once, though written at start-up and when the main window starts.
     {answer::Told(SettingsWriteError), answer::Open(0, 0)}},
    {"AReadOnlySettingsFileThatNeedsNoWrite",
     [](EditorFiles& files) {
       files.WriteTeam("MAPPED", TeamOf("MAPPED", "XYZ"));
       return SettingsAsTheEditorWrites("[Nac Substitutions]\nXYZ=ESP\n");
     },
     [](TEditor_Main& main) {
       main.AbrirClick();
       EXPECT_EQ(main.Session().CurrentTeam()->Players.Player(15).Attr.Country.str(), "ESP");
     },
     {answer::Open(0, 0)}},
    {"AReadOnlySettingsFileWhenAnUnknownCodeIsAnswered",
     [](EditorFiles& files) {
       files.WriteTeam("UNKNOWN", TeamOf("UNKNOWN", "XYZ"));
       return SettingsAsTheEditorWrites();
     },
     [](TEditor_Main& main) {
       main.AbrirClick();
       EXPECT_EQ(main.Session().CurrentTeam()->Players.Player(15).Attr.Country.str(), "ESP")
           << "the answer holds for every player of the run";
     },
     {answer::Open(0, 0), AssignCountry("XYZ", true, kAllCountries, "Espanha"),
      answer::Told(SettingsWriteError)}},
    {"ACountryListCutInsideAnEntry",
     [](EditorFiles& files) {
       files.WriteTeam("ESPANHOL", TeamOf("ESPANHOL", "ESP"));
       std::vector<std::uint8_t> bytes = ReadWholeFile(files.Data("country.txe"));
       bytes.pop_back();
       AtomicWriteFile(files.Data("country.txe"), bytes);
       return files.Data("country.txe");
     },
     OpenTheTeam,
     {answer::Told([] { return std::string("country.txe"); }, "Ficheiro inválido"_cp),
      answer::Open(0, 0), AssignCountry("ESP", true, {"PORTUGAL"}, "PORTUGAL")}},
    {"AHugeFileAmongTheTeamFiles",
     [](EditorFiles& files) {
       files.WriteTeam("ESPANHOL", TeamOf("ESPANHOL", "ESP"));
       MakeHugeFile(files.Team("BIG"), kThreeGigabytes);
       return files.Team("BIG");
     },
     OpenTheTeam,
     {OpenTheOnlyTeam()}},
    {"AReadOnlyTeamFile",
     [](EditorFiles& files) {
       const std::string path = files.WriteTeam("ESPANHOL", TeamOf("ESPANHOL", "ESP"));
       MakeReadOnly(path);
       return path;
     },
     ChangeTheTeamAndStartAnother,
     {answer::Open(0, 0), answer::Ok("SaveTeamDlg"),
      answer::Told(
          [] {
            return "Erro a abrir o ficheiro " + Utf8ToCp1252(DataDirectory) +
                   "/EQUIPAS/ESPANHOL.tvt.";
          },
          "Erro"),
      answer::DontSave()}},
    {"CodesTheFilesCannotKeep",
     [](EditorFiles& files) {
       TTeamFile team = FixtureTeam("ODDCODES");
       team.Players[1].Country = "A/B";
       team.Players[2].Country = "AB ";
       return files.WriteTeam("ODDCODES", team);
     },
     OpenTheTeam,
     {answer::Open(0, 0), AssignCountry("A/B", false, kAllCountries, "Angola"),
      AssignCountry("AB ", false, kAllCountries, "Brasil")}},
    {"AFileNameTheSaveQuestionRefuses",
     [](EditorFiles& files) { return files.WriteTeam("ESPANHOL", TeamOf("ESPANHOL", "ESP")); },
     ChangeTheTeamAndStartAnother,
     {answer::Open(0, 0),
      {"SaveTeamDlg",
       [](Form& form) {
         SaveTeamDlg->teamFilename.SetText("A.B");
         SaveTeamDlg->OKBtn.Click();
         EXPECT_EQ(SaveTeamDlg->ModalResult(), mrNone);
         EXPECT_TRUE(SaveTeamDlg->labelWarning.Visible());
         EXPECT_EQ(SaveTeamDlg->labelWarning.Caption(), "Nome do ficheiro inválido"_cp);
         SaveTestScreenshot(form, "save_team_dlg_invalid_name");
         SaveTeamDlg->teamFilename.SetText("AB");
         EXPECT_FALSE(SaveTeamDlg->labelWarning.Visible()) << "typing hides the warning";
         SaveTeamDlg->CancelBtn.Click();
       }},
      answer::DontSave()}},
};

INSTANTIATE_TEST_SUITE_P(DamagedFiles, EditorFiles, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DamagedFileCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
