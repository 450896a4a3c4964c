/*
 * Runs the options window modally against the global settings it edits and checks what it shows,
 * what each way of closing it stores and what its control page lists. A test hands Run a callback
 * that acts on the open window and finishes by clicking OK or Cancelar; the globals are compared
 * once Run has returned. These settings are shared by the whole program, so the fixture copies
 * them while it is being built and writes them back in its destructor. The lists opened from the
 * control page are recorded by the scripted UI in ui.objectLists.
 */
#include "screens/options_dlg.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/settings.h"
#include "foundation/speed_table.h"
#include "foundation/utilities.h"
#include "league/fresh_game.h"
#include "league/game_state.h"
#include "league/league_test_support.h"
#include "league/referee.h"
#include "league/team.h"
#include "platform/test_driver.h"

namespace {

// The options and the price level put back afterwards; two referees and
// three clubs, one of them with a loan and one in debt.
class OptionsDlgTest : public LeagueTest {
 protected:
  // Leste has neither a loan nor a negative balance, so each club list must come out with exactly
  // one row. Sul is added second, which is why a test reaches it as Teams(1).
  OptionsDlgTest() {
    InitSpeedTable();
    Game().Referees = Game().New<TListOfReferees>();
    for (const char* name : {"Jorge Carvalhal", "Rui Sobral"})
      Game().Referees->Add(Game().New<TReferee>(name, "POR"));
    FreshGame::NewClub("Norte")->Debt = 500000;
    FreshGame::NewClub("Sul")->Cash = -20;
    FreshGame::NewClub("Leste")->Cash = 10;
  }
  ~OptionsDlgTest() override {
    viewGetTeams = saved_.getTeams;
    gameTimeProfile = saved_.profile;
    saveGameWhen = saved_.saveWhen;
    viewComputerPenalties = saved_.penalties;
    halfTimeSubstitutions = saved_.halfTime;
    viewPsychologicalLashes = saved_.lashes;
    sound = saved_.sound;
    InflationLevel = saved_.inflation;
  }

  // Runs the window; `person` acts on it and closes it.
  static void Run(const std::function<void(TOptionsDlg&)>& person) {
    // Casting to a reference throws if some other window opens, so a wrong window cannot pass as
    // this one.
    ScopedModalHandler handler([&](Form& form) { person(dynamic_cast<TOptionsDlg&>(form)); });
    OptionsDlg->Run();
  }

  // Writes the globals directly instead of through the window, which lets a test store values that
  // no item stands for.
  static void SetOptions(std::int16_t getTeams, std::int16_t profile, std::int16_t saveWhen,
                         bool penalties, bool halfTime, std::int16_t lashes, bool beeps) {
    viewGetTeams = getTeams;
    gameTimeProfile = profile;
    saveGameWhen = saveWhen;
    viewComputerPenalties = penalties;
    halfTimeSubstitutions = halfTime;
    viewPsychologicalLashes = lashes;
    sound = beeps;
  }

  FreshGame fresh;
  FormSet forms{OptionsDlg};

 private:
  // The initialisers run before the constructor body and before the test changes anything.
  // `::sound` needs its qualifier: a plain `sound` here would name the member being initialised.
  struct {
    std::int16_t getTeams = viewGetTeams, profile = gameTimeProfile, saveWhen = saveGameWhen;
    bool penalties = viewComputerPenalties, halfTime = halfTimeSubstitutions;
    std::int16_t lashes = viewPsychologicalLashes;
    bool sound = ::sound;
    long double inflation = InflationLevel;
  } saved_;
};

TEST_F(OptionsDlgTest, CancelKeepsEveryOptionOKStoresTheChoices) {
  SetOptions(1, 6, 2, false, true, 2, true);
  // The Cancel pass has to come first. The second pass expects the same texts on opening, which
  // holds only if Cancel stored nothing.
  for (const bool accept : {false, true}) {
    SCOPED_TRACE(accept ? "OK" : "Cancelar");
    Run([&](TOptionsDlg& dlg) {
      EXPECT_EQ(dlg.comboViewGetTeams.Text(), "Quando houver humanos");
      EXPECT_EQ(dlg.comboGameTimeProfile.Text(), "Ultrassónico"_cp);
      EXPECT_EQ(dlg.comboSaveGameWhen.Text(), "De 3 em 3 jornadas");
      EXPECT_EQ(dlg.comboViewComputerPenalties.Text(), "Não"_cp);
      EXPECT_EQ(dlg.comboHalfTimeSubstitutions.Text(), "Sim");
      EXPECT_EQ(dlg.ComboViewPsichologicalLashes.Text(), "Todas");
      EXPECT_EQ(dlg.ComboSound.Text(), "Sim");
      // Some lists store the index itself and others add one: index 2 here gives viewGetTeams 2,
      // while index 0 gives gameTimeProfile 1 and saveGameWhen 1.
      dlg.comboViewGetTeams.SetItemIndex(2);
      dlg.comboGameTimeProfile.SetItemIndex(0);  // Lento
      dlg.comboSaveGameWhen.SetItemIndex(0);
      dlg.comboViewComputerPenalties.SetItemIndex(1);
      dlg.comboHalfTimeSubstitutions.SetItemIndex(0);
      dlg.ComboViewPsichologicalLashes.SetItemIndex(0);
      dlg.ComboSound.SetItemIndex(1);
      (accept ? dlg.OKBtn : dlg.CancelBtn).Click();
    });
    // OK is meant to change the values, so the checks for unchanged ones below apply to the Cancel
    // pass alone.
    if (accept) break;
    EXPECT_EQ(viewGetTeams, 1);
    EXPECT_EQ(gameTimeProfile, 6);
    EXPECT_EQ(saveGameWhen, 2);
    EXPECT_FALSE(viewComputerPenalties);
    EXPECT_TRUE(halfTimeSubstitutions);
    EXPECT_EQ(viewPsychologicalLashes, 2);
    EXPECT_TRUE(sound);
  }
  EXPECT_EQ(viewGetTeams, 2);
  EXPECT_EQ(gameTimeProfile, 1);
  EXPECT_EQ(saveGameWhen, 1);
  EXPECT_TRUE(viewComputerPenalties);
  EXPECT_FALSE(halfTimeSubstitutions);
  EXPECT_EQ(viewPsychologicalLashes, 0);
  // Index 1 was picked in ComboSound and leaves sound off, whereas index 1 turned
  // viewComputerPenalties on.
  EXPECT_FALSE(sound) << "beeps are off for the rest of the run";
}

TEST_F(OptionsDlgTest, AStoredOptionOutsideTheItemsSurvivesOK) {
  // 7, 9, 0 and -1 are values for which their lists have no item.
  SetOptions(7, 9, 0, false, false, -1, false);
  Run([](TOptionsDlg& dlg) {
    EXPECT_EQ(dlg.comboViewGetTeams.ItemIndex(), -1);
    EXPECT_EQ(dlg.comboGameTimeProfile.ItemIndex(), 0) << "an unknown speed shows the first";
    EXPECT_EQ(dlg.comboSaveGameWhen.ItemIndex(), -1);
    EXPECT_EQ(dlg.ComboViewPsichologicalLashes.ItemIndex(), -1);
    dlg.OKBtn.Click();
  });
  // A list with nothing selected leaves its setting alone, so 7 stays 7. The speed list differs:
  // it fell back to index 0, and OK therefore replaces 9 with 1.
  EXPECT_EQ(viewGetTeams, 7);
  EXPECT_EQ(gameTimeProfile, 1);
  EXPECT_EQ(saveGameWhen, 0);
  EXPECT_EQ(viewPsychologicalLashes, -1);
}

TEST_F(OptionsDlgTest, TheInflationLevelShowsInTenthsRoundedToEven) {
  // The level is multiplied by ten and a half goes to the even neighbour: 2.25 gives 22.5 and
  // shows 22, 2.75 gives 27.5 and shows 28. These levels are exact in binary, so the halves are
  // true ties.
  const std::pair<long double, const char*> cases[] = {
      {2.0L, "20"}, {2.25L, "22"}, {2.75L, "28"}, {0.5L, "5"}};
  for (const auto& [level, text] : cases) {
    InflationLevel = level;
    Run([&](TOptionsDlg& dlg) {
      EXPECT_EQ(dlg.textInflationLevel.Caption(), text);
      dlg.CancelBtn.Click();
    });
  }
}

TEST_F(OptionsDlgTest, TheControlPageListsRefereesAndClubsWithLoansOrInDebt) {
  Run([](TOptionsDlg& dlg) {
    for (int page = 0; page < dlg.TabbedNotebook1.PageCount(); ++page) {
      dlg.TabbedNotebook1.SetPageIndex(page);
      SaveTestScreenshot(dlg, "options_" + std::to_string(page));
    }
    dlg.Button1.Click();
    dlg.eqEmprestimoBtn.Click();
    dlg.eqEndividadasBtn.Click();
    // Sul's debt is cleared while the window is open. The next click must give an empty list,
    // which shows that the list is built anew on each click and that a balance of 0 is not debt.
    Game().AllTeams.Teams(1)->Cash = 0;
    dlg.eqEndividadasBtn.Click();
    dlg.OKBtn.Click();
  });
  // Stops the test on a wrong count, since the loop below indexes four entries.
  ASSERT_EQ(ui.objectLists.size(), 4u);
  const ScriptedUi::ObjectList expected[] = {
      {"Árbitros"_cp, 0, 0, 2, 2},
      {"Equipas com empréstimos"_cp, 18, 0, 0, 1},
      {"Equipas endividadas", 34, 0, 0, 1},
      {"Equipas endividadas", 34, 0, 0, 0},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ui.objectLists[i].title, expected[i].title);
    EXPECT_EQ(ui.objectLists[i].columns, expected[i].columns);
    EXPECT_EQ(ui.objectLists[i].flags, expected[i].flags);
    EXPECT_EQ(ui.objectLists[i].rows, expected[i].rows);
  }
}

}  // namespace
