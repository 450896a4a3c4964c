/*
 * Plays a shoot-out on screen, one kick per tick, with a row for each pair of kicks and the score
 * above. Run ties the window to a TShootOut and starts Timer1 before the modal loop. Timer1Timer
 * then takes a kick and ShowKick enters it in a row, until the shoot-out is decided and Timer2
 * takes over to close the window. pairs_ owns the pairs, and Rows lends the same objects to the
 * drawing.
 */
#include "screens/penalties_dlg.h"

#include "foundation/formatted_item.h"
#include "foundation/list_row.h"
#include "league/penalty_kick.h"
#include "league/player.h"
#include "league/shoot_out.h"
#include "league/team.h"

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 357;
constexpr TColor kLightGreen = 0x80FF80;
constexpr int kListTop = 110;
constexpr int kListWidth = 560;
constexpr int kRowHeight = 22;
constexpr int kNamesTop = 84;
constexpr int kHumanInterval = 3000;
constexpr int kComputerInterval = 1000;
constexpr int kClosingDelay = 3000;

// A null kicker or outcome 0 still adds its cell, only blank, so the columns stay in line while
// the away half waits. The widths of a full row add up to 130 + 100 + 30 + 130 + 100 = 490.
void AppendHalf(std::string& row, const TPlayer* kicker, std::uint8_t outcome) {
  AppendCell(row, MarkBoldOff, 130, kicker != nullptr ? kicker->Attr.DisplayName() : " ");
  AppendCell(row, MarkBoldOn, 100, outcome != 0 ? PenaltyOutcomeNames[outcome] : " ");
}
}  // namespace

std::unique_ptr<TPenaltiesDlg> PenaltiesDlg;

std::string TCupPenalty::Describe(std::int32_t /*columns*/) const {
  std::string row;
  AppendHalf(row, HomeKicker, HomeOutcome);
  AppendCell(row, 30, " ");
  AppendHalf(row, AwayKicker, AwayOutcome);
  return row;
}

TPenaltiesDlg::TPenaltiesDlg() : Form("PenaltiesDlg") {
  SetCaption("Penaltis");
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(0);
  SetPosition(TPosition::poScreenCenter);
  SetBounds(0, 0, kWidth, kHeight);
  SetColor(kLightGreen);
  Font() = TFont("Arial", 13, true);

  Label1.SetCaption("D e s e m p a t e   p o r   P e n a l t i s");
  Label1.Font() = TFont("Arial", 24, true);
  Label1.SetAutoSize(false);
  Label1.SetAlignment(TAlignment::taCenter);
  Label1.SetBounds(0, 8, ClientWidth(), 30);
  textResult.Font() = TFont("Arial", 27, true);
  textResult.Font().SetColor(clBlue);
  textResult.SetAutoSize(false);
  textResult.SetAlignment(TAlignment::taCenter);
  textResult.SetBounds(0, 44, ClientWidth(), 34);
  for (Label* label : {&Label1, &textResult}) label->SetTransparent(true);
  textHomeTeamName.SetTop(kNamesTop);
  textAwayTeamName.SetTop(kNamesTop);

  ListBoxPenalties.SetBounds((ClientWidth() - kListWidth) / 2, kListTop, kListWidth,
                             ClientHeight() - kListTop - 12);
  ListBoxPenalties.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListBoxPenalties.SetItemHeight(kRowHeight);
  ListBoxPenalties.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    ListBoxPenaltiesDrawItem(index, rect, state);
  };

  Timer1.SetEnabled(false);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Timer2.SetEnabled(false);
  Timer2.SetInterval(kClosingDelay);
  Timer2.OnTimer = [this] { Timer2Timer(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

void TPenaltiesDlg::Run(TShootOut& shootOut) {
  shootOut_ = &shootOut;
  MayClose = false;
  Timer2.SetEnabled(false);
  ListBoxPenalties.Items().Clear();
  textResult.SetCaption("");
  // Rows goes first, because it holds bare pointers to the objects that pairs_.clear() frees.
  Rows.Clear();
  pairs_.clear();
  const TTeam& home = *shootOut.Sides[0].Team;
  const TTeam& away = *shootOut.Sides[1].Team;
  // One active human club is enough for the slow pace: ten kicks then take 30 seconds, against 10
  // seconds otherwise.
  const bool watched = TTeam::IsActiveHumanTeam(&home) || TTeam::IsActiveHumanTeam(&away);
  Timer1.SetInterval(watched ? kHumanInterval : kComputerInterval);
  Timer1.SetEnabled(true);
  ShowClubName(textHomeTeamName, home);
  textHomeTeamName.SetLeft(ListBoxPenalties.Left());
  ShowClubName(textAwayTeamName, away);
  // Placed after the caption is set, since the left edge is worked out from the label's width.
  textAwayTeamName.SetLeft(ListBoxPenalties.Left() + ListBoxPenalties.Width() -
                           textAwayTeamName.Width());
  ShowModal();
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  shootOut_ = nullptr;
}

void TPenaltiesDlg::ShowClubName(Label& label, const TTeam& club) {
  label.SetCaption(club.Attr.ShortName.str());
  label.Font().SetColor(static_cast<TColor>(club.Attr.ForeColor));
  label.SetColor(static_cast<TColor>(club.Attr.BackColor));
}

void TPenaltiesDlg::FormCloseQuery(bool& canClose) { canClose = MayClose; }

void TPenaltiesDlg::Timer1Timer() {
  if (shootOut_ == nullptr) return;
  if (!shootOut_->Decided()) ShowKick(shootOut_->TakeKick());
  // Asked again after the kick, so the deciding kick starts the closing delay on its own tick.
  if (shootOut_->Decided()) {
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(true);
  }
}

void TPenaltiesDlg::ShowKick(const TShootOut::Kick& kick) {
  const TShootOut::Side& side = shootOut_->Sides[static_cast<std::size_t>(kick.Side)];
  textResult.SetCaption(std::to_string(shootOut_->Sides[0].Goals) + ":" +
                        std::to_string(shootOut_->Sides[1].Goals));
  // Kicks already counts this kick: a club's third one belongs in row 2.
  const int row = side.Kicks - 1;
  if (kick.Side == 0) {
    // The vector may move its unique_ptrs as it grows, but the TCupPenalty objects stay where they
    // are, so the pointers in Rows remain good.
    auto& pair = pairs_.emplace_back(std::make_unique<TCupPenalty>());
    pair->HomeKicker = kick.Kicker;
    pair->HomeOutcome = kick.Outcome;
    Rows.Add(pair.get());
    ListBoxPenalties.Items().Add("");
    ListBoxPenalties.SetItemIndex(row);
  } else if (row >= 0 && row < Rows.Count()) {
    // The away kick completes the row that the home kick opened. Without such a row only the score
    // changes.
    auto* pair = static_cast<TCupPenalty*>(Rows.Items(row));
    pair->AwayKicker = kick.Kicker;
    pair->AwayOutcome = kick.Outcome;
    // Selected again, so that the row is redrawn.
    ListBoxPenalties.SetItemIndex(-1);
    ListBoxPenalties.SetItemIndex(row);
  }
}

void TPenaltiesDlg::Timer2Timer() {
  Timer2.SetEnabled(false);
  // Has to come before Close, because FormCloseQuery answers with this flag.
  MayClose = true;
  Close();
}

void TPenaltiesDlg::ListBoxPenaltiesDrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (index < Rows.Count())
    DrawFormattedItem(ListBoxPenalties, rect, state, Rows.Items(index), 0, 0, 0, 0, 0, 0);
}
