/*
 * Drives the screen on which a person prepares a match, in a newly built game whose data lies in a
 * temporary folder. A test gives Prepare a callback that acts on the open screen, and an ordered
 * list of answers for the windows opened from it; Prepare returns when RunPrepareGame does. Many
 * callbacks end with Sairsemgravar1, which leaves without saving and sets Game().QuitGame. OKBtn
 * goes on to the match, and jogoSair saves and quits. Object lists, auctions, salary demands and
 * league tables are recorded in prepareUi rather than shown, and are checked there.
 */
#include "screens/prepare_game_dlg.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/country.h"
#include "foundation/formatted_item.h"
#include "foundation/settings.h"
#include "foundation/utilities.h"
#include "foundation/window_test_support.h"
#include "league/calendar.h"
#include "league/coach.h"
#include "league/currency.h"
#include "league/division.h"
#include "league/game.h"
#include "league/game_driver.h"
#include "league/history.h"
#include "league/league_test_support.h"
#include "league/line_up_choice.h"
#include "league/new_game.h"
#include "league/player.h"
#include "league/preparation.h"
#include "league/saved_game.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "league/three_balances.h"
#include "league/transfers.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "platform/temp_folder.h"
#include "platform/test_driver.h"
#include "screens/balance_dlg.h"
#include "screens/check_player_dlg.h"
#include "screens/coach_manager_dlg.h"
#include "screens/loan_dlg.h"
#include "screens/observed_players_dlg.h"
#include "screens/options_dlg.h"
#include "screens/plantel_dlg.h"
#include "screens/referee_aid_dlg.h"

namespace {

// The scripted windows, with the stadium counted.
class PrepareUi : public ScriptedUi {
 public:
  // Adds one entry for each call and opens nothing, so the vector tells both how often the stadium
  // was asked for and whether building was allowed.
  void ShowStadium(TTeam& /*club*/, TStadium& /*stadium*/, bool mayBuild) override {
    stadiums.push_back(mayBuild);
  }

  std::vector<bool> stadiums;
};

// A new game of the Portuguese clubs in escudos, one human coach, round 1's
// league games made; the human club's match is about to be prepared.
class PrepareGameTest : public LeagueTest {
 protected:
  // The order matters. The data folder must be filled and named before the countries and clubs are
  // read from it, and the generator is seeded before the game is built and the human's club drawn,
  // so that each run gets the same game.
  PrepareGameTest() {
    CreateSharedWindows(SharedWindowsOf::Game);
    SetGameUi(&prepareUi);
    CopyDefaultData(data.Path());
    DataDirectory = data.Path();
    LoadCountries();
    SelectPortugueseTeamFiles();
    Game().CurrentCurrency = CurrencyTable[0];
    GameRandom().Seed(1998);
    BuildNewGame();
    human = DrawHumanTeams({"Ana"})[0];
    StartSeason();
    Game().CurrentRound = 1;
    // Preparing the round puts the league games into DayGames, where the next loop looks for the
    // one with the human's club. The line after that loop relies on it having been found.
    for (int i = 0; i < TListOfDivisions::kLeagueDivisions; ++i)
      Game().Divisions->Divisions(i)->PrepareRound(1);
    ForEachItem<TGame>(*Game().DayGames, [&](TGame& game) {
      if (game.Home == human || game.Away == human) match = &game;
    });
    opponent = match->Home == human ? match->Away : match->Home;
    Game().SavedGameName = "TESTE";
    // With this setting, leaving the screen through Jogar in round 1 saves the game automatically,
    // which several tests count on.
    saveGameWhen = 3;
  }
  // These globals outlive the test's game, so the values from before the fixture was built are put
  // back.
  ~PrepareGameTest() override {
    saveGameWhen = savedSaveWhen_;
    InflationLevel = savedInflation_;
    EconomyFactor = savedEconomy_;
    FreeSharedWindows();
  }

  // Runs the screen; `person` acts once it shows, and the windows it opens
  // are answered in the order given.
  void Prepare(std::function<void(TprepareGameDlg&)> person,
               std::vector<std::pair<std::string, ModalScript::Answer>> windows = {}) {
    // The screen is itself the first modal window, so its step goes in front of the caller's. The
    // later steps are used while `person` is still running, as its clicks open further windows. A
    // test that expects the screen to open a second time lists another "prepareGameDlg" step.
    windows.insert(windows.begin(), {"prepareGameDlg", [person](Form& form) {
                                       person(dynamic_cast<TprepareGameDlg&>(form));
                                     }});
    ModalScript script(std::move(windows));
    RunPrepareGame(*match, *human, Game().CurrentRound);
  }

  // The row of the squad list that shows `player`.
  static int RowOf(const TTeam& club, const TPlayer* player) {
    // The rows follow the order of the squad, so the index in the squad is also the row. The cast
    // only satisfies IndexOf's parameter type.
    return club.Squad.IndexOf(const_cast<TPlayer*>(player));
  }
  // Sends a full press and release, two pixels below the top of the row. x decides what the click
  // means: near the left edge it changes the player's status, further right it shows the player.
  static void ClickRow(TprepareGameDlg& dlg, int row, int x) {
    const TRect rect = dlg.ListBoxOfPlayers.ItemRect(row);
    dlg.ListBoxOfPlayers.HandleMouseDown(MouseButton::mbLeft, 0, x, rect.Top + 2);
    dlg.ListBoxOfPlayers.HandleMouseUp(MouseButton::mbLeft, 0, x, rect.Top + 2);
  }
  // Finds the button by name, so it can answer any window that has an OKBtn.
  static void PressOK(Form& form) { form.Find<Button>("OKBtn").Click(); }
  // Returns the first midfielder whose sale nothing blocks, or null if there is none. Changing a
  // player's fields can change who is found, so tests keep the pointer rather than ask again.
  TPlayer* SellableMidfielder() const {
    TPlayer* found = nullptr;
    ForEachItem<TPlayer>(human->Squad, [&](TPlayer& player) {
      if (found == nullptr && player.Attr.Position == Midfielder &&
          human->SaleBlock(player) == SaleAllowed)
        found = &player;
    });
    return found;
  }
  // The file name comes from Game().SavedGameName, which the constructor sets to TESTE.
  std::string SavedFile() const { return data / "JOGOS/TESTE.t98"; }

  TempFolder data;
  FormSet forms{prepareGameDlg, OptionsDlg,         loanDlg,        balanceDlg,     RefereeAidDlg,
                PlantelDlg,     ObservedPlayersDlg, checkPlayerDlg, coachManagerDlg};
  PrepareUi prepareUi;
  TTeam* human = nullptr;
  TTeam* opponent = nullptr;
  TGame* match = nullptr;

 private:
  // Copied by the member initialisers, before the constructor body changes saveGameWhen.
  std::int16_t savedSaveWhen_ = saveGameWhen;
  long double savedInflation_ = InflationLevel;
  long double savedEconomy_ = EconomyFactor;
};

TEST_F(PrepareGameTest, ShowsTheMatchTheClubAndItsMoneyAndEveryPage) {
  human->Form = 3.5L;  // Round(35) lies beyond the gauge's range
  opponent->Form = 0.5L;
  TTeam* host = match->Home;
  // The result is stored with the home club, for whom it was 3:1. The human's view of it depends
  // on the draw: a win by 3:1 at home, or a defeat by 1:3 if the opponent is the host.
  host->LastResults.SetResult(1997, host == human ? *opponent : *human, 3, 1);
  const bool atHome = host == human;
  Prepare([&](TprepareGameDlg& dlg) {
    EXPECT_EQ(dlg.Caption(), human->Attr.LongName.str());
    EXPECT_EQ(dlg.Color(), static_cast<TColor>(human->Attr.BackColor));
    EXPECT_EQ(dlg.ClientWidth(), 632);
    EXPECT_EQ(dlg.ClientHeight(), 434);
    EXPECT_EQ(dlg.textCoachName.Caption(), "Ana");
    EXPECT_EQ(dlg.textCoachName.Font().Color(), static_cast<TColor>(human->Attr.ForeColor));
    EXPECT_EQ(dlg.textTeamCountry.Caption(), "Portugal");
    EXPECT_TRUE(dlg.bitmapTeamCountry.Visible());
    EXPECT_EQ(dlg.textMyDivision.Caption(), "4ª Divisão"_cp);
    EXPECT_EQ(dlg.textOpponent.Caption(), "  " + opponent->Attr.ShortName.str() + "\n  " +
                                              (atHome ? "CASA " : "FORA ") + match->Caption.str());
    EXPECT_EQ(dlg.textOpponent.Color(), static_cast<TColor>(opponent->Attr.BackColor));
    EXPECT_EQ(dlg.textLastResult.Caption(), atHome ? "V 3:1 (1997)" : "D 1:3 (1997)");
    EXPECT_TRUE(dlg.LabelLastResult.Visible());
    // The gauges show the form times ten, held within their range: 3.5 would be 35 and stops at
    // 20, while 0.5 gives 5.
    EXPECT_EQ(dlg.gaugeMoral.Progress(), 20);
    EXPECT_EQ(dlg.gaugeOpponentMoral.Progress(), 5);
    EXPECT_TRUE(dlg.ListBoxClassification.Visible());
    EXPECT_EQ(dlg.textTicketPrice.Caption(),
              TicketPriceText(match->TicketPrice, Game().CurrentCurrency));
    EXPECT_EQ(dlg.TabSet1.Tabs().Count(), 5);
    EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageJogo);
    EXPECT_FALSE(dlg.OKBtn.Enabled()) << "nobody is selected yet";
    SaveTestScreenshot(dlg, "prepare_game_jogo");

    TestDriver::PressKey(dlg, VK_F5);  // 4-4-2
    EXPECT_TRUE(dlg.OKBtn.Enabled());
    EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageSeleccao);
    EXPECT_EQ(dlg.TabSet1.TabIndex(), TprepareGameDlg::kPageSeleccao);
    SaveTestScreenshot(dlg, "prepare_game_seleccao");

    // The player is given a suspension and a nationality that make the labels of the player page
    // appear; the click on his row then has to fill that page in.
    TPlayer* player = SellableMidfielder();
    player->Suspension = 2;
    player->Nationality = SameGroup;
    ClickRow(dlg, RowOf(*human, player), 100);
    EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageJogador);
    EXPECT_EQ(dlg.textSelectedPlayerName.Caption(), player->Attr.DisplayName());
    EXPECT_EQ(dlg.LabelSuspended.Caption(), "Suspenso por 2 jogos");
    EXPECT_TRUE(dlg.LabelSuspended.Visible());
    EXPECT_FALSE(dlg.LabelInjured.Visible());
    EXPECT_TRUE(dlg.textBosmanDescription.Visible());
    EXPECT_TRUE(dlg.PanelPlayerSalary.Visible());
    SaveTestScreenshot(dlg, "prepare_game_jogador");

    for (const auto& [page, name] : {std::pair{TprepareGameDlg::kPageFinancas, "financas"},
                                     std::pair{TprepareGameDlg::kPageAdversario, "adversario"}}) {
      dlg.TabSet1.Pick(page);
      EXPECT_EQ(dlg.Notebook1.PageIndex(), page);
      SaveTestScreenshot(dlg, std::string("prepare_game_") + name);
    }
    // Calls the handler directly while the opponent's page is in front. The contract page has no
    // tab of its own, so the tab set keeps the tab it had.
    dlg.ChangeSalaryBtnClick();
    EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageContrato);
    EXPECT_EQ(dlg.TabSet1.TabIndex(), TprepareGameDlg::kPageAdversario) << "the tab stays";
    SaveTestScreenshot(dlg, "prepare_game_contrato");
    player->Suspension = 0;
    ClickRow(dlg, RowOf(*human, player), 100);
    dlg.Vender1.Click();
    EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageVender);
    SaveTestScreenshot(dlg, "prepare_game_vender");
    // A player who has moved this season may not be sold, so the same command now leads to the
    // message page with the reason for the block.
    player->MovedThisSeason = 1;
    dlg.Vender1.Click();
    EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageMensagem);
    EXPECT_EQ(dlg.textMessage.Caption(), SaleBlockMessages[MovedThisSeasonBlock]);
    SaveTestScreenshot(dlg, "prepare_game_mensagem");
    dlg.Sairsemgravar1.Click();
  });
  EXPECT_EQ(Game().QuitGame, 1);
  EXPECT_FALSE(FileExists(SavedFile())) << "round 1 would save, but not after Sair sem gravar";

  // The same screen for another club leaves nothing of the first one.
  human->Attr.Country = "XYZ";
  // -1.0 would be -10 on the gauge, which has to stop at 0. The unknown country and the cleared
  // results must likewise empty what the first run left in the same window.
  human->Form = -1.0L;
  host->LastResults.Clear();
  Prepare([&](TprepareGameDlg& dlg) {
    EXPECT_EQ(dlg.textTeamCountry.Caption(), "");
    EXPECT_FALSE(dlg.bitmapTeamCountry.Visible());
    EXPECT_EQ(dlg.gaugeMoral.Progress(), 0);
    EXPECT_EQ(dlg.textLastResult.Caption(), "");
    EXPECT_FALSE(dlg.LabelLastResult.Visible());
    EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageJogo);
    EXPECT_EQ(dlg.textSelectedPlayerName.Caption(), "");
    EXPECT_TRUE(dlg.OKBtn.Enabled()) << "the line-up the players still carry is valid";
    dlg.Sairsemgravar1.Click();
  });
}

TEST_F(PrepareGameTest, TheSixMenusHoldTheirItemsInOrderWithTheirKeys) {
  // Builds a key without modifiers unless some are given. A plain 0 in the table stands for an
  // item without a shortcut.
  const auto key = [](Word k, TShiftState shift = 0) { return ShortCut(k, shift); };
  const struct Menu {
    const char* caption;
    std::vector<std::pair<std::string, TShortCut>> items;
  } menus[] = {
      {"Torvalo",
       {{"Opções..."_cp, 0},
        {"Sair sem gravar", key(VK_F4, ssShift | ssCtrl)},
        {"Sair", key(VK_F4, ssAlt)},
        {"Acerca...", 0}}},
      {"Seleccionar",
       {{"3-3-4", key(VK_F1)},
        {"3-4-3", key(VK_F2)},
        {"4-2-4", key(VK_F3)},
        {"4-3-3", key(VK_F4)},
        {"4-4-2", key(VK_F5)},
        {"4-5-1", key(VK_F6)},
        {"5-2-3", key(VK_F7)},
        {"5-3-2", key(VK_F8)},
        {"5-4-1", key(VK_F9)},
        {"5-5-0", key(VK_F10)},
        {"6-3-1", key(VK_F11)},
        {"6-4-0", key(VK_F12)},
        {"-", 0},
        {"Automático"_cp, key('A')},
        {"Melhores", key('M')}}},
      {"Equipa",
       {{"Pedir / pagar empréstimo..."_cp, 0}, {"Estádio..."_cp, 0}, {"Historial...", 0}}},
      {"Jogador",
       {{"Vender", 0},
        {"Jogadores sob observação..."_cp, 0},
        {"Procurar...", 0},
        {"-", 0},
        {"Últimas transferências..."_cp, 0},
        {"Aquisições..."_cp, 0}}},
      {"Campeonato",
       {{"Classificação..."_cp, key('C')},
        {"Melhores marcadores...", 0},
        {"Calendário..."_cp, 0},
        {"-", 0},
        {"Últimos vencedores..."_cp, 0},
        {"Melhores marcadores de sempre...", 0}}},
      {"Treinador",
       {{"História..."_cp, 0},
        {"Gestão de treinadores..."_cp, 0},
        {"Ranking...", 0},
        {"-", 0},
        {"Perfil...", 0}}},
  };
  Prepare([&](TprepareGameDlg& dlg) {
    ASSERT_EQ(dlg.MainMenu1.Count(), 6);
    for (int m = 0; m < 6; ++m) {
      const MenuItem& menu = dlg.MainMenu1.Items(m);
      EXPECT_EQ(menu.Caption(), menus[m].caption);
      // Separators count as items too. The size is asserted because the loop below indexes the
      // expected list with the menu's own count.
      ASSERT_EQ(menu.Count(), static_cast<int>(menus[m].items.size())) << menus[m].caption;
      for (int i = 0; i < menu.Count(); ++i) {
        EXPECT_EQ(menu.Items(i).Caption(), menus[m].items[i].first);
        EXPECT_EQ(menu.Items(i).ShortCut(), menus[m].items[i].second) << menus[m].items[i].first;
        EXPECT_TRUE(menu.Items(i).Visible()) << menus[m].items[i].first;
      }
    }
    // On a league match the table is the one after the previous round.
    TestDriver::PressKey(dlg, 'C');
    dlg.Sairsemgravar1.Click();
  });
  ASSERT_EQ(prepareUi.leagueTables.size(), 1u);
  // In round 1 this is round 0, the table before any league match.
  EXPECT_EQ(prepareUi.leagueTables[0].round, Game().CurrentRound - 1);
  EXPECT_FALSE(prepareUi.leagueTables[0].autoClose);
}

TEST_F(PrepareGameTest, TheLabelsAndTheCancelButtonsBringUpTheirPages) {
  Prepare([&](TprepareGameDlg& dlg) {
    dlg.textOpponent.Click();
    EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageAdversario);
    EXPECT_EQ(dlg.TabSet1.TabIndex(), TprepareGameDlg::kPageAdversario);
    dlg.ShowPage(TprepareGameDlg::kPageJogo);
    dlg.textMoney2.Click();
    EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageFinancas);
    EXPECT_EQ(dlg.TabSet1.TabIndex(), TprepareGameDlg::kPageFinancas);

    // Either deal page goes back to the player without touching the tab.
    TPlayer* player = SellableMidfielder();
    ClickRow(dlg, RowOf(*human, player), 100);
    // Clicking the row selected the player's tab. Another tab is picked here so that the checks
    // below can tell a tab left alone from one set to the player page.
    dlg.TabSet1.Pick(TprepareGameDlg::kPageFinancas);
    // The contract page has no menu command; the null entry tells the loop to open it with its
    // button.
    const std::pair<MenuItem*, Button*> deals[] = {{&dlg.Vender1, &dlg.cancelSellBtn},
                                                   {nullptr, &dlg.cancelNewSalaryBtn}};
    for (const auto& [open, cancel] : deals) {
      if (open != nullptr)
        open->Click();
      else
        dlg.ChangeSalaryBtn.Click();
      // Without this check a deal page that failed to open would go unnoticed, as the player page
      // would already be in front when Cancel is clicked.
      EXPECT_NE(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageJogador);
      cancel->Click();
      EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageJogador) << cancel->Name();
      EXPECT_EQ(dlg.TabSet1.TabIndex(), TprepareGameDlg::kPageFinancas) << cancel->Name();
      EXPECT_TRUE(dlg.ListBoxOfPlayers.Focused()) << cancel->Name();
    }
    dlg.Sairsemgravar1.Click();
  });
}

TEST_F(PrepareGameTest, WithoutAFitGoalkeeperNoFormationIsOfferedButBestAndAutomaticPlay) {
  ForEachItem<TPlayer>(human->Squad, [](TPlayer& player) {
    // An injury to every goalkeeper leaves no fit one for a formation to use.
    if (player.Attr.Position == Goalkeeper) player.Injury = 2;
  });
  Prepare([&](TprepareGameDlg& dlg) {
    for (const MenuItem& item : dlg.FormationItems) EXPECT_FALSE(item.Enabled()) << item.Caption();
    for (MenuItem* command : {&dlg.Melhores1, &dlg.Automtico1}) {
      // Going back to the first page makes each command bring up the selection page by itself.
      dlg.ShowPage(TprepareGameDlg::kPageJogo);
      command->Click();
      // CheckSelection refuses a line-up without a goalkeeper, yet Jogar must be enabled after
      // either command. Otherwise a club in this state could not play its match.
      EXPECT_FALSE(CheckSelection(*human)) << "no goalkeeper stands on the pitch";
      EXPECT_TRUE(dlg.OKBtn.Enabled()) << command->Caption();
      EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageSeleccao);
    }
    dlg.Sairsemgravar1.Click();
  });
}

// Measures how far right a row's texts reach, in the list's own font.
class RowExtent {
 public:
  // Takes the place of a canvas in DrawItemCells and measures where it would draw. Nothing reaches
  // the real canvas except the font set through Font().
  explicit RowExtent(TCanvas& canvas) : canvas_(canvas) {}
  TFont& Font() { return canvas_.Font(); }
  TPen& Pen() { return canvas_.Pen(); }
  int TextWidth(const std::string& text) const { return canvas_.TextWidth(text); }
  // Keeps the furthest right end of any text so far: a text 30 pixels wide at x 100 raises it to
  // 130, and a later one ending at 120 leaves it there.
  void TextOut(int x, int /*y*/, const std::string& text) {
    right = std::max(right, x + canvas_.TextWidth(text));
  }
  // Lines do not count towards the extent, so both calls are ignored.
  void MoveTo(int /*x*/, int /*y*/) {}
  void LineTo(int /*x*/, int /*y*/) {}

  int right = 0;

 private:
  TCanvas& canvas_;
};

TEST_F(PrepareGameTest, TheWidestRowsFitTheirListsAndEveryTabShowsInTheWindow) {
  TPlayer* player = human->Players(0);
  // The largest salary and a mark in each optional column make this the widest squad row. The
  // league numbers below serve the same end and need not add up to a real season.
  player->Salary = kMaxSalaryUnits;
  player->MovedThisSeason = 1;  // the "+" after the salary
  player->Nationality = SameGroup;
  player->Suspension = 1;
  player->Injury = 1;
  human->Points = 42;  // two digits in every column of the league row
  human->Wins = human->Draws = human->Losses = 14;
  human->GoalsFor = human->GoalsAgainst = 99;
  Prepare([&](TprepareGameDlg& dlg) {
    const std::int32_t squadColumns = PlayerColMatchStatus | PlayerColPosition | PlayerColName |
                                      PlayerColSkill | PlayerColSuspended | PlayerColInjured |
                                      PlayerColNationality | PlayerColSalary;
    const std::tuple<const char*, ListBox*, std::string> rows[] = {
        {"the squad row", &dlg.ListBoxOfPlayers, FormattedItemText(*player, squadColumns, 0, 0, 0)},
        {"the league row", &dlg.ListBoxClassification,
         FormattedItemText(*human, TeamColLeagueRow, 0, 0, 0)},
    };
    for (const auto& [name, list, row] : rows) {
      RowExtent extent(list->Canvas());
      // The extent measures on the list's canvas, so that canvas must carry the list's font first;
      // with another font the widths would mean nothing.
      extent.Font() = list->Font();
      // Cells are laid out from the rectangle of row 0, so the extent found can be compared
      // directly with the list's client width.
      DrawItemCells(extent, list->ItemRect(0), row);
      EXPECT_LE(extent.right, list->ClientWidth()) << name << " is cut";
    }
    const TabSet& tabs = dlg.TabSet1;
    EXPECT_GE(dlg.ClientWidth(), tabs.Left() + tabs.Width());
    // TabRect is measured from the tab set's own left edge, hence the comparison with its width
    // alone; the line above works in window coordinates and adds Left.
    EXPECT_LE(tabs.TabRect(tabs.Tabs().Count() - 1).Right, tabs.Width()) << "every tab shows";
    dlg.Sairsemgravar1.Click();
  });
}

TEST_F(PrepareGameTest, ACupMatchNamesTheOpponentsDivisionAndHidesTheLeagueRows) {
  // A club of the top division is certain to differ from the human's, which plays in the 4ª
  // Divisão, so its division has to be named in the caption.
  TTeam* stranger = Game().Divisions->Divisions(0)->Teams.Teams(0);
  // Prepare runs whatever `match` points to, so replacing it swaps the league match for this cup
  // tie. The human's club is the second one given, hence FORA in the caption.
  match = Game().New<TGame>(CupGameKind, stranger, human, "Taça - 1/16 de final"_cp, 1.0L);
  Game().DayGames->Add(match);
  opponent = stranger;
  Prepare([&](TprepareGameDlg& dlg) {
    EXPECT_EQ(dlg.textOpponent.Caption(), "  " + stranger->Attr.ShortName.str() +
                                              " (1ª Divisão)\n  FORA "_cp + match->Caption.str());
    EXPECT_FALSE(dlg.ListBoxClassification.Visible());
    dlg.CampeonatoClassificao.Click();
    dlg.Sairsemgravar1.Click();
  });
  ASSERT_EQ(prepareUi.leagueTables.size(), 1u);
  // The round number is 1 as in the league case, which asks for the table of round 0.
  EXPECT_EQ(prepareUi.leagueTables[0].round, 1) << "a cup day follows the round's league day";
  EXPECT_EQ(prepareUi.leagueTables[0].viewer, human);
}

TEST_F(PrepareGameTest, AClickOnTheLeftOfARowCyclesItsStatusFurtherRightItShowsThePlayer) {
  Prepare([&](TprepareGameDlg& dlg) {
    dlg.Melhores1.Click();
    // Looks for the first outfield player in the line-up. The search has no bound of its own and
    // ends because Melhores1 has just put a team on the pitch.
    int starter = 0;
    while (human->Players(starter)->MatchStatus != OnPitch ||
           human->Players(starter)->Attr.Position == Goalkeeper)
      ++starter;
    TPlayer* player = human->Players(starter);
    // From OnPitch, three clicks lead through Substitute and NotSelected back to OnPitch. During
    // the first two the team is a man short, so Jogar is off until the third.
    const std::int16_t cycle[] = {Substitute, NotSelected, OnPitch};
    const bool playable[] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
      // Leaves the selection page so that the click itself has to bring it back.
      dlg.TabSet1.Pick(TprepareGameDlg::kPageJogo);
      ClickRow(dlg, starter, 5);
      EXPECT_EQ(player->MatchStatus, cycle[i]);
      EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageSeleccao);
      EXPECT_EQ(dlg.OKBtn.Enabled(), playable[i]) << i;
    }
    // x 40 lies beyond the status column: the status stays as it is and the player's page comes
    // up.
    ClickRow(dlg, starter, 40);
    EXPECT_EQ(player->MatchStatus, OnPitch);
    EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageJogador);
    EXPECT_EQ(dlg.SelectedPlayer, player);

    // An injured player may be put on the pitch, but then Jogar stays off.
    const int row = starter + 1;
    // NotSelected is followed by OnPitch in the cycle, so a single click is enough to put him on.
    human->Players(row)->MatchStatus = NotSelected;
    human->Players(row)->Injury = 3;
    ClickRow(dlg, row, 5);
    EXPECT_EQ(human->Players(row)->MatchStatus, OnPitch);
    EXPECT_FALSE(dlg.OKBtn.Enabled());

    // A row ending a position group is 20 pixels high, the last row 16.
    for (int i = 0; i + 1 < human->Squad.Count(); ++i) {
      const bool groupEnd =
          human->Players(i)->Attr.Position != human->Players(i + 1)->Attr.Position;
      EXPECT_EQ(dlg.ListBoxOfPlayers.ItemRect(i).Height(), groupEnd ? 20 : 16) << i;
    }
    // The last row has no neighbour to compare with, so the loop stops before it and it is checked
    // here.
    EXPECT_EQ(dlg.ListBoxOfPlayers.ItemRect(human->Squad.Count() - 1).Height(), 16);
    dlg.Sairsemgravar1.Click();
  });
}

TEST_F(PrepareGameTest, EscapeAndTheWindowManagerNeverCloseTheScreen) {
  // Each act goes through the screen's message loop before the next.
  const auto screen = [] { return std::ref(*prepareGameDlg); };
  // The steps run while the screen waits in its own loop, after the empty callback given to
  // Prepare below. The lambda returns a std::ref because a plain return would try to copy the
  // window. The first click on Jogar finds no line-up and does nothing; the second works because
  // F5 has picked a 4-4-2.
  PersonSteps steps({
      [&] { TestDriver::PressKey(screen(), VK_ESCAPE); },
      [&] { TestDriver::RequestClose(screen()); },
      [&] {
        EXPECT_TRUE(screen().get().Visible());
        screen().get().OKBtn.Click();  // disabled: nothing happens
      },
      [&] {
        EXPECT_TRUE(screen().get().Visible());
        TestDriver::PressKey(screen(), VK_F5);
        screen().get().OKBtn.Click();
      },
  });
  Prepare([](TprepareGameDlg&) {});
  // Going on to the match is not quitting, although the window closes in both cases.
  EXPECT_EQ(Game().QuitGame, 0);
  EXPECT_TRUE(FileExists(SavedFile())) << "round 1 saves after Jogar";
}

TEST_F(PrepareGameTest, SairSavesTheGameToReopenThisPreparation) {
  Game().QuitGame = 0;
  Prepare([&](TprepareGameDlg& dlg) { dlg.jogoSair.Click(); });
  EXPECT_EQ(Game().QuitGame, 1);
  EXPECT_EQ(Game().SavedThisRound, 1);
  // Read before loading, because LoadSavedGame replaces the game that `human` belongs to.
  const std::int16_t humanId = human->Id;
  LoadSavedGame("TESTE");
  // The saved game names the club whose preparation was interrupted and keeps the league day
  // marked as not yet played, so that loading it leads back to this screen in round 1.
  EXPECT_EQ(Game().ResumeTeamId, humanId);
  EXPECT_EQ(Game().LeagueDayDone, 0);
  EXPECT_EQ(Game().FirstRound, 1);
}

TEST_F(PrepareGameTest, AFailedSaveIsToldAndLeavesTheScreenOpenWithTheMarksAsTheyWere) {
  // Puts a good file in place first, since the test is about that file outliving later failures.
  // The mark for a save in this round is then cleared, so that one set by a failed attempt would
  // show.
  SaveGame(*human, *match);
  Game().SavedThisRound = 0;
  Game().SeasonYear += 1;  // a new save would differ
  // Writing fails for as long as the optional holds a limit. The limit is set in one callback and
  // lifted in another, which a scoped object in either could not do.
  std::optional<FileSizeLimit> failing;
  // A save sets these marks for the sake of the file; after a failure they must be back at their
  // old values and the screen must refuse to close.
  const auto stillOpen = [&](TprepareGameDlg& dlg) {
    EXPECT_EQ(Game().QuitGame, 0);
    EXPECT_EQ(Game().ResumeTeamId, 0);
    EXPECT_EQ(Game().LeagueDayDone, 0);
    EXPECT_EQ(Game().SavedThisRound, 0);
    EXPECT_FALSE(dlg.MayClose);
  };
  const auto toldTheSaveFailed = [](Form& box) {
    EXPECT_NE(box.Find<Label>("Message").Caption().find("TESTE"), std::string::npos);
    PressOK(box);
  };
  // Answers the second opening of the screen. The limit is lifted before leaving, and QuitGame is
  // still 0 until this exit.
  const auto playerQuitsWithoutSaving = [&](Form& form) {
    auto& dlg = dynamic_cast<TprepareGameDlg&>(form);
    stillOpen(dlg);  // opened again after the failed automatic save
    failing.reset();
    dlg.Sairsemgravar1.Click();
  };
  ExpectFileSurvives(SavedFile(), [&] {
    // The order of the answers follows the events: Sair fails and shows a message, Jogar closes
    // the screen, the automatic save fails with a second message, and the screen opens again. The
    // file written at the start must be unchanged after all of it.
    Prepare(
        [&](TprepareGameDlg& dlg) {
          failing.emplace();
          dlg.jogoSair.Click();
          stillOpen(dlg);
          TestDriver::PressKey(dlg, VK_F5);
          dlg.OKBtn.Click();  // closes; the automatic save of round 1 fails
        },
        {{"MessageBox", toldTheSaveFailed},
         {"MessageBox", toldTheSaveFailed},
         {"prepareGameDlg", playerQuitsWithoutSaving}});
  });
  EXPECT_EQ(Game().QuitGame, 1);
}

TEST_F(PrepareGameTest, ASaleAcceptsOnlyAPriceOfDigitsAndMarksThePlayerTried) {
  TPlayer* player = SellableMidfielder();
  ASSERT_NE(player, nullptr);
  // Makes the scripted auction report a sale; the player himself is not moved.
  prepareUi.auctionAnswer = true;
  Prepare(
      [&](TprepareGameDlg& dlg) {
        // Picks a line-up first, so that there is something for the sale to clear.
        dlg.Melhores1.Click();
        ClickRow(dlg, RowOf(*human, player), 100);
        dlg.Vender1.Click();
        ASSERT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageVender);
        EXPECT_EQ(dlg.labelSellPrice.Caption(), "Preço de venda\n(milhares de contos):"_cp);
        EXPECT_TRUE(dlg.textSellPrice.Focused());
        // The price box has the focus, so the keys go there. A minus sign is not a digit: the
        // price is refused with the message answered below, and no auction may start.
        TestDriver::TypeText(dlg, "-5");
        dlg.sellBtn.Click();  // refused with a message
        EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageVender);
        EXPECT_TRUE(prepareUi.auctions.empty());
        dlg.textSellPrice.SetText("150");
        dlg.sellBtn.Click();
        ASSERT_EQ(prepareUi.auctions.size(), 1u);
        EXPECT_EQ(prepareUi.auctions[0].player, player);
        // The price is entered in thousands, so 150 becomes 150000.
        EXPECT_EQ(prepareUi.auctions[0].basePrice, 150000);
        EXPECT_EQ(player->SaleTried, 1);
        EXPECT_FALSE(dlg.OKBtn.Enabled());
        EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageJogo);
        ForEachItem<TPlayer>(human->Squad, [](const TPlayer& p) {
          EXPECT_EQ(p.MatchStatus, NotSelected) << "a sale clears the line-up";
        });

        // The scripted auction left him in the squad, so his row is still there. SaleTried now
        // blocks another attempt before the next match, and the command ends on the message page.
        ClickRow(dlg, RowOf(*human, player), 100);
        dlg.Vender1.Click();
        EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageMensagem);
        EXPECT_EQ(dlg.textMessage.Caption(),
                  "Só pode tentar vender este jogador novamente no próximo jogo"_cp);
        dlg.Sairsemgravar1.Click();
      },
      {{"MessageBox", [](Form& box) {
          EXPECT_EQ(box.Caption(), "Erro");
          EXPECT_EQ(
              box.Find<Label>("Message").Caption(),
              "O preço de venda tem de ser um número inteiro entre 0 e 999999 (milhares)."_cp);
          PressOK(box);
        }}});
  // The blocked attempt must not have reached the auction.
  EXPECT_EQ(prepareUi.auctions.size(), 1u);
}

TEST_F(PrepareGameTest, AContractOfferIsSignedOrEndsInAnAuction) {
  TPlayer* keen = SellableMidfielder();
  TPlayer* greedy = nullptr;
  ForEachItem<TPlayer>(human->Squad, [&](TPlayer& player) {
    // Takes the first forward, and never the player who is to sign, as that one will no longer be
    // open to an offer.
    if (greedy == nullptr && &player != keen && player.Attr.Position == Forward) greedy = &player;
  });
  // The scripted coach turns down any salary a player demands in reply to an offer.
  prepareUi.salaryAnswer = false;
  Prepare([&](TprepareGameDlg& dlg) {
    ClickRow(dlg, RowOf(*human, keen), 100);
    ASSERT_TRUE(dlg.PanelPlayerSalary.Visible());
    dlg.ChangeSalaryBtn.Click();
    ASSERT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageContrato);
    EXPECT_EQ(dlg.spinNewSalary.Value(), keen->Salary);
    EXPECT_EQ(dlg.spinNewSalary.MinValue(), 50);
    EXPECT_EQ(dlg.spinNewSalary.MaxValue(), 50000);
    EXPECT_EQ(dlg.spinNewSalary.Increment(), 50);
    // The highest offer is accepted at once. Signing counts as a move for the season, so the
    // contract panel goes away while the page itself stays.
    dlg.spinNewSalary.SetValue(50000);
    dlg.newSalaryBtn.Click();
    EXPECT_EQ(keen->Salary, 50000);
    EXPECT_EQ(keen->MovedThisSeason, 1);
    EXPECT_FALSE(dlg.PanelPlayerSalary.Visible());
    EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageContrato);

    // Picks a line-up so that Jogar is on; finding it off after the auction then shows that the
    // line-up was cleared.
    TestDriver::PressKey(dlg, VK_F5);
    ClickRow(dlg, RowOf(*human, greedy), 100);
    dlg.ChangeSalaryBtn.Click();
    // The lowest offer makes the player name his own demand. The refusal set above sends him to an
    // auction with a base price of 0.
    dlg.spinNewSalary.SetValue(50);
    dlg.newSalaryBtn.Click();  // the counter-demand is refused: an auction from 0
    ASSERT_EQ(prepareUi.auctions.size(), 1u);
    EXPECT_EQ(prepareUi.auctions[0].player, greedy);
    EXPECT_EQ(prepareUi.auctions[0].basePrice, 0);
    EXPECT_FALSE(dlg.OKBtn.Enabled());
    EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageJogo);
    dlg.Sairsemgravar1.Click();
  });
  // One demand in total: the accepted offer raised none.
  ASSERT_EQ(prepareUi.salaryDemands.size(), 1u);
  EXPECT_EQ(prepareUi.salaryDemands[0].kind, ContractRefused);
}

TEST_F(PrepareGameTest, TheContractPanelShowsOnlyForASalaryTheCoachKeepsAndAPlayerNotMoved) {
  TPlayer* player = SellableMidfielder();
  const struct Case {
    const char* what;
    std::uint8_t option;  // the coach's choice for the player's salary class
    std::int16_t moved;
    bool panel;
  } cases[] = {
      {"kept by the coach", 0, 0, true},
      {"left to the computer", 1, 0, false},
      {"moved this season", 0, 1, false},
  };
  Prepare([&](TprepareGameDlg& dlg) {
    for (const Case& c : cases) {
      // The player's nationality selects which of the coach's options applies: 0 keeps the salary
      // in the coach's hands, 1 leaves it to the computer.
      human->Coach->Options[player->Nationality] = c.option;
      player->MovedThisSeason = c.moved;
      ClickRow(dlg, RowOf(*human, player), 100);
      EXPECT_EQ(dlg.PanelPlayerSalary.Visible(), c.panel) << c.what;
      // The button depends on the move alone. In the second case it is enabled although its panel
      // is hidden.
      EXPECT_EQ(dlg.ChangeSalaryBtn.Enabled(), c.moved == 0) << c.what;
    }
    // The last case left the player marked as moved and the button disabled, so the handler is
    // called directly to show that it refuses by itself.
    dlg.ChangeSalaryBtnClick();  // a player who moved: nothing happens
    EXPECT_EQ(dlg.Notebook1.PageIndex(), TprepareGameDlg::kPageJogador);
    dlg.Sairsemgravar1.Click();
  });
}

TEST_F(PrepareGameTest, EveryListCommandOpensItsList) {
  struct Case {
    const char* item;
    std::string title;
    std::int32_t columns, flags;
  } cases[] = {
      {"Historial1", human->Attr.LongName.str(), 0, 16},
      {"menuCalendrio", "Calendário"_cp, 0, 4},
      {"ltimosvencedores1", "Últimos vencedores do campeonato e da taça"_cp, 0, 8},
      {"coachRanking", "Ranking de Treinadores", 0x2F, 10},
      {"ltimastransferncias1", "Últimas transferências"_cp, 0, 0x1C},
      {"campeonatoMelhoresmarcadores", "Melhores marcadores desta época"_cp, 0x222, 6},
      {"Melhoresmarcadoresdesempre1", "Melhores marcadores de sempre", 0x10022, 6},
      {"treinadorHistoria", "Ana", 0, 16},
  };
  Prepare([&](TprepareGameDlg& dlg) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.item);
      // Cleared for each command, so the single list expected below is the one this item opened.
      prepareUi.objectLists.clear();
      // Items are found by component name, since captions such as "Melhores marcadores..."
      // resemble one another. A wrong name ends the test before the click.
      MenuItem* item = dlg.MainMenu1.FindItem(c.item);
      ASSERT_NE(item, nullptr);
      item->Click();
      ASSERT_EQ(prepareUi.objectLists.size(), 1u);
      EXPECT_EQ(prepareUi.objectLists[0].title, c.title);
      EXPECT_EQ(prepareUi.objectLists[0].columns, c.columns);
      EXPECT_EQ(prepareUi.objectLists[0].flags, c.flags);
    }
    // Sorting the coaches again changes nothing, so the ranking command must have left
    // Game().Coaches itself in ranking order and not just a sorted copy.
    const std::vector<Handle> ranked = Game().Coaches.Handles();
    SortList(Game().Coaches, CoachRankingOrder);
    EXPECT_EQ(Game().Coaches.Handles(), ranked) << "the ranking sorted the coaches themselves";

    // Clicks on the labels open the opponent's lists and both coaches' careers.
    prepareUi.objectLists.clear();
    dlg.ShowPage(TprepareGameDlg::kPageAdversario);
    dlg.textOpponentName.Click();
    dlg.opponentCalendarBtn.Click();
    dlg.textCoachName.Click();
    dlg.textOpponentCoach.Click();
    // The entries follow the order of the four clicks, which the indexes below depend on.
    ASSERT_EQ(prepareUi.objectLists.size(), 4u);
    EXPECT_EQ(prepareUi.objectLists[0].title, opponent->Attr.LongName.str());
    EXPECT_EQ(prepareUi.objectLists[1].flags, 0);
    EXPECT_EQ(prepareUi.objectLists[2].title, "Ana");
    EXPECT_EQ(prepareUi.objectLists[3].title, opponent->Coach->Attr.Name.str());
    dlg.Sairsemgravar1.Click();
  });
}

TEST_F(PrepareGameTest, AcquisitionsAreOfferedOnlyWhileTheClubHasBoughtSomebody) {
  TPlayer* bought = opponent->Players(0);
  Prepare([&](TprepareGameDlg& dlg) {
    EXPECT_FALSE(dlg.EquipaAquisicoes1.Enabled());
    // A purchase is marked on the player, who stays in his old squad with the buyer's id, and
    // counted in the buyer's PendingArrivals. Both are set here to look like a real one.
    bought->BuyerId = human->Id;
    human->PendingArrivals = 1;
    // The fields were changed without the screen's knowledge, so it has to be refreshed before the
    // menu item can follow them.
    dlg.UpdatePanel(3);
    ASSERT_TRUE(dlg.EquipaAquisicoes1.Enabled());
    dlg.EquipaAquisicoes1.Click();
    dlg.Sairsemgravar1.Click();
  });
  ASSERT_EQ(prepareUi.objectLists.size(), 1u);
  EXPECT_EQ(prepareUi.objectLists[0].title, "Jogadores adquiridos");
  EXPECT_EQ(prepareUi.objectLists[0].columns, 0x4063);
  EXPECT_EQ(prepareUi.objectLists[0].rows, 1);
}

TEST_F(PrepareGameTest, TheClubWindowsOpenAndTheScreenFollowsTheirChanges) {
  // Kept for the check at the end: borrowing once must add exactly one LoanStep.
  const std::int32_t cash = human->Cash;
  Prepare(
      [&](TprepareGameDlg& dlg) {
        dlg.Pediremprestimo1.Click();
        // The loan window changed the club's cash, and the label must already show the new amount.
        EXPECT_EQ(dlg.textMoney.Caption(), FormatThousands(human->Cash, ' '));
        dlg.Estdio1.Click();
        dlg.ShowPage(TprepareGameDlg::kPageFinancas);
        dlg.ListBoxBalance.Pick(3);
        // While the balance window was open, the balances also pointed at last season's accounts,
        // as its answer below checks. That pointer must be gone once it has closed.
        EXPECT_EQ(dlg.Balances->LastSeason, nullptr) << "the current season only again";
        dlg.ShowPage(TprepareGameDlg::kPageJogo);
        dlg.textReferee.Click();
        dlg.opcoesTorvalo.Click();
        dlg.Acerca1.Click();
        dlg.Opesindividuais1.Click();
        dlg.Sairsemgravar1.Click();
      },
      {{"loanDlg",
        [](Form& form) {
          auto& loan = dynamic_cast<TloanDlg&>(form);
          loan.borrowBtn.Click();
          loan.closeBtn.Click();
        }},
       {"balanceDlg",
        [&](Form& form) {
          auto& balance = dynamic_cast<TbalanceDlg&>(form);
          EXPECT_EQ(balance.Balances->LastSeason, &human->LastSeasonAccounts);
          balance.OKBtn.Click();
        }},
       {"RefereeAidDlg", PressOK},
       {"OptionsDlg", [](Form& form) { form.Find<Button>("CancelBtn").Click(); }},
       {"aboutDlg", PressOK}});
  EXPECT_EQ(human->Cash, cash + Game().CurrentCurrency.LoanStep);
  // One entry means that the stadium was opened once, and true that building was allowed.
  EXPECT_EQ(prepareUi.stadiums, std::vector<bool>{true});
  EXPECT_EQ(prepareUi.profiles, 1);
}

TEST_F(PrepareGameTest, TheSquadWindowsOpenFromTheirCommandsAndFromChosenRows) {
  TPlayer* star = opponent->Players(2);
  // Gives the window of observed players a row 0, whose team button leads to the opponent's squad.
  human->Coach->Observed.Add(star);
  // Builds an answer that checks which club the squad window opened on and then closes it. The
  // club is captured as a pointer, so each answer carries its own.
  const auto shows = [](const TTeam* club) {
    return [club](Form& form) {
      auto& squad = dynamic_cast<TPlantelDlg&>(form);
      EXPECT_EQ(squad.ComboCurrentTeam.Text(), club->Attr.ShortName.str());
      squad.OKBtn.Click();
    };
  };
  auto* fixture = static_cast<TCalendarEntry*>(human->Calendar->Items(0));
  // Looked up before the callback overwrites OpponentId, as the answer for the first calendar
  // click needs the real club.
  const TTeam* fixtureOpponent = FindTeam(LookUp::ById, fixture->OpponentId);
  ASSERT_NE(fixtureOpponent, nullptr);
  Prepare(
      [&](TprepareGameDlg& dlg) {
        dlg.Jogadoressobobservao1.Click();
        dlg.JogadorProcurar1.Click();
        dlg.TreinadorGestao.Click();
        dlg.ShowPage(TprepareGameDlg::kPageAdversario);
        dlg.OppnentPlantelBtn.Click();
        // The scripted lists now answer as if the first row had been chosen, so the calendar leads
        // on to the squad of the club in that fixture.
        prepareUi.chosenRow = 0;
        dlg.menuCalendrio.Click();
        fixture->OpponentId = 999;  // a row that leads to no club opens nothing
        dlg.menuCalendrio.Click();
        dlg.Sairsemgravar1.Click();
      },
      {{"ObservedPlayersDlg",
        [](Form& form) {
          auto& observed = dynamic_cast<TObservedPlayersDlg&>(form);
          observed.ListBoxObservedPlayers.Pick(0);
          observed.teamBtn.Click();
        }},
       {"PlantelDlg", shows(opponent)},
       {"checkPlayerDlg", PressOK},
       {"coachManagerDlg", [](Form& form) { form.Find<Button>("closeBtn").Click(); }},
       {"PlantelDlg", shows(opponent)},
       {"PlantelDlg", shows(fixtureOpponent)}});
  // The calendar was listed both times; only the first led to a squad window, as the script has no
  // answer for another.
  EXPECT_EQ(prepareUi.objectLists.size(), 2u);
}

TEST_F(PrepareGameTest, ACoachSentOnHolidayLeavesTheMatchToTheComputer) {
  // The callback does nothing to leave the screen. With its only coach on holiday there is nobody
  // left to prepare the match, so the screen has to close by itself.
  Prepare([](TprepareGameDlg& dlg) { dlg.TreinadorGestao.Click(); },
          {{"coachManagerDlg", [](Form& form) {
              auto& manager = dynamic_cast<TcoachManagerDlg&>(form);
              manager.ListBoxOfCoaches.Pick(0);
              manager.CheckBoxOnHoliday.Click();
              manager.closeBtn.Click();
            }}});
  EXPECT_EQ(human->Coach->OnHoliday, 1);
  // The game goes on: the computer takes over this match, and nothing is quit.
  EXPECT_EQ(Game().QuitGame, 0);
  EXPECT_TRUE(CheckSelection(*human)) << "the computer picked the line-up";
}

}  // namespace
