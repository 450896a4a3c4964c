/*
 * Shows a club's squad with the details of the selected player, and lets a viewing club buy,
 * observe and search from there. Run sets shown_, preselected_ and viewer_, and the other methods
 * work on these three. A change of club, through the combo or GoToPlayer, only moves the pointers;
 * UpdateTeam then rebuilds the window from them and selects the player. A click in the list goes
 * through PlayerAt to ShowPlayer and UpdateBuyBtn, which decide what the buttons offer. When the
 * window closes, Run drops the pointers again.
 */
#include "screens/plantel_dlg.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "foundation/country.h"
#include "foundation/formatted_item.h"
#include "league/calendar.h"
#include "league/coach.h"
#include "league/currency.h"
#include "league/direct_purchase.h"
#include "league/division.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/player.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "league/three_balances.h"
#include "league/transfers.h"
#include "platform/caption_rows.h"
#include "platform/cp1252.h"
#include "platform/list_items.h"
#include "screens/club_ui.h"
#include "screens/player_details.h"
#include "screens/squad_ui.h"

namespace {
constexpr int kClientWidth = 632;
constexpr int kClientHeight = 453;
constexpr int kMargin = 8;
constexpr int kRowHeight = 16;
constexpr int kListWidth = 356;
// The right column starts at 8 + 356 + 8 = 372 and is 632 - 372 - 8 = 252 wide, so three buttons
// of 80 stand (252 - 240) / 2 = 6 apart.
constexpr int kRightLeft = kMargin + kListWidth + kMargin;
constexpr int kRightWidth = kClientWidth - kRightLeft - kMargin;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = (kRightWidth - 3 * kButtonWidth) / 2;
constexpr int kTextHeight = 17;
constexpr int kValueLeft = 130;
// The player's rows, in his panel and in the history box.
constexpr CaptionRowLayout kPlayerRows{.left = kMargin,
                                       .valueLeft = kValueLeft,
                                       .right = kRightWidth - 2 * kMargin,
                                       .height = kTextHeight,
                                       .boldValues = true};
constexpr CaptionRowLayout kHistoryRows{.left = kMargin,
                                        .valueLeft = kValueLeft,
                                        .right = kRightWidth - 2 * kMargin,
                                        .height = kTextHeight,
                                        .boldValues = true,
                                        .valueAlignment = TAlignment::taRightJustify};
// PlayerColAskingPrice is not among these, because ListBoxOfPlayersDrawItem adds it only while
// PricesShown holds.
constexpr std::int32_t kSquadColumns = PlayerColPosition | PlayerColName | PlayerColNationality |
                                       PlayerColSkill | PlayerColSuspended | PlayerColInjured;

// A code that FindCountry does not know is shown as it stands, in place of the name.
std::string CountryNameOf(const TTeam& club) {
  const std::string& code = club.Attr.Country.str();
  const TCountry* country = FindCountry(FindBy::Code, code);
  return country != nullptr ? country->Name.str() : code;
}

// A club that is found in no division gets an empty text.
std::string DivisionNameOf(const TTeam& club) {
  const TDivision* division = FindDivisionOfTeam(LookUp::ById, club.Id);
  return division != nullptr ? division->Name.str() : "";
}
}  // namespace

std::unique_ptr<TPlantelDlg> PlantelDlg;

TPlantelDlg::TPlantelDlg() : Form("PlantelDlg") {
  SetCaption("Plantel");
  SetDialogFrame(kClientWidth, kClientHeight);
  Font() = TFont("Arial", 11, false);

  ComboCurrentTeam.SetBounds(kMargin, kMargin, 170, 22);
  ComboCurrentTeam.SetDropDownCount(16);
  ComboCurrentTeam.OnChange = [this] { ComboCurrentTeamChange(); };
  textTeamDivision.SetAutoSize(false);
  textTeamDivision.SetAlignment(TAlignment::taCenter);
  textTeamDivision.Font() = TFont("Arial", 13, true);
  textTeamDivision.SetBounds(186, kMargin + 2, 140, 20);
  gaugeMoral.SetBounds(kRightLeft, kMargin + 2, 140, 18);
  // The full scale is the highest form level, so UpdateTeam can pass FormLevel on without scaling
  // it.
  gaugeMoral.SetMaxValue(TTeam::kHighestFormLevel);
  gaugeMoral.SetShowText(false);

  ListBoxOfPlayers.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListBoxOfPlayers.SetItemHeight(kRowHeight);
  ListBoxOfPlayers.Font() = TFont("Arial", 11, true);
  const int listTop = kMargin + 32;
  ListBoxOfPlayers.SetBounds(kMargin, listTop, kListWidth, kClientHeight - listTop - kMargin);
  ListBoxOfPlayers.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    ListBoxOfPlayersDrawItem(index, rect, state);
  };
  ListBoxOfPlayers.OnClick = [this] { ListBoxOfPlayersClick(); };

  PanelPlayer.SetBounds(kRightLeft, listTop, kRightWidth, 96);
  PanelPlayer.SetCaption("");
  kPlayerRows.Place(8, labelBehaviour, "Comportamento", textPlayerBehaviour);
  kPlayerRows.Place(28, labelSeasonGoals, "Golos esta época"_cp, textSeasonGoals);
  for (auto [label, top] : {std::pair{&LabelSuspended, 52}, std::pair{&LabelInjured, 72}}) {
    label->SetAutoSize(false);
    label->Font().SetBold(true);
    label->SetBounds(kMargin, top, kRightWidth - 2 * kMargin, kTextHeight);
  }

  // Each block is placed from the one above it: the panel at 40, the history box at 40 + 96 + 8 =
  // 144, the salary text at 144 + 104 + 8 = 256 and the first buttons at 256 + 34 + 8 = 298. A
  // taller block pushes the rest down towards OKBtn, which is fixed at 420.
  const int historyTop = listTop + PanelPlayer.Height() + kMargin;
  GroupBox1.SetCaption("Historial");
  GroupBox1.SetBounds(kRightLeft, historyTop, kRightWidth, 104);
  kHistoryRows.Place(20, labelGamesPlayed, "Jogos", textHistoryGamesPlayed);
  kHistoryRows.Place(40, labelGoals, "Golos", textHistoryGoals);
  kHistoryRows.Place(60, labelRedCards, "Cartões vermelhos"_cp, textHistoryRedCards);
  kHistoryRows.Place(80, labelInjuries, "Lesões"_cp, textHistoryInjuries);

  const int salaryTop = historyTop + GroupBox1.Height() + kMargin;
  textDesiredSalary.SetAutoSize(false);
  textDesiredSalary.SetWordWrap(true);
  textDesiredSalary.Font().SetBold(true);
  textDesiredSalary.SetBounds(kRightLeft, salaryTop, kRightWidth, 2 * kTextHeight);

  int buttonTop = salaryTop + 2 * kTextHeight + kMargin;
  // Holds buttonTop by reference and moves it down by 31 after each row, so the order of the calls
  // is the order on screen: 298, 329 and 360. Within a row the buttons start at 372, 458 and 544,
  // and a fourth would fall outside the window.
  const auto placeRow = [&buttonTop](std::initializer_list<Control*> buttons) {
    int left = kRightLeft;
    for (Control* button : buttons) {
      button->SetBounds(left, buttonTop, kButtonWidth, kButtonHeight);
      left += kButtonWidth + kButtonGap;
    }
    buttonTop += kButtonHeight + 6;
  };
  balanceBtn.SetCaption("Balanço"_cp);
  calendarBtn.SetCaption("Calendário"_cp);
  findBtn.SetCaption("Procurar");
  findBtn.SetHint("Procurar jogadores");
  placeRow({&balanceBtn, &calendarBtn, &findBtn});
  buyBtn.SetCaption("Comprar");
  loanBtn.SetCaption("Empréstimo"_cp);
  placeRow({&buyBtn, &loanBtn});
  SpeedButtonObserved.SetCaption("Observado");
  observedPlayersBtn.SetCaption("Lista");
  observedPlayersBtn.SetHint("Lista de jogadores sob observação"_cp);
  placeRow({&SpeedButtonObserved, &observedPlayersBtn});
  OKBtn.SetCaption("Fechar");
  OKBtn.SetDefault(true);
  OKBtn.SetCancel(true);
  OKBtn.SetModalResult(mrOk);
  OKBtn.SetBounds(kClientWidth - kMargin - kButtonWidth, kClientHeight - kMargin - kButtonHeight,
                  kButtonWidth, kButtonHeight);
  // The club's colours are the window's; the controls that show their own
  // face keep a dark font on it.
  for (Control* control : std::initializer_list<Control*>{
           &ComboCurrentTeam, &balanceBtn, &calendarBtn, &findBtn, &buyBtn, &loanBtn,
           &SpeedButtonObserved, &observedPlayersBtn, &OKBtn}) {
    control->SetParentFont(false);
    control->Font() = TFont("Arial", 11, false);
  }

  buyBtn.OnClick = [this] { buyBtnClick(); };
  SpeedButtonObserved.OnClick = [this] { SpeedButtonObservedClick(); };
  observedPlayersBtn.OnClick = [this] { observedPlayersBtnClick(); };
  loanBtn.OnClick = [this] { loanBtnClick(); };
  balanceBtn.OnClick = [this] { balanceBtnClick(); };
  calendarBtn.OnClick = [this] { calendarBtnClick(); };
  findBtn.OnClick = [this] { findBtnClick(); };
}

// Both pointers may be null. Without a player nobody is selected at first; without a viewer the
// buttons for buying, loans, observing and searching are hidden, while balance and calendar still
// work.
void TPlantelDlg::Run(TTeam& shownClub, TPlayer* player, TTeam* viewer) {
  shown_ = &shownClub;
  preselected_ = player;
  viewer_ = viewer;
  // Comes before FirstUpdate, which looks up the club's row in comboClubs_.
  FillComboCurrentTeam();
  balanceBtn.SetVisible(true);
  FirstUpdate();
  UpdateTeam();
  ShowModal();
  // By now shown_ may be another club than shownClub, after a choice in the combo or a jump to a
  // player.
  shown_->AverageSkillCache = shown_->AverageSkill();
  // Nothing of this game is held between openings.
  shown_ = nullptr;
  SelectedPlayer = nullptr;
  preselected_ = nullptr;
  viewer_ = nullptr;
  comboClubs_.clear();
  ComboCurrentTeam.Items().Clear();
  ListBoxOfPlayers.Items().Clear();
}

// Filled at every opening from the clubs of the running game, sorted by
// short name; equal names keep their order in the list of all clubs.
void TPlantelDlg::FillComboCurrentTeam() {
  // Row i of the combo stands for comboClubs_[i], and ComboCurrentTeamChange relies on it. The
  // sorting therefore has to be finished before the names are added.
  comboClubs_.clear();
  ForEachItem<TTeam>(Game().AllTeams, [this](TTeam& club) { comboClubs_.push_back(&club); });
  std::stable_sort(comboClubs_.begin(), comboClubs_.end(), [](const TTeam* a, const TTeam* b) {
    return ListTextLess(a->Attr.ShortName.str(), b->Attr.ShortName.str());
  });
  TStrings& rows = ComboCurrentTeam.Items();
  rows.Clear();
  for (const TTeam* club : comboClubs_) rows.Add(club->Attr.ShortName.str());
}

void TPlantelDlg::FirstUpdate() {
  const auto row = std::find(comboClubs_.begin(), comboClubs_.end(), shown_);
  // A club that is not in the list leaves the combo without a selection, at -1.
  ComboCurrentTeam.SetItemIndex(
      row != comboClubs_.end() ? static_cast<int>(row - comboClubs_.begin()) : -1);
  findBtn.SetVisible(viewer_ != nullptr);
}

// True only for a viewer who looks at a club with a computer coach. A club without a coach is
// treated like one led by a person. The price column and the buy and loan buttons both depend on
// this answer, so they appear together.
bool TPlantelDlg::PricesShown() const {
  return viewer_ != nullptr && shown_->Coach != nullptr && shown_->Coach->Human == 0;
}

// Rebuilds the window for shown_ and drops the old selection. The order counts: the squad is
// sorted, the rows are filled, the old player's texts are wiped, and only then is a player
// selected.
void TPlantelDlg::UpdateTeam() {
  TTeam& club = *shown_;
  club.AverageSkillCache = club.AverageSkill();
  gaugeMoral.SetProgress(club.FormLevel());
  gaugeMoral.SetForeColor(static_cast<TColor>(club.FormColor()));

  const auto fill = static_cast<TColor>(club.Attr.BackColor);
  const auto text = static_cast<TColor>(club.Attr.ForeColor);
  SetColor(fill);
  Font().SetColor(text);
  textTeamDivision.SetColor(fill);
  for (Label* label : {&textTeamDivision, &textDesiredSalary, &labelBehaviour, &textPlayerBehaviour,
                       &labelSeasonGoals, &textSeasonGoals, &LabelSuspended, &LabelInjured,
                       &labelGamesPlayed, &textHistoryGamesPlayed, &labelGoals, &textHistoryGoals,
                       &labelRedCards, &textHistoryRedCards, &labelInjuries, &textHistoryInjuries})
    label->Font().SetColor(text);
  PanelPlayer.SetColor(fill);
  PanelPlayer.Font().SetColor(text);
  GroupBox1.SetColor(fill);
  GroupBox1.Font().SetColor(text);
  textTeamDivision.SetCaption(DivisionNameOf(club));
  SetCaption(club.Attr.LongName.str() + " (" + CountryNameOf(club) + ")");

  // Sorts the club's own list, not a copy, so positions in Squad noted earlier no longer hold. The
  // rows and IndexOf below count in the new order.
  SortList(club.Squad, PlayerOrder);
  ListBoxOfPlayers.Items().Clear();
  ListBoxOfPlayers.SetColor(fill);
  ListBoxOfPlayers.Font().SetColor(text);
  // The rows have no text of their own: each draws the squad player of its index.
  for (int i = 0; i < club.Squad.Count(); ++i) ListBoxOfPlayers.Items().Add("");

  const bool buyable = PricesShown();
  buyBtn.SetVisible(buyable);
  loanBtn.SetVisible(buyable);
  observedPlayersBtn.SetVisible(viewer_ != nullptr && viewer_->Coach != nullptr &&
                                viewer_->Coach->Human != 0);
  SpeedButtonObserved.SetVisible(viewer_ != nullptr);
  // Needed because ShowPlayer overwrites these texts only if somebody is selected further down.
  ClearPlayer();
  SpeedButtonObserved.SetDown(false);
  SpeedButtonObserved.SetEnabled(false);

  if (preselected_ != nullptr) {
    // preselected_ stays set after its first use. At another club he is not in the squad, PlayerAt
    // answers null for an index outside it, and nobody is selected; back at his own club he is
    // selected again.
    ListBoxOfPlayers.SetItemIndex(club.Squad.IndexOf(preselected_));
    ListBoxOfPlayersClick();
  } else {
    SelectedPlayer = nullptr;
    SelectedPrice = 0;
  }
  UpdateBuyBtn();
}

void TPlantelDlg::ClearPlayer() {
  for (Label* label :
       {&textPlayerBehaviour, &textSeasonGoals, &textHistoryGamesPlayed, &textHistoryGoals,
        &textHistoryRedCards, &textHistoryInjuries, &LabelSuspended, &LabelInjured})
    label->SetCaption("");
}

// Turns a row into a player for both drawing and clicking. With 20 players the rows 0 to 19 are
// good, while -1, 20 or a window without a club give null.
TPlayer* TPlantelDlg::PlayerAt(int index) const {
  if (shown_ == nullptr || index < 0 || index >= shown_->Squad.Count()) return nullptr;
  return shown_->Squad.Players(index);
}

void TPlantelDlg::ListBoxOfPlayersDrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  TPlayer* player = PlayerAt(index);
  if (player == nullptr) return;
  // Prices are decided again for each row drawn, and without a viewer 0 is passed in place of his
  // club's Id.
  DrawFormattedItem(ListBoxOfPlayers, rect, state, player,
                    kSquadColumns | (PricesShown() ? PlayerColAskingPrice : 0), 0,
                    viewer_ != nullptr ? viewer_->Id : 0, 0, 0, 0);
}

void TPlantelDlg::ListBoxOfPlayersClick() {
  // Taken from the list's index, so no row selected means no player, and UpdateBuyBtn then sets
  // the price to 0 and turns buying off.
  SelectedPlayer = PlayerAt(ListBoxOfPlayers.ItemIndex());
  if (SelectedPlayer == nullptr) {
    SpeedButtonObserved.SetDown(false);
  } else {
    ShowPlayer(*SelectedPlayer);
  }
  UpdateBuyBtn();
}

void TPlantelDlg::ShowPlayer(const TPlayer& player) {
  // The labels are matched by position, so their order here must follow the order in which
  // ShowPlayerDetails expects them.
  ShowPlayerDetails(player,
                    {textPlayerBehaviour, textSeasonGoals, textHistoryGamesPlayed, textHistoryGoals,
                     textHistoryRedCards, textHistoryInjuries, LabelSuspended, LabelInjured});
  SpeedButtonObserved.SetEnabled(true);
  // Shows whether the viewer's coach already observes this player; without a viewer or a coach the
  // button stays up.
  SpeedButtonObserved.SetDown(viewer_ != nullptr && viewer_->Coach != nullptr &&
                              viewer_->Coach->IsObserved(&player));
}

void TPlantelDlg::UpdateBuyBtn() {
  // Depends on the viewer as well as on the player, so it is worked out anew here after a
  // selection, a purchase or a loan.
  SelectedPrice = SelectedPlayer != nullptr ? shown_->AskingPrice(*SelectedPlayer, viewer_) : 0;
  // The null tests must come first, since MayBuyDirectly takes its arguments by reference. They
  // protect the salary text below as well, which is reached only when mayBuy is true.
  const bool mayBuy = SelectedPlayer != nullptr && viewer_ != nullptr &&
                      MayBuyDirectly(*shown_, *SelectedPlayer, *viewer_);
  buyBtn.SetEnabled(mayBuy);
  textDesiredSalary.SetVisible(mayBuy);
  if (!mayBuy) return;
  textDesiredSalary.SetCaption("Salário pretendido:\n"_cp +
                               std::to_string(WageDemand(viewer_->PriceIndex, *SelectedPlayer)) +
                               Game().CurrentCurrency.Suffix);
}

void TPlantelDlg::ComboCurrentTeamChange() {
  const int row = ComboCurrentTeam.ItemIndex();
  // Tested before the cast, because -1 as a size_t would become a huge index.
  if (row < 0 || row >= static_cast<int>(comboClubs_.size())) return;
  shown_ = comboClubs_[static_cast<std::size_t>(row)];
  UpdateTeam();
}

void TPlantelDlg::buyBtnClick() {
  if (SelectedPlayer == nullptr || viewer_ == nullptr) return;
  BuyDirectly(*shown_, *SelectedPlayer, *viewer_);
  // The purchase gives no answer that is used here. A full rebuild shows the squad as it now
  // stands, whether or not the player has left.
  UpdateTeam();
  OKBtn.SetFocus();
}

// Only moves the pointers and the combo's row; the caller must run UpdateTeam afterwards to show
// the result. A player without a club leaves shown_ as it was.
void TPlantelDlg::GoToPlayer(TPlayer* player) {
  if (TTeam* club = player->Team()) shown_ = club;
  preselected_ = player;
  FirstUpdate();
}

void TPlantelDlg::SpeedButtonObservedClick() {
  TCoach* coach = viewer_ != nullptr ? viewer_->Coach : nullptr;
  if (SelectedPlayer == nullptr || coach == nullptr) return;
  // The button works as a switch: an observed player is taken off the list and the page stays as
  // it is. Only adding one can lead on to another player.
  if (coach->IsObserved(SelectedPlayer)) {
    coach->UnobservePlayer(SelectedPlayer);
    SpeedButtonObserved.SetDown(false);
    return;
  }
  TPlayer* chosen = coach->ObservePlayer(SelectedPlayer);
  // Over the limit he may have taken this very player off his list again.
  SpeedButtonObserved.SetDown(coach->IsObserved(SelectedPlayer));
  // Null means that there is no player to go to, so the current page and selection stay.
  if (chosen == nullptr) return;
  GoToPlayer(chosen);
  UpdateTeam();
  OKBtn.SetFocus();
}

void TPlantelDlg::observedPlayersBtnClick() {
  if (viewer_ == nullptr || viewer_->Coach == nullptr) return;
  if (TPlayer* chosen = viewer_->Coach->ShowObservedPlayers()) GoToPlayer(chosen);
  // Runs even when nobody was chosen, so the page is rebuilt around preselected_. A player who was
  // merely clicked in the list loses his selection.
  UpdateTeam();
  OKBtn.SetFocus();
}

void TPlantelDlg::loanBtnClick() {
  if (viewer_ == nullptr) return;
  ClubUi().RunLoan(*viewer_);
  // The viewer's position may differ after the loan window, so the buy button is judged again. The
  // page is not rebuilt, and the selected player stays.
  UpdateBuyBtn();
  OKBtn.SetFocus();
}

void TPlantelDlg::balanceBtnClick() {
  // Holds pointers to the accounts of the club on show, which is not necessarily the viewer's, and
  // lives only for this call.
  TThreeBalances balances;
  balances.Current = &shown_->Accounts;
  balances.LastSeason = &shown_->LastSeasonAccounts;
  balances.EarlierSeason = &shown_->EarlierSeasonAccounts;
  ClubUi().ShowBalance(*shown_, balances);
  OKBtn.SetFocus();
}

void TPlantelDlg::calendarBtnClick() {
  Ui().ShowObjectList("Calendário"_cp, 0, 0, 0, *shown_->Calendar);
  OKBtn.SetFocus();
}

void TPlantelDlg::findBtnClick() {
  if (viewer_ == nullptr) return;
  // The page is rebuilt only for a player found; if the search ends without one, the current
  // selection stays.
  if (TPlayer* chosen = SquadUi().FindPlayer(*viewer_)) {
    GoToPlayer(chosen);
    UpdateTeam();
  }
  OKBtn.SetFocus();
}
