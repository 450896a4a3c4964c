/*
 * Shows the bench of a club whose player got injured as a modal list and makes the substitution
 * picked there. Run fills the rows and waits in ShowModal; each click goes through UpdateChoice,
 * which keeps Chosen in step with the selected row and enables OK when MayComeOn accepts the pair.
 * OKBtnClick then hands both players to MakeSubstitution. The list box itself holds empty strings:
 * row n is drawn from entry n of substitutes_, so the two have to be filled together.
 */
#include "screens/forced_substitution_dlg.h"

#include "foundation/editor_team.h"
#include "foundation/formatted_item.h"
#include "league/player.h"
#include "league/substitution.h"
#include "league/team.h"
#include "platform/cp1252.h"

namespace {
constexpr int kClientWidth = 377;
constexpr int kMargin = 8;
constexpr int kLabelHeight = 49;
constexpr int kRowHeight = 15;
constexpr int kListHeight = kRowHeight * 8 + 4;
constexpr int kListTop = kMargin + kLabelHeight + kMargin + 4;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// The heights stack from the top: the list starts at 8 + 49 + 8 + 4 = 69 and is 15 * 8 + 4 = 124
// high, so the button comes at 69 + 124 + 8 + 4 = 205 and the client area ends at 205 + 25 + 8 =
// 238.
constexpr int kButtonTop = kListTop + kListHeight + kMargin + 4;
constexpr int kPlayerRowColumns = PlayerColPosition | PlayerColName | PlayerColSkill;
}  // namespace

std::unique_ptr<TforcedSubstitutionDlg> forcedSubstitutionDlg;

TforcedSubstitutionDlg::TforcedSubstitutionDlg() : Form("forcedSubstitutionDlg") {
  SetCaption("Lesão"_cp);
  SetDialogFrame(kClientWidth, kButtonTop + kButtonHeight + kMargin, biSystemMenu);
  Font() = TFont("MS Sans Serif", 11, true);

  Label1.SetAutoSize(false);
  Label1.SetWordWrap(true);
  Label1.SetBounds(kMargin, kMargin, 361, kLabelHeight);
  Bevel1.SetBounds(kMargin, kListTop - 4, kClientWidth - 2 * kMargin, kListHeight + 8);
  ListBoxOfSubstitutePlayers.SetBounds(kMargin + 4, kListTop, kClientWidth - 2 * kMargin - 8,
                                       kListHeight);
  ListBoxOfSubstitutePlayers.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListBoxOfSubstitutePlayers.SetItemHeight(kRowHeight);
  ListBoxOfSubstitutePlayers.Font() = TFont("Arial", 11, true);
  ListBoxOfSubstitutePlayers.OnClick = [this] { ListBoxOfSubstitutePlayersClick(); };
  ListBoxOfSubstitutePlayers.OnDrawItem = [this](int index, const TRect& rect,
                                                 TOwnerDrawState state) {
    ListBoxOfSubstitutePlayersDrawItem(index, rect, state);
  };
  OKBtn.SetKind(TBitBtnKind::bkOK);
  OKBtn.SetBounds((kClientWidth - kButtonWidth) / 2, kButtonTop, kButtonWidth, kButtonHeight);
  OKBtn.OnClick = [this] { OKBtnClick(); };
}

void TforcedSubstitutionDlg::Run(TPlayer& injured, TTeam& club, TGame& /*game*/) {
  Injured = &injured;
  Team = &club;
  if (club.SubstitutionsLeft <= 0) return;
  Chosen = nullptr;
  OKBtn.SetEnabled(false);
  Label1.SetCaption(injured.Attr.DisplayName() + " (" + PositionName(injured.Attr.Position) +
                    ") lesionou-se e tem de ser substituído.\r"
                    "Escolha o jogador a entrar."_cp);
  SetCaption(club.Attr.ShortName.str());
  SetColor(static_cast<TColor>(club.Attr.BackColor));
  Font().SetColor(static_cast<TColor>(club.Attr.ForeColor));

  substitutes_.Clear();
  ListBoxOfSubstitutePlayers.Items().Clear();
  for (const Handle item : club.Squad.Handles()) {
    const auto* player = static_cast<const TPlayer*>(item);
    // One empty row goes in for each handle taken, in squad order, so a row index can be used
    // directly as an index into substitutes_.
    if (player->MatchStatus != Substitute) continue;
    substitutes_.Add(item);
    ListBoxOfSubstitutePlayers.Items().Add("");
  }
  // In the club's colours on both sides, so that a light text stays readable.
  ListBoxOfSubstitutePlayers.Font().SetColor(static_cast<TColor>(club.Attr.ForeColor));
  ListBoxOfSubstitutePlayers.SetColor(static_cast<TColor>(club.Attr.BackColor));
  UpdateChoice();
  ShowModal();
  // The handles belong to the squad, so none is kept once the dialog has closed.
  substitutes_.Clear();
}

void TforcedSubstitutionDlg::UpdateChoice() {
  const int index = ListBoxOfSubstitutePlayers.ItemIndex();
  if (index < 0) {
    Chosen = nullptr;
    return;
  }
  Chosen = substitutes_.Players(index);
  // Asked anew for each selection: OK goes off again when the user moves to a player who may not
  // replace this one.
  OKBtn.SetEnabled(MayComeOn(*Team, *Injured, *Chosen, PlayerInjured));
}

void TforcedSubstitutionDlg::ListBoxOfSubstitutePlayersClick() { UpdateChoice(); }

void TforcedSubstitutionDlg::ListBoxOfSubstitutePlayersDrawItem(int index, const TRect& rect,
                                                                TOwnerDrawState state) {
  // A row index past the end of substitutes_ is left undrawn instead of being looked up.
  if (index < substitutes_.Count())
    DrawFormattedItem(ListBoxOfSubstitutePlayers, rect, state, substitutes_.Items(index),
                      kPlayerRowColumns, 0, 0, 0, 0, 0);
}

void TforcedSubstitutionDlg::OKBtnClick() {
  // The pair is tested once more just before the team changes; without a selected row nothing
  // happens.
  if (Chosen == nullptr || !MayComeOn(*Team, *Injured, *Chosen, PlayerInjured)) return;
  MakeSubstitution(*Team, *Injured, *Chosen);
}
