/*
 * Runs the dialogs that set up a new game: choosing or naming a saved game, selecting countries,
 * choosing a currency and drawing clubs for the people who play. A test first writes the files and
 * settings it needs, then installs a handler, then calls a NewGameUi method that opens the dialog
 * modally. The handler acts as the person inside that modal loop, so it must exist before the
 * call, and it has to close the dialog for the call to return. Checks after the call read the
 * return value and what the dialog left in the shared game data. The country and currency dialogs
 * are destroyed by use, so tests that run them twice create them again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "foundation/shared_windows.h"
#include "foundation/team_file.h"
#include "foundation/window_test_support.h"
#include "league/coach.h"
#include "league/currency.h"
#include "league/division.h"
#include "league/league_test_support.h"
#include "league/saved_game.h"
#include "league/scripted_random.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "platform/test_driver.h"
#include "screens/currency_dlg.h"
#include "screens/get_teams_dlg.h"
#include "screens/new_game_ui.h"
#include "screens/select_countries_dlg.h"
#include "screens/select_game_dlg.h"

namespace {

// The new-game windows over a data folder of countries, with the shared
// windows the waits need; each window is made anew for its test.
class NewGameDlgsTest : public LeagueTest {
 protected:
  NewGameDlgsTest() {
    CreateSharedWindows(SharedWindowsOf::Game);
    MakeFolder(countries.folder / "EQUIPAS");
    MakeFolder(countries.folder / "JOGOS");
  }
  // The destructor body runs before the members are destroyed, so the shared windows go before the
  // dialogs held by forms.
  ~NewGameDlgsTest() override { FreeSharedWindows(); }

  // Team files a new game can field.
  void WriteTeams(const std::string& country, int count) {
    for (int i = 0; i < count; ++i) {
      const std::string name = country + std::to_string(i);
      // Counting from 100 keeps the file numbers at three digits, so they sort in the order
      // written: 33 teams of ESP become ESP100 to ESP132, while the clubs inside are named ESP0 to
      // ESP32.
      AtomicWriteFile(countries.folder / ("EQUIPAS/" + country + std::to_string(100 + i) + ".tvt"),
                      TeamFileBytes(name, country, FourteenPlayers(name)));
    }
  }

  // The size is a minimum: zeros are added after the description until it is reached, and a longer
  // description is not cut. The tests use 200 bytes for a game that the list shows and 10 for one
  // that it leaves out.
  void WriteSavedGame(const std::string& name, const std::string& description, int size) {
    BinaryFile file = BinaryFile::CreateWrite(countries.folder / ("JOGOS/" + name + ".t98"));
    WriteDoublyCodedString(file, description);
    while (static_cast<int>(file.Size()) < size) file.WriteU8(0);
    file.Commit();
  }

  // Runs `act` in the modal loop of the window named `form`; the waits pass.
  template <typename Dlg, typename Act>
  static ScopedModalHandler Answer(Act act) {
    // The act is copied into the handler because the handler outlives this call; the caller must
    // keep the returned object for as long as the dialog runs.
    return ScopedModalHandler([act](Form& form) {
      // A wait window can reach this handler too, and without the early return the cast below
      // would throw std::bad_cast for it.
      if (form.Name() == "waitDlg") return;
      act(dynamic_cast<Dlg&>(form));
    });
  }

  FormSet forms{selectGameDlg, selectCountriesDlg, currencyDlg, getTeamsDlg};
  NewGameUi windows;
};

TEST_F(NewGameDlgsTest, SavedGameIsPreselectedAndContinued) {
  WriteSavedGame("LIGA", "Ana\r01-02-1998", 200);
  WriteSavedGame("VAZIO", "x", 10);  // named but never saved
  SettingsIni->WriteString("System", "lastGame", "LIGA");
  auto handler = Answer<TselectGameDlg>([](TselectGameDlg& dlg) {
    EXPECT_EQ(dlg.Caption(), "Torvalo 98");
    ASSERT_EQ(dlg.ListBoxGames.Items().Count(), 1) << "a short file is no saved game";
    EXPECT_TRUE(dlg.RadioContinueGame.Checked());
    EXPECT_EQ(dlg.labelGameDescription.Caption(), "Ana\r01-02-1998");
    SaveTestScreenshot(dlg, "select_game_continue");
    // A close request is refused while the dialog waits for a decision; OK or Cancel has to end
    // it.
    TestDriver::RequestClose(dlg);
    EXPECT_TRUE(dlg.Showing()) << "the window closed without a choice";
    dlg.OKBtn.Click();
  });
  std::string name;
  EXPECT_TRUE(windows.RunSelectGame(name));
  EXPECT_EQ(name, "LIGA");
}

// With a saved game preselected, a click into the name box chooses a new
// game, and the name typed there is the new game's.
TEST_F(NewGameDlgsTest, ClickIntoTheNameChoosesANewGame) {
  WriteSavedGame("LIGA", "Ana", 200);
  SettingsIni->WriteString("System", "lastGame", "LIGA");
  auto handler = Answer<TselectGameDlg>([](TselectGameDlg& dlg) {
    ASSERT_TRUE(dlg.RadioContinueGame.Checked());
    // A simulated click takes the same route as a person's, so it moves the focus as well as the
    // choice, and the text typed next lands in the box.
    TestDriver::ClickMouse(dlg.textGameName, 10, 10);
    EXPECT_TRUE(dlg.RadioNewGame.Checked());
    EXPECT_FALSE(dlg.RadioContinueGame.Checked());
    TestDriver::TypeText(dlg, "novo");
    TestDriver::ClickMouse(dlg.OKBtn, 10, 10);
  });
  std::string name;
  EXPECT_FALSE(windows.RunSelectGame(name)) << "the saved game was continued";
  // Typed in lower case, the name comes back in capitals.
  EXPECT_EQ(name, "NOVO");
}

// A new game takes a saved game's name only when the person agrees to
// replace it; until its first save the old game stays as it was.
TEST_F(NewGameDlgsTest, NewGameNameMustMakeAFileAndSparesAnExistingGame) {
  WriteSavedGame("LIGA", "Ana", 200);
  // No file has this name, so the dialog opens with no choice made and OK disabled.
  SettingsIni->WriteString("System", "lastGame", "OUTRO");
  std::string question;
  // The entries are used in the order in which the windows open. Both message boxes open from
  // within OK clicks in the first entry, so that handler is still running while they are answered:
  // No to the first, Yes to the second.
  ModalScript script({{"selectGameDlg",
                       [&](Form& form) {
                         auto& dlg = dynamic_cast<TselectGameDlg&>(form);
                         EXPECT_FALSE(dlg.RadioContinueGame.Checked())
                             << "an unknown last game preselects nothing";
                         EXPECT_FALSE(dlg.OKBtn.Enabled());
                         dlg.RadioNewGame.Click();
                         // The hyphen passes the edit box, which turns the text into A-B, but OK
                         // then rejects the name with the warning and leaves the dialog open.
                         TestDriver::TypeText(dlg, "a-b");
                         EXPECT_EQ(dlg.textGameName.Text(), "A-B");
                         dlg.OKBtn.Click();
                         EXPECT_TRUE(dlg.labelWarning.Visible());
                         EXPECT_TRUE(dlg.Showing());
                         SaveTestScreenshot(dlg, "select_game_invalid_name");
                         dlg.textGameName.SetText("LIGA");
                         EXPECT_FALSE(dlg.labelWarning.Visible()) << "typing hides the warning";
                         // This click brings up the question that is answered No, so the dialog
                         // stays; the next click asks again, gets Yes and closes it.
                         dlg.OKBtn.Click();
                         EXPECT_TRUE(dlg.Showing()) << "the person kept the saved game";
                         dlg.OKBtn.Click();
                       }},
                      {"MessageBox",
                       [&](Form& box) {
                         question = box.Find<Label>("Message").Caption();
                         box.Find<Button>("NoBtn").Click();
                       }},
                      {"MessageBox", [](Form& box) { box.Find<Button>("YesBtn").Click(); }}});
  std::string name;
  EXPECT_FALSE(windows.RunSelectGame(name));
  EXPECT_EQ(question,
            "Já existe um jogo gravado com o nome LIGA.\nDeseja substituí-lo pelo novo jogo?"_cp);
  EXPECT_EQ(name, "LIGA");
  // RunSelectGame returns false for a new game and for a cancel alike; the clear flag shows that
  // this was a new game.
  EXPECT_FALSE(StartAborted);
  EXPECT_EQ(ReadSavedGameDescription("LIGA").value_or(""), "Ana") << "the saved game was wiped";
}

TEST_F(NewGameDlgsTest, CancelStopsTheStart) {
  auto handler = Answer<TselectGameDlg>([](TselectGameDlg& dlg) {
    EXPECT_FALSE(dlg.RadioContinueGame.Enabled()) << "there is no saved game";
    dlg.CancelBtn.Click();
  });
  std::string name;
  EXPECT_FALSE(windows.RunSelectGame(name));
  EXPECT_TRUE(StartAborted);
}

TEST_F(NewGameDlgsTest, CountriesEnableOkFrom34TeamsAndTrimAbove128) {
  // The counts sit on the limits: Spain alone has 33, one short of the 34 needed, Portugal adds
  // the missing one, and France brings the total to 134, six above the 128 that fit.
  WriteTeams("ESP", 33);
  WriteTeams("POR", 1);
  WriteTeams("FRA", 100);
  auto handler = Answer<TselectCountriesDlg>([](TselectCountriesDlg& dlg) {
    EXPECT_EQ(dlg.textAvailableTeams.Caption(), "134");
    EXPECT_EQ(dlg.textAvailableCountries.Caption(), "3");
    ASSERT_EQ(dlg.ListBoxOfCountries.Items().Count(), 3);
    // Rows are looked up by name because the list has its own order, not the order in which the
    // files were written.
    const int spain = dlg.ListBoxOfCountries.Items().IndexOf("Espanha");
    const int portugal = dlg.ListBoxOfCountries.Items().IndexOf("Portugal");
    dlg.ListBoxOfCountries.Pick(spain);
    EXPECT_FALSE(dlg.OKBtn.Enabled()) << "33 teams";
    dlg.ListBoxOfCountries.Pick(portugal);
    EXPECT_TRUE(dlg.OKBtn.Enabled()) << "34 teams";
    EXPECT_EQ(dlg.textSelectedCountries.Caption(), "2");
    dlg.selectAllBtn.Click();
    EXPECT_EQ(dlg.textSelectedTeams.Caption(), "134");
    EXPECT_NE(dlg.labelWarning.Caption().find("só comporta 128 equipas"_cp), std::string::npos);
    SaveTestScreenshot(dlg, "select_countries_all");
    dlg.OKBtn.Click();
  });
  EXPECT_TRUE(windows.SelectCountries());
  EXPECT_EQ(selectCountriesDlg, nullptr) << "the window serves once";
  // After OK, TeamCount holds the number a country may field, not the number of its files. The sum
  // must therefore be 128, with six of the 134 trimmed away and all three countries still
  // selected.
  int quota = 0;
  for (const char* code : {"ESP", "POR", "FRA"}) {
    EXPECT_TRUE(FindCountry(FindBy::Code, code)->Selected);
    quota += FindCountry(FindBy::Code, code)->TeamCount;
  }
  EXPECT_EQ(quota, 128);
}

// Each draw of the trim picks a row as the list shows it, by name, whatever
// order the files were found in.
TEST_F(NewGameDlgsTest, CountriesTrimDrawsTheRowsInTheListsOrder) {
  // Portugal's files are found first, Spain is the list's first row.
  for (int i = 0; i < 29; ++i)
    AtomicWriteFile(countries.folder / ("EQUIPAS/A" + std::to_string(100 + i) + ".tvt"),
                    TeamFileBytes("P" + std::to_string(i), "POR", FourteenPlayers("P")));
  // With Portugal's 29 these make 129 teams, one above the limit, so exactly one has to be
  // trimmed.
  for (int i = 0; i < 100; ++i)
    AtomicWriteFile(countries.folder / ("EQUIPAS/Z" + std::to_string(100 + i) + ".tvt"),
                    TeamFileBytes("E" + std::to_string(i), "ESP", FourteenPlayers("E")));
  ScriptedRandom random({0, 0});  // row 0, then a draw below its 100 files
  auto handler = Answer<TselectCountriesDlg>([](TselectCountriesDlg& dlg) {
    EXPECT_EQ(dlg.ListBoxOfCountries.Items().Texts(),
              (std::vector<std::string>{"Espanha", "Portugal"}));
    dlg.selectAllBtn.Click();
    dlg.OKBtn.Click();
  });
  EXPECT_TRUE(windows.SelectCountries());
  // One trimmed team costs two draws here: the first picks among 2 rows, the second has the bound
  // 128. Both give 0, which picks Espanha and lies below its 100 files, so Spain drops to 99.
  EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{2, 128}));
  EXPECT_EQ(FindCountry(FindBy::Code, "ESP")->TeamCount, 99);
  // Had the rows been numbered in the order the files were found, row 0 would have been Portugal
  // and the loss would show here.
  EXPECT_EQ(FindCountry(FindBy::Code, "POR")->TeamCount, 29);
}

// Sets TORVALO_SEED (or clears it, for nullptr) for a scope.
class ScopedSeedVariable {
 public:
  explicit ScopedSeedVariable(const char* seed) {
    // The value is copied into a string before Set runs, because changing the environment can
    // invalidate the pointer from getenv. An empty optional means that the variable was not set,
    // which differs from being set to an empty text.
    if (const char* before = std::getenv(kName)) saved_ = before;
    Set(seed);
  }
  ~ScopedSeedVariable() { Set(saved_ ? saved_->c_str() : nullptr); }
  // A copy would restore the variable a second time, possibly after another scope had changed it,
  // so copying is ruled out.
  ScopedSeedVariable(const ScopedSeedVariable&) = delete;
  ScopedSeedVariable& operator=(const ScopedSeedVariable&) = delete;

 private:
  static constexpr const char* kName = "TORVALO_SEED";
  static void Set(const char* seed) {
    if (seed != nullptr)
      setenv(kName, seed, 1);
    else
      unsetenv(kName);
  }
  std::optional<std::string> saved_;
};

// OK seeds the rules' generator anew, as a new game does, unless
// TORVALO_SEED fixes the run's sequence.
TEST_F(NewGameDlgsTest, CountriesOkReseedsUnlessTheRunIsSeeded) {
  // Forty teams lie between the 34 needed and the 128 that fit, so OK is enabled and no trim takes
  // numbers from the generator, which would disturb the comparison below.
  WriteTeams("POR", 40);
  for (const bool seeded : {false, true}) {
    SCOPED_TRACE(seeded ? "seeded" : "from the clock");
    const ScopedSeedVariable seed(seeded ? "7" : nullptr);
    forms.Create(selectCountriesDlg);  // each use destroys it
    GameRandom().Seed(1234);
    // Starts from the same seed as the game's generator, so the two stay in step unless OK seeds
    // the game's one anew.
    RandomGenerator untouched(1234);
    auto handler = Answer<TselectCountriesDlg>([](TselectCountriesDlg& dlg) {
      dlg.selectAllBtn.Click();
      dlg.OKBtn.Click();
    });
    EXPECT_TRUE(windows.SelectCountries());
    // Equal numbers mean that no reseeding took place, which must hold just when the variable is
    // set. Without it, two 64-bit values agreeing by chance is too unlikely to matter.
    EXPECT_EQ(GameRandom().NextU64() == untouched.NextU64(), seeded);
  }
}

TEST_F(NewGameDlgsTest, TooFewTeamsLeaveOnlyCancel) {
  WriteTeams("POR", 20);
  auto handler = Answer<TselectCountriesDlg>([](TselectCountriesDlg& dlg) {
    // A result of 0 from rfind with start 0 means that the warning begins with this text.
    EXPECT_EQ(dlg.labelWarning.Caption().rfind("São necessárias 34 equipas"_cp, 0), 0u);
    // Even with the whole list selected, 20 teams stay below 34, so OK remains disabled.
    dlg.selectAllBtn.Click();
    EXPECT_FALSE(dlg.OKBtn.Enabled());
    dlg.CancelBtn.Click();
  });
  EXPECT_FALSE(windows.SelectCountries());
}

TEST_F(NewGameDlgsTest, CurrencyOffersTheRememberedOneElseEscudos) {
  // The first case remembers a name from the table and expects its row, 3; the second remembers
  // one that the table lacks and falls back to row 0.
  for (const auto& [remembered, expected] : std::vector<std::pair<std::string, std::size_t>>{
           {CurrencyTable[3].Name, 3}, {"Zlotys", 0}}) {
    SettingsIni->WriteString("Options", "currency", remembered);
    forms.Create(currencyDlg);  // each use destroys it
    auto handler = Answer<TcurrencyDlg>([&](TcurrencyDlg& dlg) {
      EXPECT_EQ(dlg.comboCurrency.Items().Count(), 5);
      EXPECT_EQ(dlg.comboCurrency.ItemIndex(), static_cast<int>(expected));
      if (expected == 3) {
        SaveTestScreenshot(dlg, "currency");
        // Moving away from the remembered row proves that the result is the person's pick: the
        // dialog opens on 3 and the call returns 1. The other case accepts the offered row and
        // returns 0.
        dlg.comboCurrency.Pick(1);
      }
      dlg.OKBtn.Click();
    });
    EXPECT_EQ(windows.ChooseCurrency(), expected == 3 ? 1u : 0u) << remembered;
  }
}

class GetTeamsDlgTest : public NewGameDlgsTest {
 protected:
  GetTeamsDlgTest() {
    Game().Divisions = Game().New<TListOfDivisions>();
    Game().Divisions->CreateDefault();
    // Fills the division at index 3, from which the draw takes its clubs. Each club gets its own
    // coach because the draw marks a person's club through the coach's Human field.
    for (int place = 0; place < 8; ++place) {
      TTeam* club = MakeClub("C" + std::to_string(place));
      club->Attr.ForeColor = 0x00FFFFFF;
      club->Attr.BackColor = 0x00800000;
      club->Coach = Game().New<TCoach>();
      Game().Coaches.Add(club->Coach);
      Game().Divisions->Divisions(3)->Teams.Add(club);
    }
  }
};

TEST_F(GetTeamsDlgTest, NamesInRowsTwoAndFiveGetClubsAndTheDialogWaitsForADraw) {
  int opened = 0;
  auto handler = Answer<TgetTeamsDlg>([&](TgetTeamsDlg& dlg) {
    // GetHumanPlayers opens the dialog again when it was closed before a draw, so this handler
    // runs twice: the first pass tries to leave early, the second enters names and draws.
    if (++opened == 1) {
      dlg.Button1.Click();  // nobody named: no draw
      EXPECT_EQ(dlg.Button1.Caption(), "Sortear equipas");
      TestDriver::RequestClose(dlg);
      return;
    }
    EXPECT_TRUE(dlg.playerNames[0].Focused());
    // Return moves the focus to the next name instead of pressing the button, so the first row
    // stays empty and the typing goes to the second.
    TestDriver::PressKey(dlg, VK_RETURN);
    EXPECT_TRUE(dlg.playerNames[1].Focused());
    // Two characters more than the box takes; the surplus is dropped and 20 remain.
    TestDriver::TypeText(dlg, std::string(22, 'A'));
    EXPECT_EQ(dlg.playerNames[1].Text(), std::string(20, 'A'));
    dlg.playerNames[4].SetText("Bruno");
    dlg.Button1.Click();
    EXPECT_EQ(dlg.Button1.Caption(), "Fechar");
    // A row without a name gets no club, even when rows after it are filled in.
    EXPECT_TRUE(dlg.playerTeams[0].Caption().empty());
    EXPECT_FALSE(dlg.playerTeams[1].Caption().empty());
    EXPECT_FALSE(dlg.playerTeams[4].Caption().empty());
    for (const Edit& edit : dlg.playerNames) EXPECT_TRUE(edit.ReadOnly());
    SaveTestScreenshot(dlg, "get_teams_drawn");
    // After the draw the same button closes the dialog, as its caption now says.
    dlg.Button1.Click();
  });
  windows.GetHumanPlayers();
  EXPECT_EQ(opened, 2) << "closing before a draw reopens the dialog";
  int humans = 0;
  for (int place = 0; place < 8; ++place) {
    const TCoach& coach = *Game().Divisions->Divisions(3)->TeamAt(place)->Coach;
    if (coach.Human == 0) continue;
    ++humans;
    // Places 0 and 1 must be left out of the draw. That leaves places 2 to 7, six clubs for the
    // six name rows.
    EXPECT_GE(place, 2);
  }
  EXPECT_EQ(humans, 2);
}

// The yellow name is the one with the focus, however it got there; the draw
// freezes every name yellow and flat, and a name of 20 capitals fits its box.
TEST_F(GetTeamsDlgTest, HighlightFollowsTheFocusAndTheDrawFreezesTheNames) {
  // Collects the indexes of the yellow name boxes, so one comparison checks both that the right
  // row is lit and that no other is.
  const auto yellowRows = [](const TgetTeamsDlg& dlg) {
    std::vector<int> rows;
    for (int row = 0; row < kHumanPlayers; ++row)
      if (dlg.playerNames[row].Color() == clYellow) rows.push_back(row);
    return rows;
  };
  auto handler = Answer<TgetTeamsDlg>([&](TgetTeamsDlg& dlg) {
    EXPECT_EQ(yellowRows(dlg), std::vector<int>{0});
    TestDriver::PressKey(dlg, VK_TAB);
    EXPECT_EQ(yellowRows(dlg), std::vector<int>{1});
    TestDriver::ClickMouse(dlg.playerNames[5], 10, 10);
    EXPECT_EQ(yellowRows(dlg), std::vector<int>{5});
    const std::string name(20, 'A');
    TestDriver::TypeText(dlg, name);
    // The canvas must use the box's own font, or the measured width would say nothing about
    // whether the name fits.
    dlg.Canvas().Font() = dlg.playerNames[5].Font();
    // Four pixels on either side, 8 in total, are taken off the room for the text.
    constexpr int kFrameAndMargins = 2 * 4;
    EXPECT_LE(dlg.Canvas().TextWidth(name) + kFrameAndMargins, dlg.playerNames[5].Width())
        << "the name does not fit";
    TestDriver::PressKey(dlg, VK_TAB);
    // Row 5 is the last name, so Tab leaves the names for the button and no row stays yellow.
    EXPECT_TRUE(dlg.Button1.Focused());
    EXPECT_TRUE(yellowRows(dlg).empty());

    TestDriver::ClickMouse(dlg.Button1, 10, 10);
    ASSERT_EQ(dlg.Button1.Caption(), "Fechar");
    EXPECT_EQ(yellowRows(dlg), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // A click on a frozen name could still trigger the focus colouring, so the six yellow rows are
    // counted again afterwards.
    TestDriver::ClickMouse(dlg.playerNames[2], 10, 10);
    EXPECT_EQ(yellowRows(dlg).size(), 6u) << "a frozen name lost its colour";
    // Flat: the edge of a frozen name is its own yellow, not a frame.
    const TBitmap shot = dlg.Snapshot();
    const Edit& frozen = dlg.playerNames[0];
    // Samples the leftmost column at half height, where a frame would show if the box still had
    // one.
    EXPECT_EQ(shot.Pixel(frozen.Left(), frozen.Top() + frozen.Height() / 2), clYellow);
    SaveTestScreenshot(dlg, "get_teams_frozen");
    dlg.Button1.Click();
  });
  windows.GetHumanPlayers();
}

}  // namespace
