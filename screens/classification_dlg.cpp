/*
 * Shows the four divisions side by side and lets the user open a club's squad from any of them.
 * The list boxes hold only placeholder rows; both drawing and clicking turn a row number into a
 * club through ClubAt, which reads the game's divisions afresh each time. Run must therefore sort
 * the tables before the window appears, and it also resets the selection, the tick count and the
 * timer, since the same form object serves every opening. Timer1 and TickCount together decide
 * when an automatic table closes.
 */
#include "screens/classification_dlg.h"

#include <string>

#include "foundation/formatted_item.h"
#include "foundation/wait_dlg.h"
#include "league/division.h"
#include "league/game_state.h"
#include "league/match_days.h"
#include "league/team.h"
#include "platform/cp1252.h"
#include "screens/squad_ui.h"

namespace {
constexpr int kMargin = 12;
constexpr int kLabelHeight = 20;
constexpr int kRowHeight = 16;
constexpr int kListWidth = 276;
// Eight rows of 16 plus 4 make 132 pixels, so a cell is 20 + 132 + 12 = 164 high and the client
// area 588 by 340.
constexpr int kListHeight = TclassificationDlg::kRows * kRowHeight + 4;
constexpr int kCellHeight = kLabelHeight + kListHeight + kMargin;
constexpr int kClientWidth = 3 * kMargin + 2 * kListWidth;
constexpr int kClientHeight = kMargin + 2 * kCellHeight;
constexpr int kTicksOpen = 10;
constexpr int kTickInterval = 1000;
constexpr std::int32_t kPauseTenths = 1;

// Null stands for no game divisions, no selected row (index -1) or a row past the last club; both
// callers test for it. The division number itself is not checked and must be 0 to 3.
TTeam* ClubAt(int division, int index) {
  const TListOfDivisions* divisions = Game().Divisions;
  if (divisions == nullptr || index < 0) return nullptr;
  const TListOfTeams& clubs = divisions->Divisions(division)->Teams;
  return index < clubs.Count() ? clubs.Teams(index) : nullptr;
}
}  // namespace

std::unique_ptr<TclassificationDlg> classificationDlg;

TclassificationDlg::TclassificationDlg() : Form("classificationDlg") {
  SetCaption("Classificação"_cp);
  SetDialogFrame(kClientWidth, kClientHeight, biSystemMenu);
  Font() = TFont("Arial", 13, true);

  for (int n = 0; n < kDivisions; ++n) {
    // The remainder picks the column and the quotient the row: n = 3 gives left 12 + 288 = 300 and
    // top 12 + 164 = 176.
    const int left = kMargin + (n % 2) * (kListWidth + kMargin);
    const int top = kMargin + (n / 2) * kCellHeight;
    Label& title = Title(n);
    title.SetCaption(std::to_string(n + 1) + "ª Divisão"_cp);
    title.Font().SetColor(clYellow);
    title.SetTransparent(true);
    title.SetBounds(left, top, kListWidth, kLabelHeight);

    ListBox& list = Division(n);
    list.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    list.SetItemHeight(kRowHeight);
    list.SetBounds(left, top + kLabelHeight, kListWidth, kListHeight);
    // The handler captures n by value, because the loop variable is gone by the time a row is
    // drawn.
    list.OnDrawItem = [this, n](int index, const TRect& rect, TOwnerDrawState state) {
      ListBoxDivisionDrawItem(n, index, rect, state);
    };
    list.OnClick = [this, n] { ListBoxDivisionClick(n); };
  }

  // Runs from creation, hidden or not; Run resets the count and switches it
  // on for a table that closes itself. A tick on the hidden table does nothing.
  Timer1.SetEnabled(true);
  Timer1.SetInterval(kTickInterval);
  Timer1.OnTimer = [this] { Timer1Timer(); };

  RunSquad = [](TTeam& club, TTeam* viewer) { SquadUi().RunSquad(club, nullptr, viewer); };
  OnCreate = [this] { FormCreate(); };
  OnClick = [this] { GoOn(); };
}

ListBox& TclassificationDlg::Division(int division) {
  ListBox* lists[kDivisions] = {&ListBoxDivision1, &ListBoxDivision2, &ListBoxDivision3,
                                &ListBoxDivision4};
  return *lists[division];
}

Label& TclassificationDlg::Title(int division) {
  Label* labels[kDivisions] = {&Label1, &Label2, &Label3, &Label4};
  return *labels[division];
}

void TclassificationDlg::FormCreate() {
  // The rows' texts are never shown; the clubs are drawn in their place.
  for (int n = 0; n < kDivisions; ++n) {
    TStrings& rows = Division(n).Items();
    rows.Clear();
    // The row count stays at kRows whatever the division's size; a row without a club is simply
    // left unpainted by the draw handler.
    for (int row = 1; row <= kRows; ++row) rows.Add(std::to_string(row));
  }
  SetColor(clGreen);
}

void TclassificationDlg::Run(std::int16_t round, bool autoClose, TTeam* viewer) {
  Viewer = viewer;
  SortLeagueTables();
  SetCaption(round <= 0 ? std::string("Classificação"_cp)
                        : "Classificação - "_cp + std::to_string(round) + "ª jornada"_cp);
  AutoClose = autoClose;
  TickCount = 0;
  // The timer went on while the table was hidden: its first tick comes a
  // whole second after the opening.
  Timer1.SetInterval(kTickInterval);
  Timer1.SetEnabled(AutoClose);
  for (int n = 0; n < kDivisions; ++n) {
    // The placeholder rows don't change between openings, so the old selection has to be cleared
    // and a repaint asked for to show the new order.
    Division(n).SetItemIndex(-1);
    Division(n).Invalidate();
  }
  ShowModal();
  Pause(kPauseTenths);
}

void TclassificationDlg::ListBoxDivisionDrawItem(int division, int index, const TRect& rect,
                                                 TOwnerDrawState state) {
  TTeam* club = ClubAt(division, index);
  if (club == nullptr) return;
  DrawFormattedItem(Division(division), rect, state, club, TeamColLeagueRow, 0, 0,
                    club->Attr.ForeColor, club->Attr.BackColor, 0);
}

void TclassificationDlg::ListBoxDivisionClick(int division) {
  // The timer rests while the squad window is open, so the table can't close beneath it. TickCount
  // is kept, so an automatic table goes on with the ticks it had left.
  Timer1.SetEnabled(false);
  TTeam* club = ClubAt(division, Division(division).ItemIndex());
  if (club != nullptr && RunSquad) RunSquad(*club, Viewer);
  Timer1.SetEnabled(AutoClose);
}

void TclassificationDlg::GoOn() { Close(); }

void TclassificationDlg::Timer1Timer() {
  ++TickCount;
  if (TickCount >= kTicksOpen) Close();
}
