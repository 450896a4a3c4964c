/*
 * Carries out what the coach asks for on the preparation screen apart from picking the line-up.
 * Most handlers open a window through one of the UI interfaces and then call UpdatePanel for the
 * parts that window may have changed: 1 for the player, 2 for the finances, 3 for the formations.
 * Lists that can lead to a club end in OpenSquad. Sales and contract offers share AfterDeal, and
 * the exits share Leave, which is what lets the modal window close.
 */
#include "platform/cp1252.h"
#include "platform/error_message.h"
#include "screens/prepare_game_dlg.h"

#include <optional>
#include <string>

#include "foundation/about_dlg.h"
#include "foundation/print_list_dlg.h"
#include "league/calendar.h"
#include "league/coach.h"
#include "league/coach_manager.h"
#include "league/currency.h"
#include "league/game.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/player.h"
#include "league/player_deals.h"
#include "league/preparation.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "league/three_balances.h"
#include "league/top_scorers.h"
#include "league/transfers.h"
#include "platform/message_box.h"
#include "screens/club_ui.h"
#include "screens/options_dlg.h"
#include "screens/squad_ui.h"

// The commands of the preparation screen other than the line-up: the exits,
// the windows and lists its menu and labels open, the sale and the contract.

namespace {
constexpr std::int32_t kRankingColumns = 0x2F;
constexpr std::int32_t kAcquisitionColumns =
    PlayerColPosition | PlayerColName | PlayerColClub | PlayerColSkill | PlayerColCountry;
constexpr const char* kBadPrice =
    "O preço de venda tem de ser um número inteiro entre 0 e 999999 (milhares)"_cp;
}  // namespace

// The exits.

void TprepareGameDlg::Leave() {
  // FormCloseQuery refuses to close the window while this is false, so it has to be set before the
  // modal result.
  MayClose = true;
  SetModalResult(mrOk);
}

void TprepareGameDlg::OKBtnClick() {
  ::Game().QuitGame = 0;
  // Run still saves the preparation after the window closes, and shows the window again if that
  // fails.
  Leave();
}

void TprepareGameDlg::jogoSairClick() {
  // A save that fails leaves the game going on and ends here with its error box.
  SaveAndQuit(*Game, *Team);
  Leave();
}

void TprepareGameDlg::Sairsemgravar1Click() {
  QuitWithoutSaving();
  Leave();
}

// Windows and lists.

void TprepareGameDlg::opcoesTorvaloClick() { OptionsDlg->Run(); }

void TprepareGameDlg::Acerca1Click() { ShowAbout(0); }

void TprepareGameDlg::treinadorHistoriaClick() {
  if (Team->Coach != nullptr) Team->Coach->ShowHistory();
}

void TprepareGameDlg::textOpponentCoachClick() {
  if (Opponent->Coach != nullptr) Opponent->Coach->ShowHistory();
}

void TprepareGameDlg::TreinadorGestaoClick() {
  SquadUi().RunCoachManager();
  // The club's coach may have left or gone on holiday: the computer then
  // prepares the match, and the screen has nothing more to do.
  if (HandOverToComputer(*Team)) OKBtnClick();
}

void TprepareGameDlg::Opesindividuais1Click() {
  // The player's page reads the coach's options to decide whether to offer a new contract, so it
  // is redrawn when ShowProfile reports true.
  if (Team->Coach != nullptr && Team->Coach->ShowProfile()) UpdatePanel(1);
}

void TprepareGameDlg::textRefereeClick() { ClubUi().ShowRefereeAid(*Game); }

void TprepareGameDlg::Pediremprestimo1Click() {
  ClubUi().RunLoan(*Team);
  // The loan changes the cash, the debt and the interest per match, which the finances page shows.
  UpdatePanel(2);
}

void TprepareGameDlg::Estdio1Click() {
  Ui().ShowStadium(*Team, Team->Stadium, true);
  UpdatePanel(2);
}

void TprepareGameDlg::ShowBalance() {
  // The balances exist only while Run is showing the window.
  if (Balances == nullptr) return;
  // The two past seasons are attached only while the balance window is open. The list on the
  // finances page draws from the same object, which Run sets up with the current accounts alone.
  Balances->LastSeason = &Team->LastSeasonAccounts;
  Balances->EarlierSeason = &Team->EarlierSeasonAccounts;
  ClubUi().ShowBalance(*Team, *Balances);
  // The list serves as a button here, so the clicked row gives up its highlight.
  ListBoxBalance.SetItemIndex(-1);
  Balances->LastSeason = nullptr;
  Balances->EarlierSeason = nullptr;
}

void TprepareGameDlg::CampeonatoClassificaoClick() {
  // The last round whose league games are played.
  const std::int16_t round = ::Game().CurrentRound;
  // With CurrentRound at 7, a league match still to be played asks for the table after round 6,
  // while a match of another kind asks for round 7.
  Ui().ShowLeagueTable(Game->Kind == LeagueGame ? round - 1 : round, false, Team);
  UpdatePanel(2);
  UpdatePanel(3);
}

void TprepareGameDlg::ListBoxClassificationClick() {
  CampeonatoClassificaoClick();
  UpdatePanel(3);
}

void TprepareGameDlg::OppnentPlantelBtnClick() {
  // Team goes along as the viewer, so the coach can buy from the opponent or take a loan there;
  // the cash and the pending arrivals are therefore read again afterwards.
  SquadUi().RunSquad(*Opponent, nullptr, Team);
  UpdatePanel(2);
  UpdatePanel(3);
}

void TprepareGameDlg::textOpponentClick() { ShowPage(kPageAdversario); }

void TprepareGameDlg::textMoney2Click() { ShowPage(kPageFinancas); }

void TprepareGameDlg::cancelSellBtnClick() {
  // Set on the notebook itself and not through ShowPage, which leaves the tab index alone.
  Notebook1.SetPageIndex(kPageJogador);
  ListBoxOfPlayers.SetFocus();
}

void TprepareGameDlg::cancelNewSalaryBtnClick() { cancelSellBtnClick(); }

void TprepareGameDlg::Historial1Click() {
  Ui().ShowObjectList(Team->Attr.LongName.str(), 0, 0, kListLastSelected, Team->Events);
}

void TprepareGameDlg::textOpponentNameClick() {
  Ui().ShowObjectList(Opponent->Attr.LongName.str(), 0, 0, kListLastSelected, Opponent->Events);
}

void TprepareGameDlg::menuCalendrioClick() {
  // A fixture picked by double click is turned into a club to open; an empty choice makes
  // OpenSquad return without showing a window.
  OpenSquad(SquadOfFixture(
      Ui().ShowObjectList("Calendário"_cp, 0, 0, kListDoubleClick, *Team->Calendar)));
  UpdatePanel(3);
}

void TprepareGameDlg::opponentCalendarBtnClick() {
  Ui().ShowObjectList("Calendário"_cp, 0, 0, 0, *Opponent->Calendar);
}

void TprepareGameDlg::ltimosvencedores1Click() {
  Ui().ShowObjectList("Últimos vencedores do campeonato e da taça"_cp, 0, 0, kListWide,
                      ::Game().LastWinners);
}

void TprepareGameDlg::coachRankingClick() {
  TListOfCoaches& coaches = ::Game().Coaches;
  // This sorts the game's own list in place, so the numbers shown are the ranks and the coaches
  // stay in this order after the window closes.
  SortList(coaches, CoachRankingOrder);
  Ui().ShowObjectList("Ranking de Treinadores", kRankingColumns, 0, kListNumbered | kListWide,
                      coaches);
}

void TprepareGameDlg::ltimastransferncias1Click() {
  OpenSquad(SquadOfTransfer(Ui().ShowObjectList("Últimas transferências"_cp, 0, 0,
                                                kListDoubleClick | kListWide | kListLastSelected,
                                                ::Game().LastTransfers)));
  UpdatePanel(3);
}

void TprepareGameDlg::EquipaAquisicoes1Click() {
  // Gathered anew on each call into a local list, which only has to last until ShowObjectList
  // returns.
  TListOfPlayers bought;
  CollectAcquisitions(*Team, bought);
  Ui().ShowObjectList("Jogadores adquiridos", kAcquisitionColumns, 0, 0, bought);
}

void TprepareGameDlg::campeonatoMelhoresmarcadoresClick() { OpenSquadOf(ShowTopScorers(false)); }

void TprepareGameDlg::Melhoresmarcadoresdesempre1Click() { OpenSquadOf(ShowTopScorers(true)); }

void TprepareGameDlg::Jogadoressobobservao1Click() {
  if (Team->Coach != nullptr) OpenSquadOf(SquadUi().ShowObservedPlayers(*Team->Coach));
}

void TprepareGameDlg::JogadorProcurar1Click() { OpenSquadOf(SquadUi().FindPlayer(*Team)); }

// The common end of the lists that lead to a club: runs the squad window with this club as the
// viewer and refreshes the finances. The formations are left to the callers, which refresh them
// even when nothing was chosen.
void TprepareGameDlg::OpenSquad(const std::optional<SquadChoice>& choice) {
  if (!choice) return;
  SquadUi().RunSquad(*choice->Club, choice->Player, Team);
  UpdatePanel(2);
}

void TprepareGameDlg::OpenSquadOf(TPlayer* player) {
  OpenSquad(SquadOfPlayer(player));
  UpdatePanel(3);
}

// The sale and the contract.

void TprepareGameDlg::ShowSaleBlock(std::int16_t code) {
  // The code is an index into the messages; at() throws for a code outside the table instead of
  // reading past it.
  textMessage.SetCaption(SaleBlockMessages.at(static_cast<std::size_t>(code)));
  Notebook1.SetPageIndex(kPageMensagem);
}

void TprepareGameDlg::Vender1Click() {
  TPlayer* player = SelectedRowPlayer();
  if (player == nullptr) return;
  // Asked before the price page opens, so the coach does not type a price for a player who cannot
  // be sold. SellPlayer can still answer Blocked later.
  const std::int16_t block = Team->SaleBlock(*player);
  if (block != SaleAllowed) {
    ShowSaleBlock(block);
    return;
  }
  Notebook1.SetPageIndex(kPageVender);
  textSellPrice.SetText("");
  textSellPrice.SetFocus();
}

void TprepareGameDlg::sellBtnClick() {
  TPlayer* player = SelectedRowPlayer();
  if (player == nullptr) return;
  // The field takes six characters, which fits the highest price of 999999. An empty result keeps
  // the page open and returns the focus for another try.
  const std::optional<std::int32_t> price = ParseSalePrice(textSellPrice.Text());
  if (!price) {
    ShowError(ErrorMessage::Program(kBadPrice));
    textSellPrice.SetFocus();
    return;
  }
  const SaleOutcome outcome = SellPlayer(*Team, *player, *price);
  if (outcome == SaleOutcome::Blocked) {
    // The outcome carries no reason, so the club is asked for it again.
    ShowSaleBlock(Team->SaleBlock(*player));
    return;
  }
  AfterDeal(outcome == SaleOutcome::Sold);
}

// Ends a deal whether or not the player went. After a sale the line-up is chosen again with nobody
// in it, which also rebuilds the rows for the smaller squad. The OK button stays disabled until a
// line-up command or a click on a status mark enables it again.
void TprepareGameDlg::AfterDeal(bool sold) {
  if (sold) {
    SelectPlayers(0, 0, 0, 0, false);
    UpdatePanel(1);
  }
  OKBtn.SetEnabled(false);
  // Comes after SelectPlayers, which turns to the selection page.
  ShowPage(kPageJogo);
  ListBoxOfPlayers.SetFocus();
}

void TprepareGameDlg::ChangeSalaryBtnClick() {
  if (SelectedPlayer == nullptr || SelectedPlayer->MovedThisSeason != 0) return;
  Notebook1.SetPageIndex(kPageContrato);
  const std::int32_t unit = ::Game().CurrentCurrency.MoneyUnit;
  // The minimum and the step are the same amount in the current currency's unit, so stepping up
  // from the minimum stays on whole multiples of it.
  spinNewSalary.SetMinValue(kSalaryStepUnits * unit);
  spinNewSalary.SetIncrement(kSalaryStepUnits * unit);
  spinNewSalary.SetMaxValue(kMaxSalaryUnits * unit);
  spinNewSalary.SetValue(SelectedPlayer->Salary);
  labelNewSalary.SetCaption("Novo salário de "_cp + SelectedPlayer->Attr.DisplayName() + ":");
}

void TprepareGameDlg::newSalaryBtnClick() {
  TPlayer* player = SelectedPlayer;
  if (player == nullptr) return;
  // An offer can also end in an attempt to sell the player, which then finishes as sellBtnClick
  // does. When he signs he stays, so his page, the wage bill and his row are refreshed in place.
  switch (ProposeContract(*Team, *player, spinNewSalary.Value())) {
    case ContractOutcome::Signed:
      UpdatePanel(1);
      UpdatePanel(2);
      RepaintSelectedRow();
      ListBoxOfPlayers.SetFocus();
      break;
    case ContractOutcome::Sold:
      AfterDeal(true);
      break;
    case ContractOutcome::Unsold:
      AfterDeal(false);
      break;
  }
}
