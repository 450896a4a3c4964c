#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "league/preparation.h"
#include "platform/button.h"
#include "platform/cp1252.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/gauge.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/main_menu.h"
#include "platform/notebook.h"
#include "platform/panel.h"
#include "platform/tab_set.h"

class TGame;
class TPlayer;
class TTeam;
class TThreeBalances;
struct Formation;

// The screen a human coach sees before each match of his club: the match, the
// opponent, his squad and his money; the line-up, picked by formation or row
// by row; and every management command in its menu. It closes only through
// "Jogar", "Sair" or "Sair sem gravar".
class TprepareGameDlg : public Form {
 public:
  TprepareGameDlg();
  ~TprepareGameDlg() override;

  // Fills the screen for the club's match in `round`, shows it, and saves the
  // game afterwards when the save rule says so. A save that fails is told and
  // the screen opens again. The coach's choice is left in QuitGame.
  void Run(TGame& game, TTeam& team, std::int32_t round);

  // 0 the squad list, then 1, 3 and 2; 1 the player page; 2 the finances
  // page; 3 the formation menu.
  void UpdatePanel(std::int16_t what);
  // A new line-up by wanted numbers per position; shows the page "Selecção".
  void SelectPlayers(std::int16_t goalkeepers, std::int16_t defenders, std::int16_t midfielders,
                     std::int16_t forwards, bool bench);
  // Enables "Jogar" when the line-up may play.
  void CheckSelection();
  // Shows a page; one of the first five also selects its tab.
  void ShowPage(int page);

  void ListBoxOfPlayersDrawItem(int index, const TRect& rect, TOwnerDrawState state);
  void ListBoxOfPlayersMeasureItem(int index, int& height);
  void ListBoxOfPlayersClick();
  void ListBoxOfPlayersMouseUp(MouseButton button, TShiftState shift, int x, int y);
  void ListBoxClassificationDrawItem(int index, const TRect& rect, TOwnerDrawState state);
  void ListBoxBalanceDrawItem(int index, const TRect& rect, TOwnerDrawState state);
  void TabSetClick();
  void FormCloseQuery(bool& canClose);

  // The line-up commands.
  void MenuSelectClick(const Formation& formation);
  void Melhores1Click();
  void Automtico1Click();

  // The exits.
  void OKBtnClick();
  void jogoSairClick();
  void Sairsemgravar1Click();

  // The windows and lists.
  void opcoesTorvaloClick();
  void Acerca1Click();
  void treinadorHistoriaClick();
  void textOpponentCoachClick();
  void TreinadorGestaoClick();
  void Opesindividuais1Click();
  void textRefereeClick();
  void Pediremprestimo1Click();
  void Estdio1Click();
  void ShowBalance();
  void CampeonatoClassificaoClick();
  void ListBoxClassificationClick();
  void OppnentPlantelBtnClick();
  void textOpponentClick();
  void textMoney2Click();
  void cancelSellBtnClick();
  void cancelNewSalaryBtnClick();
  void Historial1Click();
  void textOpponentNameClick();
  void menuCalendrioClick();
  void opponentCalendarBtnClick();
  void ltimosvencedores1Click();
  void coachRankingClick();
  void ltimastransferncias1Click();
  void EquipaAquisicoes1Click();
  void campeonatoMelhoresmarcadoresClick();
  void Melhoresmarcadoresdesempre1Click();
  void Jogadoressobobservao1Click();
  void JogadorProcurar1Click();

  // The sale and the contract.
  void Vender1Click();
  void sellBtnClick();
  void ChangeSalaryBtnClick();
  void newSalaryBtnClick();

  MainMenu MainMenu1{*this, "MainMenu1"};
  MenuItem Torvalo1{MainMenu1, "Torvalo1"};
  MenuItem opcoesTorvalo{Torvalo1, "opcoesTorvalo"};
  MenuItem Sairsemgravar1{Torvalo1, "Sairsemgravar1"};
  MenuItem jogoSair{Torvalo1, "jogoSair"};
  MenuItem Acerca1{Torvalo1, "Acerca1"};
  MenuItem Seleccionar1{MainMenu1, "Seleccionar1"};
  // In the order of Formations.
  std::array<MenuItem, 12> FormationItems{{
      {Seleccionar1, "MenuSelect334"},
      {Seleccionar1, "MenuSelect343"},
      {Seleccionar1, "MenuSelect424"},
      {Seleccionar1, "MenuSelect433"},
      {Seleccionar1, "MenuSelect442"},
      {Seleccionar1, "MenuSelect451"},
      {Seleccionar1, "MenuSelect523"},
      {Seleccionar1, "MenuSelect532"},
      {Seleccionar1, "MenuSelect541"},
      {Seleccionar1, "MenuSelect550"},
      {Seleccionar1, "MenuSelect631"},
      {Seleccionar1, "MenuSelect640"},
  }};
  MenuItem N1{Seleccionar1, "N1"};
  MenuItem Automtico1{Seleccionar1, "Automtico1"};
  MenuItem Melhores1{Seleccionar1, "Melhores1"};
  MenuItem Equipa1{MainMenu1, "Equipa1"};
  MenuItem Pediremprestimo1{Equipa1, "Pediremprestimo1"};
  MenuItem Estdio1{Equipa1, "Estdio1"};
  MenuItem Historial1{Equipa1, "Historial1"};
  MenuItem Jogador1{MainMenu1, "Jogador1"};
  MenuItem Vender1{Jogador1, "Vender1"};
  MenuItem Jogadoressobobservao1{Jogador1, "Jogadoressobobservao1"};
  MenuItem JogadorProcurar1{Jogador1, "JogadorProcurar1"};
  MenuItem N2{Jogador1, "N2"};
  MenuItem ltimastransferncias1{Jogador1, "ltimastransferncias1"};
  MenuItem EquipaAquisicoes1{Jogador1, "EquipaAquisicoes1"};
  MenuItem Campeonato1{MainMenu1, "Campeonato1"};
  MenuItem CampeonatoClassificao{Campeonato1, "CampeonatoClassificao"};
  MenuItem campeonatoMelhoresmarcadores{Campeonato1, "campeonatoMelhoresmarcadores"};
  MenuItem menuCalendrio{Campeonato1, "menuCalendrio"};
  MenuItem N3{Campeonato1, "N3"};
  MenuItem ltimosvencedores1{Campeonato1, "ltimosvencedores1"};
  MenuItem Melhoresmarcadoresdesempre1{Campeonato1, "Melhoresmarcadoresdesempre1"};
  MenuItem Treinador1{MainMenu1, "Treinador1"};
  MenuItem treinadorHistoria{Treinador1, "treinadorHistoria"};
  MenuItem TreinadorGestao{Treinador1, "TreinadorGestao"};
  MenuItem coachRanking{Treinador1, "coachRanking"};
  MenuItem N4{Treinador1, "N4"};
  MenuItem Opesindividuais1{Treinador1, "Opesindividuais1"};

  ListBox ListBoxOfPlayers{*this, "ListBoxOfPlayers"};
  Label textCoachName{*this, "textCoachName"};
  Image bitmapTeamCountry{*this, "bitmapTeamCountry"};
  Label textTeamCountry{*this, "textTeamCountry"};
  Label textMyDivision{*this, "textMyDivision"};
  Label labelSeason{*this, "labelSeason"};
  Label textSeason{*this, "textSeason"};
  Label Label2{*this, "Label2"};
  Label textOpponent{*this, "textOpponent"};
  Notebook Notebook1{*this, "Notebook"};
  TabSet TabSet1{*this, "TabSet"};

  // Page "Jogo".
  NotebookPage& PageJogo{Notebook1.AddPage("PageJogo", "Jogo")};
  Label LabelLastResult{PageJogo, "LabelLastResult"};
  Label textLastResult{PageJogo, "textLastResult"};
  Label Label5{PageJogo, "Label5"};
  Label textReferee{PageJogo, "textReferee"};
  Label textMoney2{PageJogo, "textMoney2"};
  Label Label1{PageJogo, "Label1"};
  Gauge gaugeMoral{PageJogo, "gaugeMoral"};
  ListBox ListBoxClassification{PageJogo, "ListBoxClassification"};

  // Page "Jogador".
  NotebookPage& PageJogador{Notebook1.AddPage("PageJogador", "Jogador")};
  Label textSelectedPlayerName{PageJogador, "textSelectedPlayerName"};
  Image bitmapPlayerCountry{PageJogador, "bitmapPlayerCountry"};
  Label textSelectedPlayerCountry{PageJogador, "textSelectedPlayerCountry"};
  Panel PanelPlayer{PageJogador, "PanelPlayer"};
  Label labelBehaviour{PanelPlayer, "labelBehaviour"};
  Label textPlayerBehaviour{PanelPlayer, "textPlayerBehaviour"};
  Label labelSeasonGoals{PanelPlayer, "labelSeasonGoals"};
  Label textSeasonGoals{PanelPlayer, "textSeasonGoals"};
  GroupBox GroupBoxHistory{PanelPlayer, "GroupBoxHistory"};
  Label labelCareerGames{GroupBoxHistory, "labelCareerGames"};
  Label textCareerGames{GroupBoxHistory, "textCareerGames"};
  Label labelCareerGoals{GroupBoxHistory, "labelCareerGoals"};
  Label textCareerGoals{GroupBoxHistory, "textCareerGoals"};
  Label labelCareerRedCards{GroupBoxHistory, "labelCareerRedCards"};
  Label textCareerRedCards{GroupBoxHistory, "textCareerRedCards"};
  Label labelCareerInjuries{GroupBoxHistory, "labelCareerInjuries"};
  Label textCareerInjuries{GroupBoxHistory, "textCareerInjuries"};
  Label LabelSuspended{PageJogador, "LabelSuspended"};
  Label LabelInjured{PageJogador, "LabelInjured"};
  Label textBosmanDescription{PageJogador, "textBosmanDescription"};
  Panel PanelPlayerSalary{PageJogador, "PanelPlayerSalary"};
  Button ChangeSalaryBtn{PanelPlayerSalary, "ChangeSalaryBtn"};

  // Page "Finanças".
  NotebookPage& PageFinancas{Notebook1.AddPage("PageFinancas", "Finanças"_cp)};
  ListBox ListBoxBalance{PageFinancas, "ListBoxBalance"};
  Label labelTotalSalaries{PageFinancas, "labelTotalSalaries"};
  Label textTotalSalaries{PageFinancas, "textTotalSalaries"};
  Label label6{PageFinancas, "label6"};
  Label textLoanInterest{PageFinancas, "textLoanInterest"};
  Label labelMoney{PageFinancas, "labelMoney"};
  Label textMoney{PageFinancas, "textMoney"};
  Label labelTicketPrice{PageFinancas, "labelTicketPrice"};
  Label textTicketPrice{PageFinancas, "textTicketPrice"};

  // Page "Selecção".
  NotebookPage& PageSeleccao{Notebook1.AddPage("PageSeleccao", "Selecção"_cp)};
  BitBtn OKBtn{PageSeleccao, "OKBtn"};

  // Page "Adversário".
  NotebookPage& PageAdversario{Notebook1.AddPage("PageAdversario", "Adversário"_cp)};
  Label textOpponentName{PageAdversario, "textOpponentName"};
  Label labelOpponentMoral{PageAdversario, "labelOpponentMoral"};
  Gauge gaugeOpponentMoral{PageAdversario, "gaugeOpponentMoral"};
  Label labelOpponentCoach{PageAdversario, "labelOpponentCoach"};
  Label textOpponentCoach{PageAdversario, "textOpponentCoach"};
  Button opponentCalendarBtn{PageAdversario, "opponentCalendarBtn"};
  Button OppnentPlantelBtn{PageAdversario, "OppnentPlantelBtn"};

  // Page "Vender".
  NotebookPage& PageVender{Notebook1.AddPage("PageVender", "Vender")};
  Label labelSellPrice{PageVender, "labelSellPrice"};
  Edit textSellPrice{PageVender, "textSellPrice"};
  Button sellBtn{PageVender, "sellBtn"};
  Button cancelSellBtn{PageVender, "cancelSellBtn"};

  // Page "Contrato".
  NotebookPage& PageContrato{Notebook1.AddPage("PageContrato", "Contrato")};
  Label labelNewSalary{PageContrato, "labelNewSalary"};
  SpinEdit spinNewSalary{PageContrato, "spinNewSalary"};
  Button newSalaryBtn{PageContrato, "newSalaryBtn"};
  Button cancelNewSalaryBtn{PageContrato, "cancelNewSalaryBtn"};

  // Page "Mensagem".
  NotebookPage& PageMensagem{Notebook1.AddPage("PageMensagem", "Mensagem")};
  Label textMessage{PageMensagem, "textMessage"};

  TGame* Game = nullptr;
  TTeam* Team = nullptr;
  TTeam* Opponent = nullptr;
  GameSide Side = HomeSide;
  std::int16_t Round = 0;
  TPlayer* SelectedPlayer = nullptr;
  std::unique_ptr<TThreeBalances> Balances;
  bool MayClose = false;

  enum Page : int {
    kPageJogo = 0,
    kPageJogador,
    kPageFinancas,
    kPageSeleccao,
    kPageAdversario,
    kPageVender,
    kPageContrato,
    kPageMensagem,
  };

 private:
  void BuildMenu();
  void PlaceHeader();
  void PlaceGamePage();
  void PlacePlayerPage();
  void PlaceFinancesPage();
  void PlaceOpponentPage();
  void PlaceDealPages();
  void ApplyColours();
  void ShowMatch();
  void ShowLastMeeting();
  void ShowReferee();
  void ShowPlayerPage();
  void ShowFinancesPage();
  void EnableFormations();
  // After a new line-up: the squad list and its panels again, on the page
  // "Selecção".
  void ShowNewLineUp();
  // Closes the screen after an exit command.
  void Leave();
  // The player of the selected squad row, or nil.
  TPlayer* SelectedRowPlayer() const;
  // Repaints the selected squad row.
  void RepaintSelectedRow();
  // After a sale or a refused contract: the line-up must be picked again.
  void AfterDeal(bool sold);
  void ShowSaleBlock(std::int16_t code);
  // The squad window of a chosen row, when the row still leads to one.
  void OpenSquad(const std::optional<SquadChoice>& choice);
  void OpenSquadOf(TPlayer* player);
};

extern std::unique_ptr<TprepareGameDlg> prepareGameDlg;

// Runs prepareGameDlg for the human coach of `team`.
void RunPrepareGame(TGame& game, TTeam& team, std::int32_t round);
