/*
 * Builds the preparation screen once and then shows it for one match after another. The
 * constructor lays out the controls and ties them to their handlers; Run sets the match, the club
 * and the opponent, fills in the texts and keeps the window open until the preparation is saved.
 * Rows hold empty strings and are drawn from the squad, the clubs or the balances, so a row number
 * is an index into that data. Line-up changes go through ShowNewLineUp, and the OK button follows
 * CheckSelection or the commands that enable it outright.
 */
#include "screens/prepare_game_dlg.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "foundation/country.h"
#include "foundation/formatted_item.h"
#include "foundation/utilities.h"
#include "league/coach.h"
#include "league/currency.h"
#include "league/division.h"
#include "league/game.h"
#include "league/game_state.h"
#include "league/line_up_choice.h"
#include "league/player.h"
#include "league/price_formulas.h"
#include "league/referee.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "league/three_balances.h"
#include "platform/caption_rows.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/event.h"
#include "screens/player_details.h"

namespace {
constexpr int kClientWidth = 632;
constexpr int kClientHeight = 434;
constexpr int kMargin = 4;
// Wide enough for a squad row with a five-digit salary and its moved mark,
// which ends 335 pixels in; a narrower list cut off the salary's last digit.
constexpr int kListWidth = 340;
// 4 + 340 + 4 = 348, which leaves 632 - 348 - 4 = 280 pixels for the right-hand side.
constexpr int kSideLeft = kMargin + kListWidth + kMargin;
constexpr int kSideWidth = kClientWidth - kSideLeft - kMargin;
constexpr int kNotebookTop = 114;
constexpr int kTabHeight = 24;
// 434 - 114 - 24 - 4 = 292: the notebook fills the space between the header and its tabs, and the
// tabs end one margin above the window's bottom.
constexpr int kNotebookHeight = kClientHeight - kNotebookTop - kTabHeight - kMargin;
constexpr int kPageWidth = kSideWidth;
constexpr int kPad = 6;
constexpr int kRow = 18;
constexpr int kValueLeft = 112;
constexpr int kPlayerValueLeft = 136;
constexpr int kButtonHeight = 26;

// The squad rows: the status mark takes the row's first 20 pixels.
constexpr std::int32_t kSquadColumns = PlayerColMatchStatus | PlayerColPosition | PlayerColName |
                                       PlayerColSkill | PlayerColSuspended | PlayerColInjured |
                                       PlayerColNationality | PlayerColSalary;
// ListBoxOfPlayersMouseUp compares the mouse position with this width, so it has to match the
// space the mark takes when drawn.
constexpr int kStatusWidth = 20;
// Four pixels more than a plain row, for the rule drawn under the last player of a position.
constexpr int kGroupEndRowHeight = 20;
constexpr int kRowHeight = 16;
constexpr int kBalanceRowHeight = 15;
constexpr std::int32_t kLeagueRowColumns = TeamColLeagueRow;

// Pages with an index below this have a tab; ShowPage shows the others without touching the tabs.
constexpr int kTabPages = 5;

constexpr const char* kBosmanNote =
    "Não é considerado jogador estrangeiro, ao abrigo da Lei Bosman"_cp;

// A morale gauge: the club's form level in its form colour.
void ShowMorale(Gauge& gauge, const TTeam& club) {
  // The level goes in unscaled, because PlaceGamePage sets the maximum of both gauges to the
  // highest form level.
  gauge.SetProgress(club.FormLevel());
  gauge.SetForeColor(static_cast<TColor>(club.FormColor()));
}

void PaintInClubColours(Label& label, const TTeam& club) {
  label.SetColor(static_cast<TColor>(club.Attr.BackColor));
  label.Font().SetColor(static_cast<TColor>(club.Attr.ForeColor));
}

// A player of another position follows in the squad list: the row ends a
// position group.
bool EndsGroup(const TTeam& club, int index) {
  // Needs the squad sorted so that players of one position stand together, which ShowMatch sees
  // to. For the last row there is no next player, so it ends no group.
  const TPlayer* player = club.Squad.Players(index);
  const TPlayer* next = club.Squad.Players(index + 1);
  return player != nullptr && next != nullptr && next->Attr.Position != player->Attr.Position;
}

// The caption and value rows of the notebook's pages and of the player's
// panel, and the money rows of the finances page.
constexpr CaptionRowLayout kPageRows{.left = kPad,
                                     .valueLeft = kValueLeft,
                                     .right = kPageWidth - kPad,
                                     .height = kRow,
                                     .boldValues = true};
// 280 - 12 = 268, the page's width less the padding on both sides.
constexpr int kPanelWidth = kPageWidth - 2 * kPad;
constexpr CaptionRowLayout kPlayerRows{.left = kPad,
                                       .valueLeft = kPlayerValueLeft,
                                       .right = kPanelWidth - kPad,
                                       .height = kRow,
                                       .boldValues = true};
// Amounts are aligned to the right so that their digits line up, in a column from 156 to 268.
constexpr CaptionRowLayout kMoneyRows{.left = kPad,
                                      .valueLeft = kPad + 150,
                                      .right = kPageWidth - 2 * kPad,
                                      .height = kRow,
                                      .boldValues = true,
                                      .valueAlignment = TAlignment::taRightJustify};

// The entries keep their own black text on the club's colours.
void KeepPlainFont(std::initializer_list<Control*> controls) {
  for (Control* control : controls) {
    // With the parent's font these entries would follow the form's, whose colour ApplyColours
    // changes to the club's.
    control->SetParentFont(false);
    control->Font() = TFont("Arial", 13, false);
  }
}

std::string PlayerCountryText(const TPlayer& player) {
  const std::string& code = player.Attr.Country.str();
  // A code that is not in the country table is shown itself in brackets, so "XX" gives "(XX)".
  const TCountry* country = FindCountry(FindBy::Code, code);
  return country != nullptr ? country->Name.str() : "(" + code + ")";
}
}  // namespace

// One window serves successive matches, so Run has to reset whatever the last match left behind.
std::unique_ptr<TprepareGameDlg> prepareGameDlg;

// Sets up only what stays the same from match to match. Captions and colours that depend on the
// clubs wait for ShowMatch, as no match is known yet.
TprepareGameDlg::TprepareGameDlg() : Form("prepareGameDlg") {
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(0);
  SetPosition(TPosition::poScreenCenter);
  SetClientWidth(kClientWidth);
  SetClientHeight(kClientHeight);
  Font() = TFont("Arial", 13, false);

  BuildMenu();
  ListBoxOfPlayers.SetBounds(kMargin, kMargin, kListWidth, kClientHeight - 2 * kMargin);
  // Rows differ in height, so the list asks OnMeasureItem for each one. The handler is in place
  // before UpdatePanel adds the first row.
  ListBoxOfPlayers.SetStyle(TListBoxStyle::lbOwnerDrawVariable);
  ListBoxOfPlayers.OnMeasureItem = [this](int index, int& height) {
    ListBoxOfPlayersMeasureItem(index, height);
  };
  ListBoxOfPlayers.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    ListBoxOfPlayersDrawItem(index, rect, state);
  };
  ListBoxOfPlayers.OnClick = [this] { ListBoxOfPlayersClick(); };
  ListBoxOfPlayers.OnMouseUp = [this](MouseButton button, TShiftState shift, int x, int y) {
    ListBoxOfPlayersMouseUp(button, shift, x, y);
  };

  PlaceHeader();
  Notebook1.SetBounds(kSideLeft, kNotebookTop, kSideWidth, kNotebookHeight);
  TabSet1.SetBounds(kSideLeft, kNotebookTop + kNotebookHeight, kSideWidth, kTabHeight);
  TabSet1.Font() = TFont("Arial", 12, false);
  TabSet1.OnClick = [this] { TabSetClick(); };
  PlaceGamePage();
  PlacePlayerPage();
  PlaceFinancesPage();
  OKBtn.SetKind(TBitBtnKind::bkOK);
  OKBtn.SetCaption("Jogar");
  OKBtn.SetDefault(true);
  // (280 - 140) / 2 = 70 centres the button across the page.
  OKBtn.SetBounds((kPageWidth - 140) / 2, 100, 140, 40);
  OKBtn.OnClick = [this] { OKBtnClick(); };
  PlaceOpponentPage();
  PlaceDealPages();
  // Keeps these two entries out of the club's colours, since ApplyColours recolours only labels
  // and a few named controls.
  KeepPlainFont({&textSellPrice, &spinNewSalary});

  // Without this handler the window could be closed without going through one of the exits.
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

// Defined here, where TThreeBalances is a complete type, because deleting the object that Balances
// owns needs its full definition.
TprepareGameDlg::~TprepareGameDlg() = default;

// Captions the menus and ties their commands to handlers. Each handler captures this window, which
// owns the items, so the two live equally long.
void TprepareGameDlg::BuildMenu() {
  const auto menu = [](MenuItem& item, const char* caption) { item.SetCaption(caption); };
  // A shortcut of 0 gives the item none.
  const auto command = [](MenuItem& item, const char* caption, TShortCut shortCut,
                          NotifyEvent handler) {
    item.SetCaption(caption);
    item.SetShortCut(shortCut);
    item.OnClick = std::move(handler);
  };
  menu(Torvalo1, "Torvalo");
  command(opcoesTorvalo, "Opções..."_cp, 0, [this] { opcoesTorvaloClick(); });
  command(Sairsemgravar1, "Sair sem gravar", ShortCut(VK_F4, ssShift | ssCtrl),
          [this] { Sairsemgravar1Click(); });
  // Alt+F4 thus saves and leaves, while a plain request to close the window is refused by
  // FormCloseQuery.
  command(jogoSair, "Sair", ShortCut(VK_F4, ssAlt), [this] { jogoSairClick(); });
  command(Acerca1, "Acerca...", 0, [this] { Acerca1Click(); });

  menu(Seleccionar1, "Seleccionar");
  for (std::size_t i = 0; i < Formations.size(); ++i) {
    const Formation& formation = Formations[i];
    // The first formation gets F1, the second F2 and so on. The handler keeps a reference to the
    // entry in the Formations table, not to a local copy, so it stays valid after the loop ends.
    command(FormationItems[i], formation.Caption, ShortCut(static_cast<Word>(VK_F1 + i), 0),
            [this, &formation] { MenuSelectClick(formation); });
  }
  // A caption of "-" makes the item a separator line.
  N1.SetCaption("-");
  command(Automtico1, "Automático"_cp, ShortCut('A', 0), [this] { Automtico1Click(); });
  command(Melhores1, "Melhores", ShortCut('M', 0), [this] { Melhores1Click(); });

  menu(Equipa1, "Equipa");
  command(Pediremprestimo1, "Pedir / pagar empréstimo..."_cp, 0,
          [this] { Pediremprestimo1Click(); });
  command(Estdio1, "Estádio..."_cp, 0, [this] { Estdio1Click(); });
  command(Historial1, "Historial...", 0, [this] { Historial1Click(); });

  menu(Jogador1, "Jogador");
  command(Vender1, "Vender", 0, [this] { Vender1Click(); });
  command(Jogadoressobobservao1, "Jogadores sob observação..."_cp, 0,
          [this] { Jogadoressobobservao1Click(); });
  command(JogadorProcurar1, "Procurar...", 0, [this] { JogadorProcurar1Click(); });
  N2.SetCaption("-");
  command(ltimastransferncias1, "Últimas transferências..."_cp, 0,
          [this] { ltimastransferncias1Click(); });
  command(EquipaAquisicoes1, "Aquisições..."_cp, 0, [this] { EquipaAquisicoes1Click(); });

  menu(Campeonato1, "Campeonato");
  command(CampeonatoClassificao, "Classificação..."_cp, ShortCut('C', 0),
          [this] { CampeonatoClassificaoClick(); });
  command(campeonatoMelhoresmarcadores, "Melhores marcadores...", 0,
          [this] { campeonatoMelhoresmarcadoresClick(); });
  command(menuCalendrio, "Calendário..."_cp, 0, [this] { menuCalendrioClick(); });
  N3.SetCaption("-");
  command(ltimosvencedores1, "Últimos vencedores..."_cp, 0, [this] { ltimosvencedores1Click(); });
  command(Melhoresmarcadoresdesempre1, "Melhores marcadores de sempre...", 0,
          [this] { Melhoresmarcadoresdesempre1Click(); });

  menu(Treinador1, "Treinador");
  command(treinadorHistoria, "História..."_cp, 0, [this] { treinadorHistoriaClick(); });
  command(TreinadorGestao, "Gestão de treinadores..."_cp, 0, [this] { TreinadorGestaoClick(); });
  command(coachRanking, "Ranking...", 0, [this] { coachRankingClick(); });
  N4.SetCaption("-");
  command(Opesindividuais1, "Perfil...", 0, [this] { Opesindividuais1Click(); });
}

void TprepareGameDlg::PlaceHeader() {
  textCoachName.Font() = TFont("Arial", 20, true);
  textCoachName.SetBounds(kSideLeft, kMargin, kSideWidth, 26);
  textCoachName.OnClick = [this] { treinadorHistoriaClick(); };
  bitmapTeamCountry.SetStretch(true);
  bitmapTeamCountry.SetBounds(kSideLeft, 36, 30, 20);
  textTeamCountry.SetBounds(kSideLeft + 36, 38, 140, kRow);
  labelSeason.SetCaption("Época"_cp);
  labelSeason.SetBounds(kSideLeft + kSideWidth - 90, 38, 40, kRow);
  textSeason.Font().SetBold(true);
  textSeason.SetBounds(kSideLeft + kSideWidth - 48, 38, 48, kRow);
  textMyDivision.Font().SetBold(true);
  textMyDivision.SetBounds(kSideLeft, 60, kSideWidth, kRow);
  Label2.SetCaption("Adversário"_cp);
  Label2.SetBounds(kSideLeft, 86, 80, kRow);
  textOpponent.SetAutoSize(false);
  textOpponent.Font().SetBold(true);
  textOpponent.SetBounds(kSideLeft + 80, 78, kSideWidth - 80, 34);
  textOpponent.OnClick = [this] { textOpponentClick(); };
}

void TprepareGameDlg::PlaceGamePage() {
  kPageRows.Place(kPad, LabelLastResult, "Último jogo"_cp, textLastResult);
  kPageRows.Place(kPad + 24, Label5, "Árbitro"_cp, textReferee);
  // A referee's name with his country may take two lines.
  textReferee.SetWordWrap(true);
  // Raised after Place, whose layout gives the label the height of one row.
  textReferee.SetHeight(2 * kRow);
  textReferee.OnClick = [this] { textRefereeClick(); };
  textMoney2.SetAutoSize(false);
  textMoney2.SetWordWrap(true);
  textMoney2.SetBounds(kPad, kPad + 64, kPageWidth - 2 * kPad, 2 * kRow + 4);
  textMoney2.OnClick = [this] { textMoney2Click(); };
  Label1.SetCaption("Moral");
  Label1.SetBounds(kPad, kPad + 112, kValueLeft - kPad, kRow);
  // The opponent's gauge is set up here as well, though PlaceOpponentPage positions it, so that
  // both show morale on the same scale.
  for (Gauge* gauge : {&gaugeMoral, &gaugeOpponentMoral}) {
    gauge->SetMaxValue(TTeam::kHighestFormLevel);
    gauge->SetShowText(false);
    gauge->SetBackColor(clWhite);
  }
  gaugeMoral.SetBounds(kValueLeft, kPad + 112, kPageWidth - kValueLeft - 2 * kPad, 16);
  ListBoxClassification.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListBoxClassification.SetItemHeight(kRowHeight);
  // Nearly the page's width: a league row with two-digit figures needs it.
  ListBoxClassification.SetBounds(kPad / 2, kPad + 144, kPageWidth - kPad, 2 * kRowHeight + 4);
  // The two rows only reserve space: row 0 is drawn from Team and row 1 from Opponent.
  ListBoxClassification.Items().Add("");
  ListBoxClassification.Items().Add("");
  ListBoxClassification.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    ListBoxClassificationDrawItem(index, rect, state);
  };
  ListBoxClassification.OnClick = [this] { ListBoxClassificationClick(); };
}

void TprepareGameDlg::PlacePlayerPage() {
  textSelectedPlayerName.Font() = TFont("Arial", 16, true);
  textSelectedPlayerName.SetBounds(kPad, kPad, kPageWidth - 60, 22);
  bitmapPlayerCountry.SetStretch(true);
  bitmapPlayerCountry.SetBounds(kPageWidth - kPad - 36, kPad, 36, 24);
  textSelectedPlayerCountry.SetBounds(kPad, kPad + 26, kPageWidth - 60, kRow);

  for (Control* box :
       std::initializer_list<Control*>{&PanelPlayer, &GroupBoxHistory, &PanelPlayerSalary})
    box->SetParentColor(true);
  PanelPlayer.SetBevelOuter(TBevelCut::bvNone);
  PanelPlayer.SetCaption("");
  // 2 * 18 + 100 = 136 pixels: two rows, a gap of 4 and the history box of 4 * 18 + 24 = 96 below
  // them. Adding a row means raising this height too.
  PanelPlayer.SetBounds(kPad, kPad + 48, kPanelWidth, 2 * kRow + 100);
  kPlayerRows.Place(0, labelBehaviour, "Comportamento:", textPlayerBehaviour);
  kPlayerRows.Place(kRow, labelSeasonGoals, "Golos na época:"_cp, textSeasonGoals);
  GroupBoxHistory.SetCaption("Historial");
  GroupBoxHistory.SetBounds(0, 2 * kRow + 4, kPanelWidth, 4 * kRow + 24);
  // The first row starts below the group box's own caption.
  int top = 18;
  for (auto [caption, text, value] :
       {std::tuple{&labelCareerGames, "Jogos", &textCareerGames},
        std::tuple{&labelCareerGoals, "Golos", &textCareerGoals},
        std::tuple{&labelCareerRedCards, "Cartões vermelhos"_cp, &textCareerRedCards},
        std::tuple{&labelCareerInjuries, "Lesões"_cp, &textCareerInjuries}}) {
    kPlayerRows.Place(top, *caption, text, *value);
    top += kRow;
  }

  // The panel starts at 54 and is 136 high, so the absences stand at 194 and the note below them
  // runs from 214 to 250. The salary panel begins at 292 - 26 - 6 - 4 = 256, which leaves 6 pixels
  // between them.
  const int absenceTop = PanelPlayer.Top() + PanelPlayer.Height() + 4;
  for (Label* absence : {&LabelSuspended, &LabelInjured}) {
    absence->Font().SetColor(clRed);
    absence->Font().SetBold(true);
    absence->SetBounds(kPad, absenceTop, 140, kRow);
  }
  // A player can be suspended and injured at the same time, so the second label moves to the
  // middle of the page instead of covering the first.
  LabelInjured.SetLeft(kPageWidth / 2);
  textBosmanDescription.SetCaption(kBosmanNote);
  textBosmanDescription.SetAutoSize(false);
  textBosmanDescription.SetWordWrap(true);
  textBosmanDescription.SetBounds(kPad, absenceTop + kRow + 2, kPanelWidth, 2 * kRow);

  PanelPlayerSalary.SetBevelOuter(TBevelCut::bvNone);
  PanelPlayerSalary.SetCaption("");
  PanelPlayerSalary.SetBounds(kPad, kNotebookHeight - kButtonHeight - kPad - 4, kPanelWidth,
                              kButtonHeight + 4);
  ChangeSalaryBtn.SetCaption("Renovar contrato...");
  ChangeSalaryBtn.SetBounds((kPanelWidth - 150) / 2, 2, 150, kButtonHeight);
  ChangeSalaryBtn.OnClick = [this] { ChangeSalaryBtnClick(); };
}

void TprepareGameDlg::PlaceFinancesPage() {
  ListBoxBalance.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListBoxBalance.SetItemHeight(kBalanceRowHeight);
  ListBoxBalance.SetBorderStyle(TBorderStyle::bsNone);
  ListBoxBalance.SetBounds(kPad, kPad, kPageWidth - 2 * kPad,
                           TThreeBalances::kRows * kBalanceRowHeight + 2);
  // The row's number is what ListBoxBalanceDrawItem passes on as the line to draw, so there must
  // be exactly kRows items.
  for (int row = 0; row < TThreeBalances::kRows; ++row) ListBoxBalance.Items().Add("");
  ListBoxBalance.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    ListBoxBalanceDrawItem(index, rect, state);
  };
  ListBoxBalance.OnClick = [this] { ShowBalance(); };

  // Measured from the list, so the money rows move down by themselves if the balance gets more
  // lines.
  int top = ListBoxBalance.Top() + ListBoxBalance.Height() + 4;
  for (auto [caption, text, value] :
       {std::tuple{&labelTotalSalaries, "Total de salários"_cp, &textTotalSalaries},
        std::tuple{&label6, "Juros do empréstimo"_cp, &textLoanInterest},
        std::tuple{&labelMoney, "Dinheiro em caixa", &textMoney},
        std::tuple{&labelTicketPrice, "Preço dos bilhetes"_cp, &textTicketPrice}}) {
    kMoneyRows.Place(top, *caption, text, *value);
    // One pixel less than the usual row, 17 in all, for the four rows under the balance.
    top += kRow - 1;
  }
  // The caption and the amount both open the loan window, so the coach may click either.
  label6.OnClick = [this] { Pediremprestimo1Click(); };
  textLoanInterest.OnClick = [this] { Pediremprestimo1Click(); };
}

void TprepareGameDlg::PlaceOpponentPage() {
  textOpponentName.SetAutoSize(false);
  textOpponentName.SetAlignment(TAlignment::taCenter);
  textOpponentName.Font() = TFont("Arial", 16, true);
  textOpponentName.SetBounds(kPad, kPad, kPageWidth - 2 * kPad, 26);
  textOpponentName.OnClick = [this] { textOpponentNameClick(); };
  labelOpponentMoral.SetCaption("Moral");
  labelOpponentMoral.SetBounds(kPad, kPad + 42, kValueLeft - kPad, kRow);
  gaugeOpponentMoral.SetBounds(kValueLeft, kPad + 42, kPageWidth - kValueLeft - 2 * kPad, 16);
  kPageRows.Place(kPad + 70, labelOpponentCoach, "Treinador", textOpponentCoach);
  textOpponentCoach.OnClick = [this] { textOpponentCoachClick(); };
  // (280 - 18) / 2 = 131. The second button then starts at 12 + 131 = 143 and ends at 274, one
  // padding short of the page's edge.
  const int buttonWidth = (kPageWidth - 3 * kPad) / 2;
  opponentCalendarBtn.SetCaption("Calendário"_cp);
  opponentCalendarBtn.SetBounds(kPad, kPad + 110, buttonWidth, kButtonHeight);
  opponentCalendarBtn.OnClick = [this] { opponentCalendarBtnClick(); };
  OppnentPlantelBtn.SetCaption("Plantel");
  OppnentPlantelBtn.SetBounds(2 * kPad + buttonWidth, kPad + 110, buttonWidth, kButtonHeight);
  OppnentPlantelBtn.OnClick = [this] { OppnentPlantelBtnClick(); };
}

void TprepareGameDlg::PlaceDealPages() {
  const int buttonWidth = 100;
  labelSellPrice.SetAutoSize(false);
  labelSellPrice.SetWordWrap(true);
  labelSellPrice.SetBounds(kPad, kPad + 4, kPageWidth - 2 * kPad, 2 * kRow);
  textSellPrice.SetCharCase(TEditCharCase::ecUpperCase);
  // Six digits are enough for 999999, the highest price the sale accepts.
  textSellPrice.SetMaxLength(6);
  textSellPrice.SetBounds(kPad, kPad + 48, 90, 24);
  sellBtn.SetCaption("Vender");
  sellBtn.SetBounds(kPad, kPad + 84, buttonWidth, kButtonHeight);
  sellBtn.OnClick = [this] { sellBtnClick(); };
  cancelSellBtn.SetCaption("Cancelar");
  cancelSellBtn.SetBounds(2 * kPad + buttonWidth, kPad + 84, buttonWidth, kButtonHeight);
  cancelSellBtn.OnClick = [this] { cancelSellBtnClick(); };

  labelNewSalary.SetBounds(kPad, kPad + 4, kPageWidth - 2 * kPad, kRow);
  spinNewSalary.SetBounds(kPad, kPad + 26, 110, 24);
  newSalaryBtn.SetCaption("Propôr"_cp);
  newSalaryBtn.SetBounds(kPad, kPad + 62, buttonWidth, kButtonHeight);
  newSalaryBtn.OnClick = [this] { newSalaryBtnClick(); };
  cancelNewSalaryBtn.SetCaption("Cancelar");
  cancelNewSalaryBtn.SetBounds(2 * kPad + buttonWidth, kPad + 62, buttonWidth, kButtonHeight);
  cancelNewSalaryBtn.OnClick = [this] { cancelNewSalaryBtnClick(); };

  textMessage.SetAutoSize(false);
  textMessage.SetWordWrap(true);
  textMessage.Font().SetBold(true);
  textMessage.SetBounds(kPad, kPad + 4, kPageWidth - 2 * kPad, 4 * kRow);
}

// Prepares `team` for `game` and returns only when the window has been closed and the preparation
// saved. `team` should be one of the two clubs in the match. The steps build on each other: the
// opponent comes first, then the texts and the squad's order, and then the rows drawn from them.
void TprepareGameDlg::Run(TGame& game, TTeam& team, std::int32_t round) {
  Game = &game;
  Team = &team;
  Round = static_cast<std::int16_t>(round);
  // The clubs are compared by their Id. A team that is not the home club counts as the away club,
  // and the home club becomes its opponent.
  Side = team.Id == game.Home->Id ? HomeSide : AwaySide;
  Opponent = Side == HomeSide ? game.Away : game.Home;
  ShowMatch();
  // A player chosen for the previous match must not appear on the page that UpdatePanel is about
  // to fill.
  SelectedPlayer = nullptr;
  textSeason.SetCaption(std::to_string(::Game().SeasonYear));
  // Run is called again for later matches, and without clearing the tabs would pile up.
  TabSet1.Tabs().Clear();
  for (int page = 0; page < kTabPages; ++page) TabSet1.Tabs().Add(Notebook1.Page(page).Caption());
  ShowPage(kPageJogo);
  ShowLastMeeting();
  ShowReferee();
  OKBtn.SetEnabled(false);
  // Created before UpdatePanel, so the balance list has accounts to draw. It points at the club's
  // own accounts without copying them, so later bookings show after a repaint.
  Balances = std::make_unique<TThreeBalances>();
  Balances->Current = &team.Accounts;
  UpdatePanel(0);
  // Follows UpdatePanel and enables the OK button at once if the line-up the club already has is
  // valid.
  CheckSelection();
  CenterOnScreen(*this, kCenterOnScreen);
  for (;;) {
    // Leave sets this to true on the way out. If the save then fails and the window is shown
    // again, it must once more refuse to close until an exit is chosen.
    MayClose = false;
    ShowModal();
    // A save that fails leaves the marks as they were and shows its error;
    // the coach then chooses again.
    if (RunHandler([this] { AutoSavePreparation(*Game, *Team); })) break;
  }
  ListBoxBalance.Invalidate();
  Balances.reset();
}

void TprepareGameDlg::ShowMatch() {
  std::string match = "  " + Opponent->Attr.ShortName.str();
  // Outside the league the opponent may play in another division, so its name follows in brackets;
  // the brackets stay empty if no division is found.
  if (Game->Kind != LeagueGame) {
    const TDivision* division = FindDivisionOfTeam(LookUp::ById, Opponent->Id);
    match += " (" + (division != nullptr ? division->Name.str() : std::string()) + ")";
  }
  match += std::string("\n  ") + (Side == HomeSide ? "CASA" : "FORA") + " " + Game->Caption.str();
  textOpponent.SetCaption(match);
  PaintInClubColours(textOpponent, *Opponent);

  SetCaption(Team->Attr.LongName.str());
  ApplyColours();
  // Row numbers are used as indexes into the squad, so the sort has to come before the rows are
  // made. It also brings players of one position together, as EndsGroup needs.
  SortList(Team->Squad, PlayerOrder);
  textTicketPrice.SetCaption(TicketPriceText(Game->TicketPrice, ::Game().CurrentCurrency));

  textCoachName.SetCaption(Team->Coach != nullptr ? Team->Coach->Attr.Name.str() : "");
  const std::string& code = Team->Attr.Country.str();
  const TCountry* country = FindCountry(FindBy::Code, code);
  textTeamCountry.SetCaption(country != nullptr ? country->Name.str() : "");
  ShowFlag(bitmapTeamCountry, code);
  const TDivision* division = FindDivisionOfTeam(LookUp::ById, Team->Id);
  textMyDivision.SetCaption(division != nullptr ? division->Name.str() : "");
  labelSellPrice.SetCaption("Preço de venda\n(milhares de"_cp + ::Game().CurrentCurrency.Suffix +
                            "):");

  ShowMorale(gaugeMoral, *Team);
  textOpponentName.SetCaption(Opponent->Attr.ShortName.str());
  PaintInClubColours(textOpponentName, *Opponent);
  ShowMorale(gaugeOpponentMoral, *Opponent);
  textOpponentCoach.SetCaption(Opponent->Coach != nullptr ? Opponent->Coach->Attr.Name.str() : "");
  // The two league rows mean something only when both clubs meet in the league.
  ListBoxClassification.SetVisible(Game->Kind == LeagueGame);
  OppnentPlantelBtn.SetVisible(true);
}

void TprepareGameDlg::ApplyColours() {
  const auto back = static_cast<TColor>(Team->Attr.BackColor);
  const auto fore = static_cast<TColor>(Team->Attr.ForeColor);
  // The form's colour comes first, since controls that follow their parent take theirs from it.
  SetColor(back);
  Font().SetColor(fore);
  for (Control* control : std::initializer_list<Control*>{
           &ListBoxOfPlayers, &Notebook1, &ListBoxBalance, &TabSet1, &ListBoxClassification}) {
    control->SetColor(back);
    control->Font().SetColor(fore);
  }
  // Every label with a font of its own writes in the club's colour too, but
  // the opponent's and the red absences.
  const std::initializer_list<const Control*> ownColours = {&textOpponent, &textOpponentName,
                                                            &LabelSuspended, &LabelInjured};
  // Labels that follow their parent's font need nothing here. Other controls, such as the price
  // and salary entries, fail the cast and keep the font they were given.
  for (Control* control : Controls()) {
    if (dynamic_cast<Label*>(control) == nullptr || control->ParentFont() ||
        std::find(ownColours.begin(), ownColours.end(), control) != ownColours.end())
      continue;
    control->Font().SetColor(fore);
  }
}

void TprepareGameDlg::ShowLastMeeting() {
  const std::string text = LastMeetingText(*Team, *Opponent, Side);
  textLastResult.SetCaption(text);
  // LastMeetingText gives an empty text when there is nothing to report, and then the caption goes
  // too.
  LabelLastResult.SetVisible(!text.empty());
}

void TprepareGameDlg::ShowReferee() {
  textReferee.SetCaption(Game->Referee != nullptr ? Game->Referee->NameWithCountry() : "");
}

// Refreshes part of the window from the club's data: 1 the player's page, 2 the finances, 3 the
// formations; other codes do nothing. 0 refreshes those three and remakes the rows, so it is the
// one to use when the squad's size or line-up has changed.
void TprepareGameDlg::UpdatePanel(std::int16_t what) {
  switch (what) {
    case 0:
      ApplyColours();
      ListBoxOfPlayers.Items().Clear();
      // One empty item for each player: the drawing handler looks him up by row, so the counts
      // must agree.
      for (int i = 0; i < Team->Squad.Count(); ++i) ListBoxOfPlayers.Items().Add("");
      UpdatePanel(1);
      UpdatePanel(3);
      UpdatePanel(2);
      break;
    case 1:
      ShowPlayerPage();
      break;
    case 2:
      ShowFinancesPage();
      break;
    case 3:
      EnableFormations();
      break;
    default:
      break;
  }
}

void TprepareGameDlg::ShowPlayerPage() {
  // A player sold since he was chosen belongs to another squad now.
  if (SelectedPlayer != nullptr && Team->Squad.IndexOf(SelectedPlayer) < 0)
    SelectedPlayer = nullptr;
  const TPlayer* player = SelectedPlayer;
  if (player == nullptr) {
    textSelectedPlayerName.SetCaption("");
    textSelectedPlayerCountry.SetCaption("");
    // The name and country are emptied and the rest is hidden, so nothing of the previous player
    // stays on the page.
    for (Control* control :
         std::initializer_list<Control*>{&bitmapPlayerCountry, &PanelPlayer, &textBosmanDescription,
                                         &PanelPlayerSalary, &LabelSuspended, &LabelInjured})
      control->SetVisible(false);
    return;
  }
  textSelectedPlayerName.SetCaption(player->Attr.DisplayName());
  ShowFlag(bitmapPlayerCountry, player->Attr.Country.str());
  textSelectedPlayerCountry.SetCaption(PlayerCountryText(*player));
  ShowPlayerDetails(*player,
                    {textPlayerBehaviour, textSeasonGoals, textCareerGames, textCareerGoals,
                     textCareerRedCards, textCareerInjuries, LabelSuspended, LabelInjured});
  PanelPlayer.SetVisible(true);

  // The player's nationality group is an index into the coach's options, and a 0 there means the
  // contract is left to the coach. The size is tested first to keep the index within the options;
  // a club without a coach shows no salary panel.
  const bool ownSalary = Team->Coach != nullptr &&
                         player->Nationality < Team->Coach->Options.size() &&
                         Team->Coach->Options[player->Nationality] == 0;
  PanelPlayerSalary.SetVisible(ownSalary && player->MovedThisSeason == 0);
  ChangeSalaryBtn.SetEnabled(player->MovedThisSeason == 0);
  textBosmanDescription.SetVisible(player->Nationality == SameGroup);
}

void TprepareGameDlg::ShowFinancesPage() {
  textMoney.SetCaption(FormatThousands(Team->Cash, ' '));
  textTotalSalaries.SetCaption(FormatThousands(Team->WageBill(), ' '));
  textLoanInterest.SetCaption(FormatThousands(InterestPerMatch(Team->Debt), ' '));
  // The hint names the loan behind the interest and is emptied once nothing is owed.
  textLoanInterest.SetHint(Team->Debt > 0 ? "Empréstimo: "_cp + MoneyToWords(Team->Debt) : "");
  textMoney2.SetCaption("Dinheiro em caixa\n" + MoneyToWords(Team->Cash));
  // The list keeps no text of its own, so a repaint is enough to bring in changed accounts.
  ListBoxBalance.Invalidate();
}

void TprepareGameDlg::EnableFormations() {
  for (std::size_t i = 0; i < Formations.size(); ++i)
    FormationItems[i].SetEnabled(FormationAvailable(*Team, Formations[i]));
  // The list of acquisitions can be opened only while players are still due to arrive.
  EquipaAquisicoes1.SetEnabled(Team->PendingArrivals > 0);
}

// Turns to a page and moves the tab along with it. The deal and message pages past the tabbed ones
// leave the tab where it was.
void TprepareGameDlg::ShowPage(int page) {
  Notebook1.SetPageIndex(page);
  if (page < kTabPages) TabSet1.SetTabIndex(page);
}

void TprepareGameDlg::TabSetClick() { Notebook1.SetPageIndex(TabSet1.TabIndex()); }

// The single gate for closing: MayClose becomes true only in Leave, so a click on the window's
// frame does nothing.
void TprepareGameDlg::FormCloseQuery(bool& canClose) { canClose = MayClose; }

void TprepareGameDlg::ListBoxOfPlayersDrawItem(int index, const TRect& rect,
                                               TOwnerDrawState state) {
  if (Team == nullptr) return;
  TPlayer* player = Team->Squad.Players(index);
  if (player == nullptr) return;
  // The rule is added to the row's columns only where a position ends, the same rows that
  // ListBoxOfPlayersMeasureItem makes higher.
  const std::int32_t columns = kSquadColumns | (EndsGroup(*Team, index) ? PlayerColRule : 0);
  DrawFormattedItem(ListBoxOfPlayers, rect, state, player, columns, 0, 0, 0, 0, 0);
}

void TprepareGameDlg::ListBoxOfPlayersMeasureItem(int index, int& height) {
  height = Team != nullptr && EndsGroup(*Team, index) ? kGroupEndRowHeight : kRowHeight;
}

void TprepareGameDlg::ListBoxOfPlayersClick() {
  TPlayer* player = SelectedRowPlayer();
  if (player == nullptr) return;
  // Remembered apart from the list's row, because remaking the rows can lose the row while the
  // page goes on showing this player.
  SelectedPlayer = player;
  ShowPage(kPageJogador);
  UpdatePanel(1);
}

void TprepareGameDlg::ListBoxOfPlayersMouseUp(MouseButton /*button*/, TShiftState /*shift*/, int x,
                                              int /*y*/) {
  // The mark that changes is that of the selected row; only x is checked, and a position of 20 or
  // more is not on the mark.
  TPlayer* player = SelectedRowPlayer();
  if (player == nullptr || x >= kStatusWidth) return;
  // Goes through 0, 1 and 2 and back again: (2 + 1) % 3 = 0.
  player->MatchStatus = static_cast<std::int16_t>((player->MatchStatus + 1) % 3);
  ShowPage(kPageSeleccao);
  RepaintSelectedRow();
  // A single changed mark can make the line-up valid or spoil it, so the OK button is decided
  // again.
  CheckSelection();
}

void TprepareGameDlg::ListBoxClassificationDrawItem(int index, const TRect& rect,
                                                    TOwnerDrawState state) {
  TTeam* club = index == 0 ? Team : index == 1 ? Opponent : nullptr;
  if (club == nullptr) return;
  // Each club's row is drawn in that club's own colours, unlike the squad list, which uses the
  // list's.
  DrawFormattedItem(ListBoxClassification, rect, state, club, kLeagueRowColumns, 0, 0,
                    club->Attr.ForeColor, club->Attr.BackColor, 0);
}

void TprepareGameDlg::ListBoxBalanceDrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (Balances == nullptr) return;
  // For this list the columns argument carries the row's number, and the season's year goes in the
  // argument after it.
  DrawFormattedItem(ListBoxBalance, rect, state, Balances.get(), index, ::Game().SeasonYear, 0, 0,
                    0, 0);
}

// The player on the highlighted row, or nil when no row is chosen. Row and squad index are the
// same as long as the squad is not sorted again without remaking the rows.
TPlayer* TprepareGameDlg::SelectedRowPlayer() const {
  const int row = ListBoxOfPlayers.ItemIndex();
  return Team != nullptr && row >= 0 ? Team->Squad.Players(row) : nullptr;
}

// Taking the selection away and putting it back makes the list draw that row again with its new
// mark or salary.
void TprepareGameDlg::RepaintSelectedRow() {
  const int row = ListBoxOfPlayers.ItemIndex();
  ListBoxOfPlayers.SetItemIndex(-1);
  ListBoxOfPlayers.SetItemIndex(row);
}

// The line-up.

void TprepareGameDlg::SelectPlayers(std::int16_t goalkeepers, std::int16_t defenders,
                                    std::int16_t midfielders, std::int16_t forwards, bool bench) {
  ::SelectPlayers(*Team, goalkeepers, defenders, midfielders, forwards, bench);
  // The free function only changes the club's players; the rows and the page are brought up to
  // date here.
  ShowNewLineUp();
}

// Remakes the rows, since many marks may have changed at once, and turns to the selection page.
void TprepareGameDlg::ShowNewLineUp() {
  UpdatePanel(0);
  ShowPage(kPageSeleccao);
}

// The leading :: is needed because this member hides the free function of the same name, which
// does the checking.
void TprepareGameDlg::CheckSelection() { OKBtn.SetEnabled(::CheckSelection(*Team)); }

void TprepareGameDlg::MenuSelectClick(const Formation& formation) {
  SelectFormation(*Team, formation);
  ShowNewLineUp();
  // A formation can leave the line-up incomplete, so the check alone decides whether the match may
  // start.
  CheckSelection();
}

void TprepareGameDlg::Melhores1Click() {
  SelectBest(*Team);
  ShowNewLineUp();
  CheckSelection();
  // Enabled whatever the check has just said, so the best line-up the club can field may be
  // played; the same holds for the automatic one.
  OKBtn.SetEnabled(true);
}

void TprepareGameDlg::Automtico1Click() {
  SelectAutomatic(*Team);
  ShowNewLineUp();
  CheckSelection();
  OKBtn.SetEnabled(true);
}

void RunPrepareGame(TGame& game, TTeam& team, std::int32_t round) {
  // The window must have been created before the first match is prepared.
  prepareGameDlg->Run(game, team, round);
}
