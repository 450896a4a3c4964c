/*
 * Drives the squad, observed players, player search and coach manager windows with two prepared
 * clubs and checks what they show and what they change in the game. Each test installs a modal
 * handler or script first and then opens a window, because the opening call does not return until
 * the window is closed; the checks inside therefore run in the middle of that call. The fixture
 * builds the seller's club and the human viewer's club in the shared Game() state, and two derived
 * fixtures add a search helper and a coach without a club. Results are checked twice where it
 * matters: on the controls while the window is open, and on the game objects after it closes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/input_dlg.h"
#include "foundation/window_test_support.h"
#include "league/coach.h"
#include "league/coach_manager.h"
#include "league/currency.h"
#include "league/division.h"
#include "league/game_state.h"
#include "league/match_test_support.h"
#include "league/transfers.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/keys.h"
#include "platform/list_items.h"
#include "platform/test_driver.h"
#include "screens/balance_dlg.h"
#include "screens/check_player_dlg.h"
#include "screens/classification_dlg.h"
#include "screens/coach_manager_dlg.h"
#include "screens/journey_dlg.h"
#include "screens/loan_dlg.h"
#include "screens/observed_players_dlg.h"
#include "screens/plantel_dlg.h"
#include "screens/season_ui.h"
#include "screens/squad_ui.h"

namespace {

// The scripted windows, except the observed players, which are the real ones.
class SquadWindowsUi : public ScriptedUi {
 public:
  // Lets the observed list that the squad window opens through the game's UI run for real, so that
  // one modal window can be tested on top of another.
  TPlayer* ShowObservedPlayers(TCoach& coach) override {
    return SquadUi().ShowObservedPlayers(coach);
  }
};

// Player i of every club made by NamedClub gets name i, so a club must not have more than 16
// players, and a name alone does not tell which club a player belongs to.
const char* const kNames[16] = {
    "Abel Matos",   "Bruno Vaz",        "Carlos Neves",    "Duarte Sá"_cp,
    "Eduardo Lobo", "Fábio Reis"_cp,    "Gil Moura",       "Hugo Pires",
    "Igor Lemos",   "João Baptista"_cp, "Luís Cardoso"_cp, "Mário Teles"_cp,
    "Nuno Faria",   "Óscar Leal"_cp,    "Paulo Brito",     "Rui Valente"};

// A computer club, the Lions, whose weaker forward is for sale, and the club
// of the human coach Artur, the Dragons, with money to spend; both in the
// first division, with their coaches among the game's coaches.
class SquadWindowsTest : public MatchTest {
 protected:
  // The order matters: the divisions must exist before NamedClub adds a club to the first one, and
  // the price is asked last, once the skill, the average and the viewer are in their final state.
  SquadWindowsTest() {
    SetGameUi(&squadUi);
    Game().Divisions = Game().New<TListOfDivisions>();
    Game().Divisions->CreateDefault();
    seller = NamedClub("Leões"_cp, "Clube dos Leões"_cp, clWhite, clNavy);
    viewer = NamedClub("Dragões"_cp, "Sport Dragões"_cp, clYellow, clGreen);
    MakeHuman(*viewer);
    viewer->Coach->Attr.Name = "Artur";
    viewer->Cash = 50000000;
    forSale = PlayerOf(*seller, 9);
    // A skill lower than that of his team-mates is what makes this forward the one for sale.
    forSale->Skill = 10;
    forSale->Attr.Country = "BRA";
    suspended = PlayerOf(*seller, 3);
    suspended->Suspension = 1;
    injured = PlayerOf(*seller, 4);
    injured->Injury = 3;
    // Refreshed after the forward's skill is lowered, so that the cached average matches the squad
    // the price is worked out for.
    seller->AverageSkillCache = seller->AverageSkill();
    price = seller->AskingPrice(*forSale, viewer);
  }
  // Also enters the club in the first division and its coach among the game's coaches. A test that
  // calls it again gets one more row in the squad window's club combo.
  static TTeam* NamedClub(const std::string& shortName, const std::string& longName, TColor fore,
                          TColor back) {
    TTeam* club = Club(shortName);
    club->Attr.LongName = longName;
    club->Attr.ForeColor = static_cast<std::int32_t>(fore);
    club->Attr.BackColor = static_cast<std::int32_t>(back);
    for (int i = 0; i < club->Squad.Count(); ++i) club->Players(i)->Attr.SetName(kNames[i]);
    Game().Divisions->Divisions(0)->Teams.Add(club);
    Game().Coaches.Add(club->Coach);
    return club;
  }

  // Runs the squad window of `club`; `look` sees it open.
  void Squad(TTeam& club, TPlayer* player, TTeam* seenBy,
             const std::function<void(TPlantelDlg&)>& look) {
    ScopedModalHandler handler([&](Form& form) {
      auto& dlg = dynamic_cast<TPlantelDlg&>(form);
      look(dlg);
      dlg.OKBtn.Click();
    });
    // Blocks until the handler has clicked OK. An ASSERT that fails in `look` returns from `look`
    // alone, so OK is still clicked and the window closes.
    squads.RunSquad(club, player, seenBy);
  }

  // Takes the first `count` players in squad order, so `count` may not exceed the squad.
  static void Observe(TCoach& coach, int count, const TTeam& club) {
    for (int i = 0; i < count; ++i) coach.ObservePlayer(club.Players(i));
  }

  // Declared before the UI objects, so these windows are destroyed after them. A test that needs
  // further windows makes a FormSet of its own.
  FormSet forms{PlantelDlg,      checkPlayerDlg, ObservedPlayersDlg,
                coachManagerDlg, loanDlg,        balanceDlg};
  SquadWindowsUi squadUi;
  SquadUi squads;
  TTeam* seller;
  TTeam* viewer;
  TPlayer* forSale;
  TPlayer* suspended;
  TPlayer* injured;
  // What the viewer is asked for `forSale` before any test changes the clubs.
  std::int32_t price = 0;
};

// Two things decide: whether there is a viewer at all, and whether the club shown is run by a
// person. Searching and observing need just the viewer, while buying and borrowing also need a
// computer club. The balance button is there in all three cases.
TEST_F(SquadWindowsTest, TheViewerDecidesWhichButtonsAndPricesAreShown) {
  struct Case {
    const char* name;
    TTeam* shown;
    TTeam* seenBy;
    // `buy` stands for the buy and loan buttons together, and `observed` for both the toggle and
    // the button that opens the list.
    bool buy, find, observed;
  } cases[] = {
      {"only looking", seller, nullptr, false, false, false},
      {"a computer club seen by a person", seller, viewer, true, true, true},
      {"a club run by a person", viewer, viewer, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No player is passed in, so nothing is selected. That is why the observed toggle is disabled
    // below even in the cases where it is visible.
    Squad(*c.shown, nullptr, c.seenBy, [&](TPlantelDlg& dlg) {
      EXPECT_EQ(dlg.buyBtn.Visible(), c.buy);
      EXPECT_EQ(dlg.loanBtn.Visible(), c.buy);
      EXPECT_EQ(dlg.findBtn.Visible(), c.find);
      EXPECT_EQ(dlg.SpeedButtonObserved.Visible(), c.observed);
      EXPECT_EQ(dlg.observedPlayersBtn.Visible(), c.observed);
      EXPECT_TRUE(dlg.balanceBtn.Visible());
      EXPECT_EQ(dlg.ClientWidth(), 632);
      EXPECT_EQ(dlg.ClientHeight(), 453);
      EXPECT_EQ(dlg.ListBoxOfPlayers.Items().Count(), 16);
      EXPECT_EQ(dlg.Color(), static_cast<TColor>(c.shown->Attr.BackColor));
      EXPECT_EQ(dlg.textTeamDivision.Caption(), "1ª Divisão"_cp);
      EXPECT_EQ(dlg.SelectedPlayer, nullptr);
      EXPECT_FALSE(dlg.SpeedButtonObserved.Enabled());
      if (c.seenBy == nullptr) SaveTestScreenshot(dlg, "plantel_looking");
    });
  }
}

// Both labels get their text for each player, but a label is visible only when its count is above
// zero. The hidden texts also pin the wording: 1 gives "jogo", while 0 and 3 give "jogos".
TEST_F(SquadWindowsTest, PlayerDetailsShowWhenARowIsClicked) {
  Squad(*seller, nullptr, viewer, [&](TPlantelDlg& dlg) {
    EXPECT_EQ(dlg.Caption(), "Clube dos Leões (Portugal)"_cp);
    struct Case {
      TPlayer* player;
      // Inside the struct this is the expected text; in the rows of the table below, `suspended`
      // and `injured` are the fixture's players.
      const char* suspended;
      bool suspendedShown;
      const char* injured;
      bool injuredShown;
    } cases[] = {
        {suspended, "Suspenso por 1 jogo", true, "Lesionado por 0 jogos", false},
        {injured, "Suspenso por 0 jogos", false, "Lesionado por 3 jogos", true},
    };
    for (const Case& c : cases) {
      // Rows follow the squad's order, so a player's index in the squad is also his row.
      dlg.ListBoxOfPlayers.Pick(seller->Squad.IndexOf(c.player));
      EXPECT_EQ(dlg.SelectedPlayer, c.player);
      EXPECT_EQ(dlg.LabelSuspended.Caption(), c.suspended);
      EXPECT_EQ(dlg.LabelSuspended.Visible(), c.suspendedShown);
      EXPECT_EQ(dlg.LabelInjured.Caption(), c.injured);
      EXPECT_EQ(dlg.LabelInjured.Visible(), c.injuredShown);
      EXPECT_EQ(dlg.textPlayerBehaviour.Caption(), TemperamentNames[2]);
      EXPECT_TRUE(dlg.SpeedButtonObserved.Enabled());
    }
    // A row past the squad draws nothing and raises nothing.
    EXPECT_NO_THROW(dlg.ListBoxOfPlayersDrawItem(99, dlg.ListBoxOfPlayers.ItemRect(0), 0));
  });
}

// A sale marks the player with the buyer's id and moves the counts: the seller's SquadSize drops
// from 16 to 15 and the viewer has one pending arrival. The player himself stays in the seller's
// list, so the window still shows 16 rows and keeps him selected, now with a price of 0.
TEST_F(SquadWindowsTest, ABuyerPaysAtOnceAndTheSoldPlayerStaysListedButCannotBeBoughtAgain) {
  ASSERT_GT(price, 0);
  const std::int32_t cash = viewer->Cash;
  Squad(*seller, forSale, viewer, [&](TPlantelDlg& dlg) {
    ASSERT_EQ(dlg.SelectedPlayer, forSale);
    EXPECT_EQ(dlg.SelectedPrice, price);
    EXPECT_TRUE(dlg.buyBtn.Enabled());
    EXPECT_TRUE(dlg.textDesiredSalary.Visible());
    // The wage is worked out with the buyer's price index, not the seller's.
    EXPECT_EQ(dlg.textDesiredSalary.Caption(),
              "Salário pretendido:\n"_cp +
                  std::to_string(WageDemand(viewer->PriceIndex, *forSale)) +
                  Game().CurrentCurrency.Suffix);
    SaveTestScreenshot(dlg, "plantel_buy");
    dlg.buyBtn.Click();
    EXPECT_EQ(dlg.ListBoxOfPlayers.Items().Count(), 16);
    EXPECT_EQ(dlg.SelectedPlayer, forSale);
    EXPECT_EQ(dlg.SelectedPrice, 0);
    EXPECT_FALSE(dlg.buyBtn.Enabled());
    EXPECT_FALSE(dlg.textDesiredSalary.Visible());

    // A price equal to the cash is not enough.
    TPlayer* next = PlayerOf(*seller, 10);
    next->Skill = 10;
    viewer->Cash = seller->AskingPrice(*next, viewer);
    // A price of 0 disables the button too, as the sold player has just shown. Without this check
    // the test could pass for that reason instead of the cash limit.
    ASSERT_GT(viewer->Cash, 0);
    dlg.ListBoxOfPlayers.Pick(seller->Squad.IndexOf(next));
    EXPECT_FALSE(dlg.buyBtn.Enabled());
    viewer->Cash = cash - price;
  });
  EXPECT_EQ(viewer->Cash, cash - price);
  EXPECT_EQ(seller->SquadSize, 15);
  EXPECT_EQ(viewer->PendingArrivals, 1);
  EXPECT_EQ(forSale->BuyerId, viewer->Id);
}

// Two clubs share the short name "Unidos", so the combo has to find a club by its row and not by
// its text. Their forms also cover the gauge: 1.5 shows as 15, while 3.0 would be 30 and stops at
// 20.
TEST_F(SquadWindowsTest, TheComboKeepsEachRowsClubAndTheGaugeStaysInRange) {
  TTeam* upper = NamedClub("Unidos", "Unidos de Cima", clBlack, clWhite);
  TTeam* lower = NamedClub("Unidos", "Unidos de Baixo", clWhite, clMaroon);
  upper->Form = 1.5L;
  lower->Form = 3.0L;
  Squad(*seller, forSale, viewer, [&](TPlantelDlg& dlg) {
    const std::vector<std::string> rows = dlg.ComboCurrentTeam.Items().Texts();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2], "Unidos");
    EXPECT_EQ(rows[3], "Unidos");
    // The seller joined the division before the viewer but stands at row 1, since the rows go by
    // name: Dragões, Leões, then the two Unidos in the order they were added.
    EXPECT_EQ(dlg.ComboCurrentTeam.ItemIndex(), 1);
    dlg.ComboCurrentTeam.Pick(2);
    EXPECT_EQ(dlg.ShownClub(), upper);
    EXPECT_EQ(dlg.gaugeMoral.Progress(), 15);
    // The window remembers `forSale` while another club is shown, which is what lets the last step
    // select him again.
    EXPECT_EQ(dlg.ListBoxOfPlayers.ItemIndex(), -1) << "his club is not shown";
    dlg.ComboCurrentTeam.Pick(3);
    EXPECT_EQ(dlg.ShownClub(), lower);
    EXPECT_EQ(dlg.Caption(), "Unidos de Baixo (Portugal)");
    EXPECT_EQ(dlg.gaugeMoral.Progress(), 20) << "a form above 2.0 fills the gauge";
    // Back to his club, he is selected again.
    dlg.ComboCurrentTeam.Pick(1);
    EXPECT_EQ(dlg.SelectedPlayer, forSale);
  });
}

// The viewer's coach starts at the limit of 15, and the toggle in the squad window adds `forSale`
// as the sixteenth. That opens the observed list on top, which stays open until one player is
// removed. The player chosen there then decides which club the squad window shows when control
// returns to it.
TEST_F(SquadWindowsTest, ASixteenthObservedPlayerKeepsTheCoachInTheListUntilHeRemovesOne) {
  TCoach& coach = *viewer->Coach;
  Observe(coach, 15, *viewer);
  TPlayer* chosen = viewer->Players(7);
  ModalScript script({
      {"PlantelDlg",
       [&](Form& form) {
         auto& dlg = dynamic_cast<TPlantelDlg&>(form);
         ASSERT_EQ(dlg.SelectedPlayer, forSale);
         EXPECT_FALSE(dlg.SpeedButtonObserved.Down());
         // The ObservedPlayersDlg step of the script runs inside this click, so the lines below
         // already see its outcome.
         dlg.SpeedButtonObserved.Click();
         // Back with the player chosen in the list: his club, him selected.
         EXPECT_EQ(dlg.ShownClub(), viewer);
         EXPECT_EQ(dlg.SelectedPlayer, chosen);
         EXPECT_TRUE(dlg.SpeedButtonObserved.Down());
         EXPECT_TRUE(coach.IsObserved(forSale));
         SaveTestScreenshot(dlg, "plantel_observed");
         dlg.OKBtn.Click();
       }},
      {"ObservedPlayersDlg",
       [&](Form& form) {
         auto& dlg = dynamic_cast<TObservedPlayersDlg&>(form);
         EXPECT_EQ(dlg.ListBoxObservedPlayers.Items().Count(), 16);
         EXPECT_FALSE(dlg.closeBtn.Enabled());
         EXPECT_FALSE(dlg.teamBtn.Enabled());
         EXPECT_TRUE(dlg.Memo1.Visible());
         EXPECT_EQ(dlg.Memo1.Caption(), "Só pode ter 15 jogadores sob observação"_cp);
         // Selecting a row over the limit enables removal but not teamBtn, because going to the
         // player's club would leave the window.
         dlg.ListBoxObservedPlayers.Pick(0);
         EXPECT_TRUE(dlg.removeBtn.Enabled());
         EXPECT_FALSE(dlg.teamBtn.Enabled());
         SaveTestScreenshot(dlg, "observed_players_over_limit");
         // Three ways out are tried while there are 16 players: a close request, a double click on
         // a row and Escape.
         TestDriver::RequestClose(dlg);
         dlg.ListBoxObservedPlayers.HandleDoubleClick(5, 5);
         TestDriver::PressKey(dlg, VK_ESCAPE);
         EXPECT_TRUE(dlg.Showing()) << "the coach left with 16 players";

         // Read before the click, since removal shifts the entries. Row 0 and entry 0 are the same
         // player because the window shows the coach's list in the list's own order; the Pick of
         // `chosen` below relies on this too.
         const TPlayer* removed = coach.Observed.Players(0);
         dlg.removeBtn.Click();
         EXPECT_FALSE(coach.IsObserved(removed));
         EXPECT_EQ(dlg.ListBoxObservedPlayers.Items().Count(), 15);
         EXPECT_TRUE(dlg.closeBtn.Enabled());
         EXPECT_FALSE(dlg.Memo1.Visible());
         EXPECT_FALSE(dlg.removeBtn.Enabled());
         dlg.ListBoxObservedPlayers.Pick(coach.Observed.IndexOf(chosen));
         EXPECT_TRUE(dlg.teamBtn.Enabled());
         // Closes the list with `chosen` as its answer, and the squad window then switches to his
         // club.
         dlg.teamBtn.Click();
       }},
  });
  // Called directly instead of through Squad(), whose single handler could not serve two different
  // windows.
  squads.RunSquad(*seller, forSale, viewer);
  EXPECT_EQ(coach.Observed.Count(), 15);
}

// The players are observed in the order 12, 9, 0 and must come out as 0, 12, 9. João comes after
// Nuno in spite of his name, which shows that position is compared first.
TEST_F(SquadWindowsTest, TheObservedListIsSortedAndClearedAndShowsPricesToTheCoachsClub) {
  TCoach& coach = *viewer->Coach;
  coach.ObservePlayer(PlayerOf(*seller, 12));
  coach.ObservePlayer(forSale);
  coach.ObservePlayer(PlayerOf(*seller, 0));
  ScopedModalHandler handler([&](Form& form) {
    auto& dlg = dynamic_cast<TObservedPlayersDlg&>(form);
    EXPECT_EQ(dlg.Caption(), "Jogadores sob observação"_cp);
    // By position, then by name.
    EXPECT_EQ(dlg.ListBoxObservedPlayers.Items().Texts(),
              (std::vector<std::string>{"Abel Matos", "Nuno Faria", "João Baptista"_cp}));
    EXPECT_TRUE(dlg.closeBtn.Enabled());
    EXPECT_FALSE(dlg.Memo1.Visible());
    SaveTestScreenshot(dlg, "observed_players");
    // A double click below the rows chooses nobody, and closes.
    dlg.ListBoxObservedPlayers.HandleDoubleClick(5, 200);
  });
  EXPECT_EQ(squads.ShowObservedPlayers(coach), nullptr);

  // The first handler is still in scope here; this newer one takes the next window.
  ScopedModalHandler clearing([&](Form& form) {
    auto& dlg = dynamic_cast<TObservedPlayersDlg&>(form);
    dlg.clearBtn.Click();
    EXPECT_EQ(dlg.ListBoxObservedPlayers.Items().Count(), 0);
    EXPECT_FALSE(dlg.clearBtn.Enabled());
    dlg.closeBtn.Click();
  });
  EXPECT_EQ(squads.ShowObservedPlayers(coach), nullptr);
  EXPECT_EQ(coach.Observed.Count(), 0);
}

// Reaches the same windows from two other screens: a club picked in the league table opens its
// squad, and the live screen opens the coach manager. The search button proves that the viewer
// came along, since it is hidden when nobody is viewing.
TEST_F(SquadWindowsTest, TheLeagueTableAndTheLiveScreenLeadHere) {
  FormSet leading{classificationDlg, journeyDlg};
  ModalScript script({
      {"classificationDlg",
       [](Form& form) {
         auto& table = dynamic_cast<TclassificationDlg&>(form);
         table.ListBoxDivision1.Pick(0);
         table.GoOn();
       }},
      {"PlantelDlg",
       [&](Form& form) {
         auto& dlg = dynamic_cast<TPlantelDlg&>(form);
         EXPECT_EQ(dlg.ShownClub(), Game().Divisions->Divisions(0)->TeamAt(0));
         EXPECT_TRUE(dlg.findBtn.Visible()) << "the viewer was not passed on";
         dlg.OKBtn.Click();
       }},
      {"coachManagerDlg",
       [](Form& form) { dynamic_cast<TcoachManagerDlg&>(form).closeBtn.Click(); }},
  });
  SeasonUi().ShowLeagueTable(3, false, viewer);
  // Called on the form itself, so the live screen does not have to be run.
  journeyDlg->RunCoachManager();
}

class PlayerSearchWindowTest : public SquadWindowsTest {
 protected:
  // Runs the search for `club`; `use` works the window, which it must close.
  TPlayer* Search(TTeam& club, const std::function<void(TcheckPlayerDlg&)>& use) {
    // Unlike Squad(), this clicks nothing afterwards: `use` has to end with a button that closes
    // the window, and that button decides whether a player is returned.
    ScopedModalHandler handler([&](Form& form) { use(dynamic_cast<TcheckPlayerDlg&>(form)); });
    return squads.FindPlayer(club);
  }
};

// Follows a player whose name contains a comma from the row to the returned pointer, so the row
// must lead to the player without its text being parsed.
TEST_F(PlayerSearchWindowTest, RowsKeepTheirPlayersWhateverTheirNamesHold) {
  // A comma in a name once made the row's text name another player.
  TPlayer* comma = PlayerOf(*seller, 5);
  comma->Attr.SetName("Silva, 7");
  TPlayer* found = Search(*viewer, [&](TcheckPlayerDlg& dlg) {
    EXPECT_EQ(dlg.Caption(), "Lista de Jogadores");
    // This window takes the club's ForeColor, yellow for the viewer, whereas the squad window
    // takes the BackColor.
    EXPECT_EQ(dlg.Color(), clYellow);
    EXPECT_TRUE(dlg.checkBoxNotMyTeam.Checked());
    EXPECT_EQ(dlg.textMoney.Caption(), MoneyToWords(viewer->Cash));
    EXPECT_FALSE(dlg.teamBtn.Enabled());
    dlg.findBtn.Click();
    // Every player but the viewer's own, sorted by name.
    ASSERT_EQ(dlg.Rows().size(), 16u);
    // Asks that no row sorts before the one above it, so equal names would be accepted in either
    // order.
    for (std::size_t i = 1; i < dlg.Rows().size(); ++i)
      EXPECT_FALSE(
          ListTextLess(dlg.Rows()[i]->Attr.DisplayName(), dlg.Rows()[i - 1]->Attr.DisplayName()));
    // A search disables its own button until a filter changes; typing a name below enables it
    // again.
    EXPECT_FALSE(dlg.findBtn.Enabled());
    SaveTestScreenshot(dlg, "check_player_all");

    // Typed keys go to the focused control, so the focus has to be set first. The field turns the
    // text into capitals, and the search still finds "Silva, 7".
    dlg.textName.SetFocus();
    TestDriver::TypeText(dlg, "silva");
    EXPECT_EQ(dlg.textName.Text(), "SILVA");
    EXPECT_TRUE(dlg.findBtn.Enabled());
    dlg.findBtn.Click();
    ASSERT_EQ(dlg.Rows().size(), 1u);
    dlg.ListBoxOfPlayers.Pick(0);
    EXPECT_TRUE(dlg.teamBtn.Enabled());
    dlg.teamBtn.Click();
  });
  EXPECT_EQ(found, comma);
}

// The window keeps its filters and its rows between openings for as long as the same coach uses
// it. The second search finds one row without clicking findBtn, while the third, made for another
// coach, starts with no filters and no rows.
TEST_F(PlayerSearchWindowTest, FiltersStayForTheSameCoachAndAreClearedForAnother) {
  Search(*viewer, [&](TcheckPlayerDlg& dlg) {
    dlg.comboPosition.Pick(Forward);
    // Only `forSale` was given the country "BRA", so forward and Brasil together leave exactly one
    // row.
    dlg.comboCountry.Pick(dlg.comboCountry.Items().IndexOf("Brasil"));
    dlg.findBtn.Click();
    ASSERT_EQ(dlg.Rows().size(), 1u);
    EXPECT_EQ(dlg.Rows()[0], forSale);

    // Delete clears the country but leaves "Procurar" as it was.
    dlg.comboCountry.SetFocus();
    TestDriver::PressKey(dlg, VK_DELETE);
    EXPECT_EQ(dlg.comboCountry.ItemIndex(), -1);
    // Still disabled from the search just made, as clearing the country with Delete does not count
    // as a change here. Choosing the coach's own country does.
    EXPECT_FALSE(dlg.findBtn.Enabled());
    dlg.myCountryBtn.Click();
    EXPECT_EQ(dlg.comboCountry.Text(), "Portugal");
    EXPECT_TRUE(dlg.findBtn.Enabled());

    // "Limpar / qualquer": first no price filter, then any price.
    dlg.comboPrice.Pick(2);
    EXPECT_EQ(dlg.comboPrice.Text(), " De 50 000 até 200 000"_cp);
    // Each click does something different: from row 2 the combo goes to no selection (-1), and
    // from there to the row "Qualquer".
    dlg.clearPriceBtn.Click();
    EXPECT_EQ(dlg.comboPrice.ItemIndex(), -1);
    dlg.clearPriceBtn.Click();
    EXPECT_EQ(dlg.comboPrice.Text(), "Qualquer");
    dlg.comboCountry.Pick(dlg.comboCountry.Items().IndexOf("Brasil"));
    dlg.findBtn.Click();
    ASSERT_EQ(dlg.Rows().size(), 1u);
    SaveTestScreenshot(dlg, "check_player_filters");
    dlg.OKBtn.Click();
  });
  Search(*viewer, [&](TcheckPlayerDlg& dlg) {
    EXPECT_EQ(dlg.Rows().size(), 1u);
    EXPECT_EQ(dlg.comboPosition.ItemIndex(), Forward);
    dlg.OKBtn.Click();
  });
  TTeam* other = NamedClub("Tigres", "Tigres FC", clBlack, clYellow);
  MakeHuman(*other);
  Search(*other, [&](TcheckPlayerDlg& dlg) {
    EXPECT_TRUE(dlg.Rows().empty());
    EXPECT_EQ(dlg.comboPosition.ItemIndex(), -1);
    EXPECT_EQ(dlg.comboPrice.ItemIndex(), -1);
    EXPECT_TRUE(dlg.findBtn.Enabled());
    EXPECT_FALSE(dlg.teamBtn.Enabled());
    dlg.OKBtn.Click();
  });
}

class CoachManagerWindowTest : public SquadWindowsTest {
 protected:
  // Adds a coach who has no club and is not human. He does not appear in the coach manager, but he
  // is the one who can take over when a human coach is removed.
  CoachManagerWindowTest() {
    idle = Game().New<TCoach>();
    idle->Attr.Name = "Sem Clube";
    Game().Coaches.Add(idle);
  }

  TCoach* idle;
};

// One visit to the window covers adding, cancelling, holidays and removal. The other script
// entries answer the dialogs in the order the clicks open them: two name inputs, the first
// accepted and the second cancelled, then two confirmations, No and Yes. Adding or moving a click
// means changing those entries as well.
TEST_F(CoachManagerWindowTest, CoachesAreAddedOnlyWithANameSentOnHolidayAndRemoved) {
  TCoach* artur = viewer->Coach;
  std::int16_t idAfterBeatriz = 0;
  ModalScript script({
      {"coachManagerDlg",
       [&](Form& form) {
         auto& dlg = dynamic_cast<TcoachManagerDlg&>(form);
         EXPECT_EQ(dlg.Caption(), "Gestão de Treinadores"_cp);
         // The game holds three coaches at this point, but the list shows the human ones, so Artur
         // is alone.
         EXPECT_EQ(dlg.ListBoxOfCoaches.Items().Texts(), std::vector<std::string>{"Artur"});
         EXPECT_TRUE(dlg.addBtn.Enabled());
         EXPECT_FALSE(dlg.removeBtn.Enabled());
         EXPECT_FALSE(dlg.CheckBoxOnHoliday.Visible());
         dlg.addBtn.Click();  // named Beatriz
         // Taken between the two additions, so that the cancelled one can be shown to leave the id
         // counter alone.
         idAfterBeatriz = Game().NextId;
         dlg.addBtn.Click();  // cancelled
         EXPECT_EQ(Game().NextId, idAfterBeatriz) << "a cancelled coach took an id";
         ASSERT_EQ(dlg.ListBoxOfCoaches.Items().Count(), 2);

         dlg.ListBoxOfCoaches.Pick(1);
         EXPECT_TRUE(dlg.removeBtn.Enabled());
         ASSERT_TRUE(dlg.CheckBoxOnHoliday.Visible());
         EXPECT_FALSE(dlg.CheckBoxOnHoliday.Checked());
         dlg.CheckBoxOnHoliday.Click();
         // The holiday mark is part of the row's text, so the row is rewritten; the selection has
         // to survive that.
         EXPECT_EQ(dlg.ListBoxOfCoaches.Items()[1], "Beatriz (de férias)"_cp);
         EXPECT_EQ(dlg.ListBoxOfCoaches.ItemIndex(), 1);
         SaveTestScreenshot(dlg, "coach_manager");

         dlg.ListBoxOfCoaches.Pick(0);
         // The check box follows the selected coach: Beatriz is on holiday, Artur is not.
         EXPECT_FALSE(dlg.CheckBoxOnHoliday.Checked());
         TestDriver::PressKey(dlg, VK_ESCAPE);  // "Remover", answered No
         EXPECT_EQ(dlg.ListBoxOfCoaches.Items().Count(), 2);
         dlg.removeBtn.Click();  // answered Yes
         EXPECT_EQ(dlg.ListBoxOfCoaches.Items().Texts(),
                   std::vector<std::string>{"Beatriz (de férias)"_cp});
         dlg.ListBoxOfCoaches.Pick(0);
         // With Artur gone Beatriz is the one human left, so even a selected row does not enable
         // removal.
         EXPECT_FALSE(dlg.removeBtn.Enabled()) << "the last human coach stays";
         dlg.closeBtn.Click();
       }},
      {"InputDlg",
       [](Form& form) {
         auto& input = dynamic_cast<TInputDlg&>(form);
         EXPECT_EQ(input.Caption(), "Novo treinador");
         EXPECT_EQ(input.textLabel.Caption(), "Nome do novo treinador:");
         EXPECT_TRUE(input.CancelBtn.Visible());
         TestDriver::TypeText(input, "Beatriz");
         input.OKBtn.Click();
       }},
      {"InputDlg", [](Form& form) { dynamic_cast<TInputDlg&>(form).CancelBtn.Click(); }},
      {"MessageBox",
       [](Form& form) {
         EXPECT_EQ(form.Caption(), "Remover treinador");
         EXPECT_EQ(form.Find<Label>("Message").Caption(), "Artur deixa de jogar?");
         form.Find<Button>("NoBtn").Click();
       }},
      {"MessageBox", [](Form& form) { form.Find<Button>("YesBtn").Click(); }},
  });
  squads.RunCoachManager();
  EXPECT_EQ(Game().Coaches.IndexOf(artur), -1);
  // The club is handed to the idle coach at once and is not left without one.
  EXPECT_EQ(viewer->Coach, idle);
  EXPECT_EQ(artur->Attr.Name.str(), "Artur") << "the game still owns him";
}

TEST_F(CoachManagerWindowTest, ARemovalThatWouldLeaveAClubWithoutACoachIsRefused) {
  // Takes away the coach who could step in. The seller's coach already has a club, and the human
  // coaches added below do not count as replacements.
  Game().Coaches.Remove(idle);
  Game().Coaches.Pack();
  TCoach* artur = viewer->Coach;
  for (const char* name : {"Beatriz", "Carla", "Diana", "Eva", "Filipa"}) AddHumanCoach(name);
  ModalScript script({
      {"coachManagerDlg",
       [&](Form& form) {
         auto& dlg = dynamic_cast<TcoachManagerDlg&>(form);
         EXPECT_EQ(dlg.ListBoxOfCoaches.Items().Count(), 6);
         // Artur and the five added coaches make six, and at six no more can be added.
         EXPECT_FALSE(dlg.addBtn.Enabled());
         dlg.ListBoxOfCoaches.Pick(0);
         // Opens two message boxes in turn: the confirmation, answered Yes, and then the refusal
         // that names the club. The list must still have its six rows afterwards.
         dlg.removeBtn.Click();
         EXPECT_EQ(dlg.ListBoxOfCoaches.Items().Count(), 6);
         dlg.closeBtn.Click();
       }},
      {"MessageBox", [](Form& form) { form.Find<Button>("YesBtn").Click(); }},
      {"MessageBox",
       [](Form& form) {
         EXPECT_EQ(form.Find<Label>("Message").Caption(),
                   "Não há nenhum treinador livre para o Dragões."_cp);
         form.Find<Button>("OKBtn").Click();
       }},
  });
  squads.RunCoachManager();
  // The refusal has to come before anything changes: Artur keeps both his club and his place among
  // the game's coaches.
  EXPECT_EQ(viewer->Coach, artur);
  EXPECT_NE(Game().Coaches.IndexOf(artur), -1);
}

}  // namespace
