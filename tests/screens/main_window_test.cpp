/*
 * Drives the program's main window with simulated mouse and key input and checks when a game
 * starts, how a cancelled or failed start ends, and how a background picture is painted. A
 * scripted interface stands in for the about box and the saved-game dialog, so a start runs from
 * the first mouse movement through ShowAbout to RunSelectGame. Tests steer that path with
 * callbacks, which have to be set before the movement because the whole start runs inside it. The
 * picture test skips the start and looks at pixels of the painted window instead.
 */
#include "screens/main_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "foundation/about_dlg.h"
#include "foundation/settings.h"
#include "foundation/wait_dlg.h"
#include "foundation/window_test_support.h"
#include "league/league_test_support.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/keys.h"
#include "platform/label.h"
#include "platform/random.h"
#include "platform/temp_folder.h"
#include "platform/test_driver.h"

namespace {

namespace fs = std::filesystem;

// The start of a game up to the saved-game dialog, which `onSelectGame`
// answers (by default it cancels, as a person may).
class StartUi : public ScriptedUi {
 public:
  void ShowAbout() override {
    ++aboutBoxes;
    if (onAbout) onAbout();
  }
  bool RunSelectGame(std::string& name) override {
    if (onSelectGame) return onSelectGame(name);
    // A false result by itself also stands for a new game, so this flag is what makes the start
    // stop.
    StartAborted = true;
    return false;
  }

  int aboutBoxes = 0;
  std::function<void()> onAbout;
  std::function<bool(std::string& name)> onSelectGame;
};

class MainWindowTest : public LeagueTest {
 protected:
  MainWindowTest() {
    SetGameUi(&startUi);
    forms.Create(aboutDlg, kGameSubVersion);
  }

  StartUi startUi;
  // Declared after startUi, so the windows are destroyed before the interface object they may
  // call.
  FormSet forms{mainWindow, waitDlg};
};

// Reads in binary so that two readings compare byte for byte; a file that cannot be opened gives
// an empty string.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(MainWindowTest, BeforeTheFirstMovementOnlyF1DoesSomething) {
  mainWindow->Show();
  EXPECT_EQ(mainWindow->Caption(), "Torvalo 98");
  // F1 opens the real about dialog without passing through ShowAbout, which is why aboutBoxes can
  // count starts alone and must stay 0 here.
  ModalScript script({{"aboutDlg", [](Form&) { aboutDlg->OKBtn.Click(); }}});
  for (Word key : {Word{VK_ESCAPE}, Word{VK_RETURN}, Word{'A'}, Word{VK_F1}})
    TestDriver::PressKey(*mainWindow, key);
  EXPECT_TRUE(mainWindow->Visible()) << "Escape closed the window";
  EXPECT_FALSE(mainWindow->Started);
  EXPECT_EQ(startUi.aboutBoxes, 0) << "a key started the game";
}

TEST_F(MainWindowTest, TheFirstMovementRunsTheGameOnceThenTheWindowCloses) {
  mainWindow->Show();
  // Runs while the start is still in progress, so the second movement and the close request both
  // arrive nested inside the first movement's handling.
  startUi.onAbout = [] {
    TestDriver::MoveMouse(*mainWindow, 40, 40);
    TestDriver::RequestClose(*mainWindow);
  };
  TestDriver::MoveMouse(*mainWindow, 20, 20);
  EXPECT_EQ(startUi.aboutBoxes, 1) << "a movement while the game ran started it again";
  EXPECT_TRUE(mainWindow->Started);
  EXPECT_FALSE(mainWindow->Visible()) << "the cancelled start left the window open";
}

TEST_F(MainWindowTest, AFailedRunShowsTheErrorThenTheProgramEndsWritingNothing) {
  MakeClub("VELHO");  // the game so far, which the end of the program frees
  MakeFolder(countries.folder / "JOGOS");
  {
    BinaryFile damaged = BinaryFile::CreateWrite(countries.folder / "JOGOS/PARTIDO.t98");
    damaged.WriteU8(7);
    damaged.Commit();
  }
  // The remembered name differs from the one picked below, so storing the pick would change the
  // settings text compared at the end.
  SettingsIni->WriteString("System", "lastGame", "ANTIGO");
  const std::string settings = FileText(countries.folder / "torv98.ini");
  startUi.onSelectGame = [](std::string& name) {
    name = "PARTIDO";
    return true;
  };
  std::string error;
  ModalScript script({{"MessageBox", [&](Form& box) {
                         error = box.Find<Label>("Message").Caption();
                         box.Find<Control>("OKBtn").Click();
                       }}});
  // Run returns when the program ends, so the movement that starts the game has to be arranged
  // before the call.
  PersonSteps person({[] { TestDriver::MoveMouse(*mainWindow, 10, 10); }});
  EXPECT_EQ(Application::Instance().Run(*mainWindow), 0);
  EXPECT_NE(error.find("PARTIDO"), std::string::npos) << error;
  EXPECT_FALSE(mainWindow->Visible());
  EXPECT_EQ(FileText(countries.folder / "torv98.ini"), settings);
  EXPECT_EQ(Game().AllTeams.Count(), 0) << "the game was not freed";
}

TEST_F(MainWindowTest, APictureIsCentredAndOneThatDoesNotLoadLeavesTheWindowGreen) {
  TBitmap flag;
  ASSERT_TRUE(flag.TryLoadFromFile(fs::path(TORVALO_DATA_DIR) / "flags/POR.bmp"));
  const struct Case {
    const char* name;
    std::function<void(const fs::path& pictures)> fill;
    bool shown;
  } cases[] = {
      {"no IMAGENS folder", nullptr, false},
      {"an empty folder", [](const fs::path& pictures) { fs::create_directory(pictures); }, false},
      {"a file that is no picture",
       [](const fs::path& pictures) {
         fs::create_directory(pictures);
         std::ofstream(pictures / "ruido.bmp") << "no picture";
       },
       false},
      {"a picture",
       [](const fs::path& pictures) {
         fs::create_directory(pictures);
         // The upper-case extension checks that the picture is found whatever the case of its
         // ending.
         fs::copy_file(fs::path(TORVALO_DATA_DIR) / "flags/POR.bmp", pictures / "bandeira.BMP");
       },
       true},
  };
  for (const Case& c : cases) {
    TempFolder data;
    DataDirectory = data.Path();
    if (c.fill) c.fill(fs::path(data.Path()) / "IMAGENS");
    // A window made anew for this case, after DataDirectory is set, cannot carry over a picture
    // from the case before.
    FormSet window{mainWindow};
    GameRandom().Seed(42);
    mainWindow->Show();
    // Repeated painting gives a stray draw from the game's generator many chances to show up in
    // the check below.
    for (int paint = 0; paint < 40; ++paint) mainWindow->Repaint();
    EXPECT_EQ(!mainWindow->BackgroundPictureName.empty(), c.shown) << c.name;
    const TBitmap shown = mainWindow->Snapshot();
    const TColor centre = shown.Pixel(shown.Width() / 2, shown.Height() / 2);
    EXPECT_EQ(centre, c.shown ? flag.Pixel(flag.Width() / 2, flag.Height() / 2) : clGreen)
        << c.name;
    // The corner stays green even with a picture, which shows that it is centred at its own size
    // and not stretched or tiled.
    EXPECT_EQ(shown.Pixel(2, 2), clGreen) << c.name;
    // The generator was seeded with 42 before the window was shown, so its next number must equal
    // the first one of a fresh generator with that seed.
    EXPECT_EQ(GameRandom().Random(1 << 30), RandomGenerator(42).Random(1 << 30))
        << c.name << ": painting drew from the game's generator";
    if (c.shown) SaveTestScreenshot(*mainWindow, "main_window_picture");
  }
}

}  // namespace
