/*
 * Stages one penalty in a modal window and answers its outcome and taker. Run stops the match
 * clock, lets PrepareHumanShooter or PrepareComputerShooter set the scene, and waits in ShowModal
 * while Timer1 counts Ticks through the kick to the closing. For a person the count starts at
 * shootBtnClick, for a computer club at once. Timer1Timer leaves the result in Outcome, which Run
 * hands on together with Taker.
 */
#include "screens/penalty_dlg.h"

#include "foundation/formatted_item.h"
#include "foundation/utilities.h"
#include "league/coach.h"
#include "league/penalty_kick.h"
#include "league/player.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "screens/journey_dlg.h"

namespace {
constexpr int kClientWidth = 388;
constexpr int kClientHeight = 316;
constexpr int kMargin = 8;
constexpr int kListTop = 84;
// Eleven rows of the item height 16, plus 4, make 180 pixels.
constexpr int kListHeight = 16 * 11 + 4;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;
constexpr int kPlayerRowColumns = PlayerColPosition | PlayerColName | PlayerColSkill;
// The ticks of a second at which the taker is named, kicks and the window closes.
constexpr std::int16_t kTakerNamed = 1;
constexpr std::int16_t kKick = 3;
constexpr std::int16_t kClose = 5;
}  // namespace

std::unique_ptr<TpenaltyDlg> penaltyDlg;

TpenaltyDlg::TpenaltyDlg() : Form("penaltyDlg") {
  SetCaption("Penalti");
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(0);
  SetPosition(TPosition::poScreenCenter);
  SetClientWidth(kClientWidth);
  SetClientHeight(kClientHeight);
  Font() = TFont("Arial", 13, true);

  Label1.SetCaption("P E N A L T I");
  Label1.Font() = TFont("Arial", 27, true);
  Label1.SetAutoSize(false);
  Label1.SetAlignment(TAlignment::taCenter);
  Label1.SetBounds(0, kMargin, kClientWidth, 34);
  LabelChoose.SetAutoSize(false);
  LabelChoose.SetWordWrap(true);
  LabelChoose.SetBounds(kMargin, 48, kClientWidth - 2 * kMargin, 32);
  labelResult.Font() = TFont("Arial", 40, true);
  labelResult.Font().SetItalic(true);
  labelResult.SetAutoSize(false);
  labelResult.SetAlignment(TAlignment::taCenter);
  // Lies at 140 to 196, across the list's 84 to 264, so the list has to be hidden before a result
  // is shown.
  labelResult.SetBounds(0, 140, kClientWidth, 56);
  for (Label* label : {&Label1, &LabelChoose, &labelResult}) label->SetTransparent(true);

  Bevel1.SetBounds(kMargin, kListTop - 4, kClientWidth - 2 * kMargin, kListHeight + 8);
  ListBoxOfPlayers.SetBounds(kMargin + 4, kListTop, kClientWidth - 2 * kMargin - 8, kListHeight);
  ListBoxOfPlayers.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListBoxOfPlayers.SetItemHeight(16);
  ListBoxOfPlayers.OnClick = [this] { ListBoxOfPlayersClick(); };
  ListBoxOfPlayers.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    ListBoxOfPlayersDrawItem(index, rect, state);
  };

  shootBtn.SetKind(TBitBtnKind::bkOK);
  shootBtn.SetCaption("Chutar");
  shootBtn.SetBounds((kClientWidth - kButtonWidth) / 2, kClientHeight - kMargin - kButtonHeight,
                     kButtonWidth, kButtonHeight);
  shootBtn.OnClick = [this] { shootBtnClick(); };

  Timer1.SetEnabled(false);
  Timer1.SetInterval(1000);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

PenaltyOutcome TpenaltyDlg::Run(TTeam& shooter, TTeam& defender, TPlayer*& taker) {
  // Paired with ResumeMatchClock at the end: an early return between the two would leave the clock
  // paused.
  PauseMatchClock();
  MayClose = false;
  Timer1.SetEnabled(false);
  Shooter = &shooter;
  Defender = &defender;
  Taker = nullptr;
  Outcome = NoPenaltyKick;
  SetCaption(shooter.Attr.ShortName.str());
  Candidates.Clear();
  if (TTeam::IsActiveHumanTeam(&shooter)) PrepareHumanShooter();
  // A person with nobody on the pitch to choose would wait for ever.
  if (Candidates.Count() == 0) PrepareComputerShooter();
  ApplyClubColours(shooter);
  Beep();
  ShowModal();
  hourglass_.reset();
  Candidates.Clear();
  // May be null, with NoPenaltyKick as the outcome, if the squad yields no taker.
  taker = Taker;
  ResumeMatchClock();
  return Outcome;
}

void TpenaltyDlg::PrepareHumanShooter() {
  // Timer1Timer counts before it compares, so starting at 1 skips kTakerNamed: the first tick is
  // 2, the second kicks and the fourth closes.
  Ticks = 1;
  LabelChoose.SetCaption(Shooter->Coach->Attr.Name.str() +
                         ", escolha o jogador para marcar o penalti!");
  LabelChoose.SetVisible(true);
  labelResult.SetVisible(false);
  ShowChoice(true);
  // Stays off until ListBoxOfPlayersClick, so that a row is picked before the kick.
  shootBtn.SetEnabled(false);
  ListBoxOfPlayers.Items().Clear();
  for (const Handle item : Shooter->Squad.Handles()) {
    if (static_cast<const TPlayer*>(item)->MatchStatus != OnPitch) continue;
    // Candidate and list row are added together, so shootBtnClick can use the row's index to find
    // the player.
    Candidates.Add(item);
    ListBoxOfPlayers.Items().Add("");
  }
  SetActiveControl(&ListBoxOfPlayers);
}

void TpenaltyDlg::PrepareComputerShooter() {
  // After a PrepareHumanShooter that found nobody, this also undoes its settings: the count goes
  // back to 0 and the choice is hidden again.
  Ticks = 0;
  Taker = static_cast<TPlayer*>(BestOf(Shooter->Squad, PenaltyTakerOrder));
  LabelChoose.SetCaption("Marcador: " + (Taker != nullptr ? Taker->Attr.DisplayName() : ""));
  LabelChoose.SetVisible(false);
  labelResult.SetVisible(false);
  ShowChoice(false);
  Timer1.SetEnabled(true);
}

void TpenaltyDlg::ShowChoice(bool shown) {
  ListBoxOfPlayers.SetVisible(shown);
  Bevel1.SetVisible(shown);
  shootBtn.SetVisible(shown);
}

void TpenaltyDlg::ApplyClubColours(const TTeam& club) {
  const auto fore = static_cast<TColor>(club.Attr.ForeColor);
  const auto back = static_cast<TColor>(club.Attr.BackColor);
  SetColor(back);
  Font().SetColor(fore);
  // Coloured one by one, since Label1 and labelResult were given fonts of their own in the
  // constructor.
  for (Label* label : {&Label1, &LabelChoose, &labelResult}) label->Font().SetColor(fore);
  ListBoxOfPlayers.SetColor(back);
  ListBoxOfPlayers.Font().SetColor(fore);
}

// Refuses any attempt to close before tick kClose, so Run cannot return while the kick is still to
// come.
void TpenaltyDlg::FormCloseQuery(bool& canClose) { canClose = MayClose; }

void TpenaltyDlg::ListBoxOfPlayersClick() { shootBtn.SetEnabled(true); }

void TpenaltyDlg::shootBtnClick() {
  const int index = ListBoxOfPlayers.ItemIndex();
  // A running timer means that the taker is already chosen, and a second click must not change him
  // or restart the wait.
  if (index < 0 || Timer1.Enabled()) return;
  hourglass_.emplace();
  Timer1.SetEnabled(true);
  ShowChoice(false);
  Taker = Candidates.Players(index);
  LabelChoose.SetCaption("Marcador: " + Taker->Attr.DisplayName());
}

void TpenaltyDlg::Timer1Timer() {
  ++Ticks;
  switch (Ticks) {
    case kTakerNamed:
      LabelChoose.SetVisible(true);
      hourglass_.emplace();
      break;
    case kKick:
      hourglass_.reset();
      // The goalkeeper is asked for only at the moment of the kick. With no taker nothing is
      // kicked, yet the count runs on and closes the window.
      Outcome =
          Taker != nullptr ? KickPenalty(*Taker, Defender->PenaltyGoalkeeper()) : NoPenaltyKick;
      labelResult.SetCaption(PenaltyOutcomeNames[Outcome]);
      labelResult.SetVisible(true);
      break;
    case kClose:
      Timer1.SetEnabled(false);
      MayClose = true;
      Close();
      break;
    default:
      break;
  }
}

void TpenaltyDlg::ListBoxOfPlayersDrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (index < Candidates.Count())
    DrawFormattedItem(ListBoxOfPlayers, rect, state, Candidates.Items(index), kPlayerRowColumns, 0,
                      0, 0, 0, 0);
}
