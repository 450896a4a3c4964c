/*
 * Shows a club's balances in an owner-drawn list with the club's colours and long name. Run stores
 * the team and balances and opens the window; each row is then painted straight from the balances
 * by its index, so the list itself holds no figures.
 */
#include "screens/balance_dlg.h"

#include "foundation/formatted_item.h"
#include "league/game_state.h"
#include "league/team.h"
#include "league/three_balances.h"

namespace {
constexpr int kClientWidth = 471;
constexpr int kClientHeight = 343;
constexpr int kMargin = 12;
constexpr int kRowHeight = 16;
constexpr int kListHeight = TThreeBalances::kRows * kRowHeight + 4;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;
}  // namespace

std::unique_ptr<TbalanceDlg> balanceDlg;

TbalanceDlg::TbalanceDlg() : Form("balanceDlg") {
  SetDialogFrame(kClientWidth, kClientHeight);
  Font() = TFont("Arial", 13, true);

  Bevel1.SetShape(TBevelShape::bsFrame);
  Bevel1.SetBounds(kMargin, kMargin, kClientWidth - 2 * kMargin, kListHeight + 16);
  ListBoxBalance.SetBounds(kMargin + 8, kMargin + 8, kClientWidth - 2 * kMargin - 16, kListHeight);
  ListBoxBalance.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListBoxBalance.SetItemHeight(kRowHeight);
  ListBoxBalance.SetBorderStyle(TBorderStyle::bsNone);
  // The empty texts only make the rows exist, so that the draw handler is called once for each.
  for (int row = 0; row < TThreeBalances::kRows; ++row) ListBoxBalance.Items().Add("");
  ListBoxBalance.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    ListBoxBalanceDrawItem(index, rect, state);
  };

  OKBtn.SetKind(TBitBtnKind::bkOK);
  OKBtn.SetBounds((kClientWidth - kButtonWidth) / 2, kClientHeight - kMargin - kButtonHeight,
                  kButtonWidth, kButtonHeight);
}

// Both objects are borrowed, not copied, and must stay alive as long as the list can be painted.
void TbalanceDlg::Run(TTeam& team, TThreeBalances& balances) {
  Team = &team;
  Balances = &balances;
  const auto back = static_cast<TColor>(team.Attr.BackColor);
  SetColor(back);
  ListBoxBalance.SetColor(back);
  ListBoxBalance.Font().SetColor(static_cast<TColor>(team.Attr.ForeColor));
  SetCaption(team.Attr.LongName.str());
  ListBoxBalance.SetItemIndex(-1);
  // The item texts are the same from one run to the next, so the repaint is asked for explicitly
  // to show the new figures.
  ListBoxBalance.Invalidate();
  ShowModal();
}

void TbalanceDlg::ListBoxBalanceDrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  // Null until the first Run; there is nothing to paint before it.
  if (Balances == nullptr) return;
  DrawFormattedItem(ListBoxBalance, rect, state, Balances, index, Game().SeasonYear, 0, 0, 0, 0);
}
