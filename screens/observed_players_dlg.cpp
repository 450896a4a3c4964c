/*
 * Lists the players a coach observes, lets him remove them, and answers the one whose club he
 * wants to see. Run sorts the coach's own list and adds one row per entry, so a row's index is
 * also the player's index; drawing, removal and the final choice all rely on that match. Edits go
 * straight to the coach's list and are not undone on closing. While the list is over the limit,
 * UpdateButtons disables the close button, and that button's state is what blocks each way out.
 */
#include "screens/observed_players_dlg.h"

#include <string>

#include "foundation/formatted_item.h"
#include "league/coach.h"
#include "league/game_state.h"
#include "league/player.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "platform/colors.h"
#include "platform/cp1252.h"

namespace {
constexpr int kMargin = 8;
constexpr int kRowHeight = 16;
constexpr int kListWidth = 560;
// One row more than the limit, so a list that is one player over still fits without scrolling.
constexpr int kListRows = kMaxObservedPlayers + 1;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;
constexpr int kMemoHeight = 20;
constexpr std::int32_t kColumns = PlayerColPosition | PlayerColName | PlayerColClub |
                                  PlayerColSkill | PlayerColSuspended | PlayerColInjured |
                                  PlayerColAskingPrice | PlayerColCountry | PlayerColTemperament;
}  // namespace

std::unique_ptr<TObservedPlayersDlg> ObservedPlayersDlg;

TObservedPlayersDlg::TObservedPlayersDlg() : Form("ObservedPlayersDlg") {
  SetCaption("Jogadores sob observação"_cp);
  Font() = TFont("Arial", 13, false);

  ListBoxObservedPlayers.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListBoxObservedPlayers.SetItemHeight(kRowHeight);
  ListBoxObservedPlayers.SetBounds(kMargin, kMargin, kListWidth, kListRows * kRowHeight);
  // SetBounds gave the outer height, so the frame, measured as outer minus client height, is added
  // to keep whole rows visible. With 16 rows of 16 pixels and a 4-pixel frame, 256 becomes 260.
  const int listHeight = kListRows * kRowHeight + ListBoxObservedPlayers.Height() -
                         ListBoxObservedPlayers.ClientHeight();
  ListBoxObservedPlayers.SetHeight(listHeight);
  ListBoxObservedPlayers.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    ListBoxObservedPlayersDrawItem(index, rect, state);
  };
  ListBoxObservedPlayers.OnClick = [this] { ListBoxObservedPlayersClick(); };
  // A double click does not go through the team button's enabled state, so teamBtnClick makes its
  // own test.
  ListBoxObservedPlayers.OnDblClick = [this] { teamBtnClick(); };

  const int buttonsLeft = kMargin + kListWidth + kMargin;
  int top = kMargin;
  for (auto [button, caption] : {std::pair{&removeBtn, "Remover"}, std::pair{&teamBtn, "Equipa..."},
                                 std::pair{&clearBtn, "Limpar"}}) {
    button->SetCaption(caption);
    button->SetBounds(buttonsLeft, top, kButtonWidth, kButtonHeight);
    top += kButtonHeight + 6;
  }
  closeBtn.SetCaption("Fechar");
  closeBtn.SetCancel(true);
  closeBtn.SetBounds(buttonsLeft, kMargin + listHeight - kButtonHeight, kButtonWidth,
                     kButtonHeight);
  removeBtn.OnClick = [this] { removeBtnClick(); };
  teamBtn.OnClick = [this] { teamBtnClick(); };
  clearBtn.OnClick = [this] { clearBtnClick(); };
  closeBtn.OnClick = [this] { closeBtnClick(); };

  const int memoTop = kMargin + listHeight + 6;
  Memo1.SetAutoSize(false);
  Memo1.SetBounds(kMargin, memoTop, kListWidth, kMemoHeight);
  Memo1.Font().SetColor(clRed);
  Memo1.Font().SetBold(true);
  SetDialogFrame(buttonsLeft + kButtonWidth + kMargin, memoTop + kMemoHeight + kMargin);

  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

TPlayer* TObservedPlayersDlg::Run(TCoach& coach) {
  result_ = nullptr;
  coach_ = &coach;
  club_ = FindTeam(LookUp::ByCoachId, coach.Id);
  ListBoxObservedPlayers.Items().Clear();
  // Sorting has to come before the rows are added, or the row indexes would no longer match the
  // list.
  SortList(coach.Observed, PlayerOrder);
  removeBtn.SetEnabled(false);
  teamBtn.SetEnabled(false);
  Memo1.SetCaption("Só pode ter "_cp + std::to_string(kMaxObservedPlayers) +
                   " jogadores sob observação"_cp);
  for (int i = 0; i < coach.Observed.Count(); ++i) {
    const TPlayer* player = coach.Observed.Players(i);
    // A null entry still gets an empty row, which keeps the later indexes aligned.
    ListBoxObservedPlayers.Items().Add(player != nullptr ? player->Attr.DisplayName() : "");
  }
  UpdateButtons();
  ShowModal();
  // Dropped once the window has closed, so PlayerAt answers null and no handler reaches this coach
  // until the next Run.
  coach_ = nullptr;
  club_ = nullptr;
  return result_;
}

// Being exactly at the limit is allowed; only one more player holds the coach here.
bool TObservedPlayersDlg::OverTheLimit() const {
  return coach_ != nullptr && coach_->Observed.Count() > kMaxObservedPlayers;
}

TPlayer* TObservedPlayersDlg::PlayerAt(int index) const {
  if (coach_ == nullptr || index < 0) return nullptr;
  return coach_->Observed.Players(index);
}

// Going back under the limit does not enable the team button here; that waits for the next click
// on a row.
void TObservedPlayersDlg::UpdateButtons() {
  if (OverTheLimit()) {
    closeBtn.SetEnabled(false);
    teamBtn.SetEnabled(false);
    Memo1.SetVisible(true);
  } else {
    closeBtn.SetEnabled(true);
    Memo1.SetVisible(false);
  }
  clearBtn.SetEnabled(ListBoxObservedPlayers.Items().Count() > 0);
}

void TObservedPlayersDlg::ListBoxObservedPlayersDrawItem(int index, const TRect& rect,
                                                         TOwnerDrawState state) {
  TPlayer* player = PlayerAt(index);
  if (player == nullptr) return;
  // The asking price reads the club's cached average skill.
  if (TTeam* holder = player->Team()) holder->AverageSkillCache = holder->AverageSkill();
  // A coach without a club passes club id 0.
  DrawFormattedItem(ListBoxObservedPlayers, rect, state, player, kColumns, 0,
                    club_ != nullptr ? club_->Id : 0, 0, 0, 0);
}

void TObservedPlayersDlg::ListBoxObservedPlayersClick() {
  removeBtn.SetEnabled(true);
  teamBtn.SetEnabled(!OverTheLimit());
}

void TObservedPlayersDlg::removeBtnClick() {
  const int index = ListBoxObservedPlayers.ItemIndex();
  // Covers both no selection, a negative index, and a row without a player.
  if (PlayerAt(index) == nullptr) return;
  // The rows follow the list, so the row's index is the player's.
  coach_->Observed.Delete(index);
  coach_->Observed.Pack();
  ListBoxObservedPlayers.Items().Delete(index);
  teamBtn.SetEnabled(false);
  removeBtn.SetEnabled(false);
  UpdateButtons();
}

void TObservedPlayersDlg::teamBtnClick() {
  // Over the limit the window stays, and no choice is remembered for later.
  if (!closeBtn.Enabled()) return;
  // With no row selected this is null, and the window closes with the same answer as the close
  // button.
  result_ = PlayerAt(ListBoxObservedPlayers.ItemIndex());
  Close();
}

void TObservedPlayersDlg::clearBtnClick() {
  if (coach_ != nullptr) coach_->Observed.Clear();
  ListBoxObservedPlayers.Items().Clear();
  removeBtn.SetEnabled(false);
  teamBtn.SetEnabled(false);
  UpdateButtons();
}

void TObservedPlayersDlg::closeBtnClick() {
  result_ = nullptr;
  Close();
}

// Also stops closing by other means than the buttons, such as the title bar, while the close
// button is disabled.
void TObservedPlayersDlg::FormCloseQuery(bool& canClose) { canClose = closeBtn.Enabled(); }
