/*
 * Shows one club's side of a match and lets the person swap a player on the pitch for one on the
 * bench. Run sorts the squad, splits it into two player lists and blocks until the window closes.
 * Each list box holds blank rows that the draw handlers paint from the player list at the same
 * index, so box and list must keep equal counts and order. A click in either box rechecks whether
 * the chosen pair may be swapped. The event filters are global settings, so a choice made here
 * also holds the next time the window opens.
 */
#include "screens/substitution_dlg.h"

#include <string>

#include "foundation/formatted_item.h"
#include "foundation/settings.h"
#include "league/game.h"
#include "league/game_event.h"
#include "league/game_state.h"
#include "league/player.h"
#include "league/referee.h"
#include "league/sort_orders.h"
#include "league/substitution.h"
#include "league/team.h"
#include "platform/cp1252.h"
#include "screens/club_ui.h"

namespace {
constexpr int kClientWidth = 404;
constexpr int kMargin = 8;
constexpr int kEventsWidth = 240;
constexpr int kEventsHeight = 150;
// The side column starts at 8 + 240 + 8 = 256 and is 404 - 256 - 8 = 140 wide.
constexpr int kSideLeft = kMargin + kEventsWidth + kMargin;
constexpr int kSideWidth = kClientWidth - kSideLeft - kMargin;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 25;
constexpr int kGroupTop = kMargin + kEventsHeight + kMargin;
constexpr int kPlayerListWidth = 185;
// Fourteen rows of 16 pixels, the item height set in the constructor, and 4 pixels more: 228.
constexpr int kPlayerListHeight = 16 * 14 + 4;
constexpr int kGroupHeight = 20 + kPlayerListHeight + kMargin + kButtonHeight + kMargin;
constexpr int kPlayerRowColumns = PlayerColPosition | PlayerColName | PlayerColSkill;
constexpr std::size_t kEventNameLength = 20;

// One line of the events list, counting goals into the running score; empty
// for an event that is not listed.
std::string EventLine(const TGameEvent& event, int& home, int& away) {
  // An id that finds no player leaves the name empty, but a goal still counts.
  const TPlayer* player = FindPlayer(LookUp::ById, event.PlayerId);
  const std::string name =
      player != nullptr ? player->Attr.PlainName().substr(0, kEventNameLength) : std::string();
  const std::string minute = std::to_string(event.Minute) + "'";
  switch (event.Kind) {
    case GoalEvent:
    case PenaltyGoalEvent: {
      // Both counters belong to the caller and carry over from event to event: a home goal, an
      // away goal and a home penalty give 1:0, 1:1 and 2:1.
      ++(event.Side == HomeSide ? home : away);
      std::string line =
          std::to_string(home) + ":" + std::to_string(away) + " " + name + " " + minute;
      if (event.Kind == PenaltyGoalEvent) line += " (pen.)";
      return line;
    }
    case RedCardEvent:
      // The empty string tells ListEvents to leave the event out while its filter is off.
      return viewRedCardEvents ? name + " expulso " + minute : std::string();
    case InjuryEvent:
      return viewInjuryEvents ? name + " lesionou-se " + minute : std::string();
    case AnnulledGoalEvent:
      // Listed without a score, and neither counter moves.
      return name + " " + minute + " - Anulado";
    default:
      return {};
  }
}
}  // namespace

std::unique_ptr<TsubstitutionDlg> substitutionDlg;

TsubstitutionDlg::TsubstitutionDlg() : Form("substitutionDlg") {
  // Run fits the height to the substitution area.
  SetDialogFrame(kClientWidth, kGroupTop + kGroupHeight + kMargin);
  Font() = TFont("Arial", 11, true);

  ListBoxOfEvents.SetBorderStyle(TBorderStyle::bsNone);
  ListBoxOfEvents.SetBounds(kMargin, kMargin, kEventsWidth, kEventsHeight);

  checkViewRedCards.SetCaption("Cartões vermelhos"_cp);
  checkViewRedCards.SetBounds(kSideLeft, kMargin, kSideWidth, 20);
  checkViewRedCards.OnClick = [this] { checkViewRedCardsMouseUp(); };
  checkViewInjuries.SetCaption("Lesões"_cp);
  checkViewInjuries.SetBounds(kSideLeft, kMargin + 24, kSideWidth, 20);
  checkViewInjuries.OnClick = [this] { checkViewInjuriesMouseUp(); };

  GroupBox1.SetCaption("Árbitro"_cp);
  GroupBox1.SetBounds(kSideLeft, kMargin + 54, kSideWidth, 56);
  textReferee.SetAutoSize(false);
  textReferee.SetWordWrap(true);
  textReferee.SetBounds(kMargin, 18, kSideWidth - 2 * kMargin, 32);
  textReferee.OnClick = [this] { textRefereeClick(); };

  OKBtn.SetKind(TBitBtnKind::bkOK);
  OKBtn.SetCaption("Continuar");
  OKBtn.SetBounds(kClientWidth - kMargin - kButtonWidth, kGroupTop - kMargin - kButtonHeight,
                  kButtonWidth, kButtonHeight);

  groupBoxSubstitution.SetBounds(kMargin, kGroupTop, kClientWidth - 2 * kMargin, kGroupHeight);
  ListBoxOfSelectedPlayers.SetBounds(kMargin, 20, kPlayerListWidth, kPlayerListHeight);
  listBoxOfSubstitutePlayers.SetBounds(groupBoxSubstitution.Width() - kMargin - kPlayerListWidth,
                                       20, kPlayerListWidth, kPlayerListHeight);
  for (ListBox* list : {&ListBoxOfSelectedPlayers, &listBoxOfSubstitutePlayers}) {
    // The rows carry no text of their own; OnDrawItem paints them from the player lists.
    list->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    list->SetItemHeight(16);
  }
  ListBoxOfSelectedPlayers.OnClick = [this] { ListBoxOfSelectedPlayersClick(); };
  ListBoxOfSelectedPlayers.OnDrawItem = [this](int index, const TRect& rect,
                                               TOwnerDrawState state) {
    DrawSelectedPlayers(index, rect, state);
  };
  listBoxOfSubstitutePlayers.OnClick = [this] { listBoxOfSubstitutePlayersClick(); };
  listBoxOfSubstitutePlayers.OnDrawItem = [this](int index, const TRect& rect,
                                                 TOwnerDrawState state) {
    DrawSubstitutePlayers(index, rect, state);
  };

  substituteBtn.SetCaption("Substituir");
  substituteBtn.SetDefault(true);
  substituteBtn.SetBounds((groupBoxSubstitution.Width() - kButtonWidth) / 2,
                          20 + kPlayerListHeight + kMargin, kButtonWidth, kButtonHeight);
  substituteBtn.OnClick = [this] { substituteBtnClick(); };
}

void TsubstitutionDlg::Run(SubstitutionReason reason, TTeam& club, TGame& game) {
  Game = &game;
  club_ = &club;
  // This reorders the club's own squad, and must come before FillPlayerLists, which copies players
  // in squad order.
  SortList(club.Squad, PlayerOrder);
  checkViewRedCards.SetChecked(viewRedCardEvents);
  checkViewInjuries.SetChecked(viewInjuryEvents);
  Reason = reason;
  substituteBtn.SetEnabled(false);
  // Other clubs can be looked at, but their player lists are disabled and the button is hidden.
  const bool mayChange = club.SubstitutionsLeft > 0 && TTeam::IsActiveHumanTeam(&club);
  substituteBtn.SetVisible(mayChange);
  ShowPlayerLists(mayChange);

  const TTeam& home = *game.Home;
  const TTeam& away = *game.Away;
  SetCaption(home.Attr.ShortName.str() + ", " + std::to_string(home.MatchGoals) + " - " +
             away.Attr.ShortName.str() + ", " + std::to_string(away.MatchGoals));
  textReferee.SetCaption(game.Referee != nullptr ? game.Referee->NameWithCountry() : "");
  FillPlayerLists();

  // The whole substitution area shows, whoever's club it is.
  SetHeight(groupBoxSubstitution.Top() + groupBoxSubstitution.Height() + CaptionBarHeight() + 5);
  groupBoxSubstitution.SetCaption(club.Attr.ShortName.str());
  groupBoxSubstitution.Font().SetColor(static_cast<TColor>(club.Attr.ForeColor));
  groupBoxSubstitution.SetColor(static_cast<TColor>(club.Attr.BackColor));
  for (ListBox* list : {&ListBoxOfSelectedPlayers, &listBoxOfSubstitutePlayers}) {
    list->Font().SetColor(static_cast<TColor>(club.Attr.ForeColor));
    list->SetColor(static_cast<TColor>(club.Attr.BackColor));
  }
  ListEvents();
  SetActiveControl(&OKBtn);
  ShowModal();
  // The match is not held past the window: the game frees finished matches.
  Game = nullptr;
  // The blank rows stay in the boxes, but the draw handlers check the index against these lists,
  // so a late paint draws nothing.
  pitchPlayers_.Clear();
  benchPlayers_.Clear();
}

// Rebuilds both lists and their boxes together, one blank row per player, so that a row index is
// also the index into the player list. Players with any other match status appear in neither.
void TsubstitutionDlg::FillPlayerLists() {
  pitchPlayers_.Clear();
  benchPlayers_.Clear();
  ListBoxOfSelectedPlayers.Items().Clear();
  listBoxOfSubstitutePlayers.Items().Clear();
  for (const Handle item : club_->Squad.Handles()) {
    const auto* player = static_cast<const TPlayer*>(item);
    if (player->MatchStatus == OnPitch) {
      pitchPlayers_.Add(item);
      ListBoxOfSelectedPlayers.Items().Add("");
    } else if (player->MatchStatus == Substitute) {
      benchPlayers_.Add(item);
      listBoxOfSubstitutePlayers.Items().Add("");
    }
  }
}

void TsubstitutionDlg::ShowPlayerLists(bool shown) {
  ListBoxOfSelectedPlayers.SetEnabled(shown);
  listBoxOfSubstitutePlayers.SetEnabled(shown);
}

void TsubstitutionDlg::ListEvents() {
  ListBoxOfEvents.Items().Clear();
  if (Game == nullptr) return;
  // The score is counted afresh on each call, so switching a filter can't add the same goals
  // twice.
  int home = 0, away = 0;
  for (const Handle item : Game->Events.Handles()) {
    const std::string line = EventLine(*static_cast<const TGameEvent*>(item), home, away);
    // Filtered events have passed through EventLine by now, so hiding them doesn't disturb the
    // running score.
    if (!line.empty()) ListBoxOfEvents.Items().Add(line);
  }
}

void TsubstitutionDlg::checkViewRedCardsMouseUp() {
  viewRedCardEvents = checkViewRedCards.Checked();
  ListEvents();
}

void TsubstitutionDlg::checkViewInjuriesMouseUp() {
  viewInjuryEvents = checkViewInjuries.Checked();
  ListEvents();
}

void TsubstitutionDlg::textRefereeClick() {
  if (Game != nullptr) ClubUi().ShowRefereeAid(*Game);
}

void TsubstitutionDlg::DrawSelectedPlayers(int index, const TRect& rect, TOwnerDrawState state) {
  if (index < pitchPlayers_.Count())
    DrawFormattedItem(ListBoxOfSelectedPlayers, rect, state, pitchPlayers_.Items(index),
                      kPlayerRowColumns, 0, 0, 0, 0, 0);
}

void TsubstitutionDlg::DrawSubstitutePlayers(int index, const TRect& rect, TOwnerDrawState state) {
  if (index < benchPlayers_.Count())
    DrawFormattedItem(listBoxOfSubstitutePlayers, rect, state, benchPlayers_.Items(index),
                      kPlayerRowColumns, 0, 0, 0, 0, 0);
}

TPlayer* TsubstitutionDlg::SelectedPitchPlayer() const {
  const int index = ListBoxOfSelectedPlayers.ItemIndex();
  // With no row selected the index is negative, and the callers take nullptr as no choice made.
  return index >= 0 ? pitchPlayers_.Players(index) : nullptr;
}

TPlayer* TsubstitutionDlg::SelectedBenchPlayer() const {
  const int index = listBoxOfSubstitutePlayers.ItemIndex();
  return index >= 0 ? benchPlayers_.Players(index) : nullptr;
}

// Runs after each click and each swap. The button needs a choice in both boxes and the consent of
// MayComeOn, which also weighs the reason the window was opened for. With no substitutions left
// the button disappears and both lists are disabled.
void TsubstitutionDlg::UpdateSubstituteButton() {
  const TPlayer* out = SelectedPitchPlayer();
  const TPlayer* in = SelectedBenchPlayer();
  substituteBtn.SetEnabled(out != nullptr && in != nullptr && MayComeOn(*club_, *out, *in, Reason));
  substituteBtn.SetVisible(club_ != nullptr && club_->SubstitutionsLeft > 0);
  ShowPlayerLists(substituteBtn.Visible());
}

void TsubstitutionDlg::ListBoxOfSelectedPlayersClick() { UpdateSubstituteButton(); }

void TsubstitutionDlg::listBoxOfSubstitutePlayersClick() { UpdateSubstituteButton(); }

void TsubstitutionDlg::substituteBtnClick() {
  TPlayer* out = SelectedPitchPlayer();
  TPlayer* in = SelectedBenchPlayer();
  // The same test that enables the button is made again before the squad is changed.
  if (out == nullptr || in == nullptr || !MayComeOn(*club_, *out, *in, Reason)) return;
  MakeSubstitution(*club_, *out, *in);
  // The pitch list loses one player and gains one, so its box keeps its row count. The player who
  // went off isn't put on the bench list.
  pitchPlayers_.Remove(out);
  pitchPlayers_.Add(in);
  // Add leaves the newcomer out of order, so the list is sorted again.
  SortList(pitchPlayers_, PlayerOrder);
  benchPlayers_.Remove(in);
  // The bench is one player shorter, so one row must go. All rows are blank, so the last will do,
  // whoever came on: 5 players and 5 rows become 4 and 4.
  listBoxOfSubstitutePlayers.Items().Delete(listBoxOfSubstitutePlayers.Items().Count() - 1);
  // The old indexes may now point at other players, so both choices are dropped.
  ListBoxOfSelectedPlayers.SetItemIndex(-1);
  listBoxOfSubstitutePlayers.SetItemIndex(-1);
  // The rows' texts haven't changed, so the boxes are told to paint the new players.
  ListBoxOfSelectedPlayers.Repaint();
  listBoxOfSubstitutePlayers.Repaint();
  // With both choices gone this disables the button, so the focus then moves to OKBtn.
  UpdateSubstituteButton();
  SetActiveControl(&OKBtn);
}
