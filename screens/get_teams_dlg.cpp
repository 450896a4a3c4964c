/*
 * Asks for the names of the human coaches and draws a club for each, in two stages told apart by
 * BeforeDraw. While it is true, names can be edited, focus colours the current row and the button
 * draws; once a draw has given out a club, the names freeze and the same button closes the window.
 * Run repeats the modal window until AnyHumanCoach is set, and that flag is written by each draw.
 * Row n of the labels, the edits, the names and the drawn clubs is the same person throughout.
 */
#include "screens/get_teams_dlg.h"

#include <string>

#include "league/team.h"
#include "platform/colors.h"
#include "platform/keys.h"

namespace {
constexpr int kRowTop = 34;
constexpr int kRowHeight = 30;
constexpr int kClientHeight = kRowTop + kHumanPlayers * kRowHeight + 50;
constexpr int kNameLeft = 90;
// Wide enough for a name of 20 capitals, frame and margins included.
constexpr int kNameWidth = 200;
constexpr int kTeamLeft = kNameLeft + kNameWidth + 10;
constexpr int kTeamWidth = 118;
// The columns add up from the left: the club starts at 90 + 200 + 10 = 300, and the width is 300 +
// 118 + 12 = 430.
constexpr int kClientWidth = kTeamLeft + kTeamWidth + 12;
constexpr int kMaxName = 20;

// Builds one control for each index in the pack and numbers the names from 1, so index 0 with
// "playerName" gives "playerName1". A braced list is evaluated left to right, so the controls are
// made in row order.
template <typename T, std::size_t... I>
std::array<T, kHumanPlayers> MakeRow(Control& parent, const char* prefix,
                                     std::index_sequence<I...>) {
  return {T(parent, prefix + std::to_string(I + 1))...};
}
}  // namespace

bool AnyHumanCoach = false;
std::unique_ptr<TgetTeamsDlg> getTeamsDlg;

TgetTeamsDlg::TgetTeamsDlg()
    : Form("getTeamsDlg"),
      playerLabels(MakeRow<Label>(*this, "playerLabel", std::make_index_sequence<kHumanPlayers>())),
      playerNames(MakeRow<Edit>(*this, "playerName", std::make_index_sequence<kHumanPlayers>())),
      playerTeams(MakeRow<Label>(*this, "playerTeam", std::make_index_sequence<kHumanPlayers>())) {
  SetCaption("Jogadores");
  SetDialogFrame(kClientWidth, kClientHeight, biSystemMenu);
  Font() = TFont("Arial", 13, true);

  labelName.SetCaption("Nome");
  labelName.SetBounds(kNameLeft, 10, 100, 18);
  labelTeam.SetCaption("Equipa");
  labelTeam.SetBounds(kTeamLeft, 10, 100, 18);
  for (int row = 0; row < kHumanPlayers; ++row) {
    const int top = kRowTop + row * kRowHeight;
    playerLabels[row].SetCaption("Jogador " + std::to_string(row + 1));
    playerLabels[row].SetBounds(12, top + 3, 70, 18);
    Edit& edit = playerNames[row];
    edit.SetBounds(kNameLeft, top, kNameWidth, 22);
    edit.SetMaxLength(kMaxName);
    edit.Font().SetBold(false);
    // The row is captured by value: each handler keeps its own number after the loop variable has
    // moved on.
    edit.OnKeyDown = [this, row](Word& key, TShiftState) { playerName1KeyDown(row, key); };
    edit.OnEnter = [this, row] { playerName1Enter(row); };
    Label& team = playerTeams[row];
    team.SetAutoSize(false);
    team.SetAlignment(TAlignment::taCenter);
    team.SetBounds(kTeamLeft, top + 1, kTeamWidth, 20);
  }
  Button1.SetCaption("Sortear equipas");
  Button1.SetBounds((kClientWidth - 140) / 2, kClientHeight - 38, 140, 25);
  Button1.OnClick = [this] { Button1Click(); };
  Button1.OnEnter = [this] { Button1Enter(); };
}

void TgetTeamsDlg::Run() {
  // Both flags must be reset before the loop: an AnyHumanCoach left true by an earlier game would
  // skip the window altogether.
  BeforeDraw = true;
  AnyHumanCoach = false;
  playerNames[0].SetFocus();
  while (!AnyHumanCoach) ShowModal();
}

void TgetTeamsDlg::playerName1KeyDown(int row, Word& key) {
  if (key != VK_RETURN) return;
  // Clearing the key marks Enter as used, so it only moves the focus: down one row, or from the
  // last row to the button.
  key = 0;
  if (row + 1 < kHumanPlayers)
    playerNames[row + 1].SetFocus();
  else
    Button1.SetFocus();
}

// The name that has the focus is yellow, however it got there; once the clubs
// are drawn every name stays frozen.
void TgetTeamsDlg::playerName1Enter(int row) {
  if (!BeforeDraw) return;
  // Whitening all rows first saves remembering which one was yellow before.
  for (Edit& edit : playerNames) edit.SetColor(clWhite);
  playerNames[row].SetColor(clYellow);
}

void TgetTeamsDlg::Button1Enter() {
  if (!BeforeDraw) return;
  for (Edit& edit : playerNames) edit.SetColor(clWhite);
}

void TgetTeamsDlg::Button1Click() {
  if (!BeforeDraw) {
    SetModalResult(mrOk);
    return;
  }
  DrawTeams();
  // A draw without any club leaves BeforeDraw true, so the names stay editable and the button can
  // draw again.
  if (!AnyHumanCoach) return;
  BeforeDraw = false;
  Button1.SetCaption("Fechar");
  for (Edit& edit : playerNames) FreezeNameEdit(edit);
}

void TgetTeamsDlg::DrawTeams() {
  std::array<std::string, kHumanPlayers> names;
  for (int row = 0; row < kHumanPlayers; ++row) names[row] = playerNames[row].Text();
  const std::array<TTeam*, kHumanPlayers> clubs = DrawHumanTeams(names);
  AnyHumanCoach = false;
  for (int row = 0; row < kHumanPlayers; ++row) {
    const TTeam* club = clubs[row];
    // A null entry is a row that got no club; its label is left as it was.
    if (club == nullptr) continue;
    AnyHumanCoach = true;
    Label& team = playerTeams[row];
    team.SetCaption(club->Attr.ShortName.str());
    team.Font().SetColor(static_cast<TColor>(club->Attr.ForeColor));
    team.SetColor(static_cast<TColor>(club->Attr.BackColor));
  }
}

void TgetTeamsDlg::FreezeNameEdit(Edit& edit) {
  edit.SetColor(clYellow);
  edit.SetBorderStyle(TBorderStyle::bsNone);
  edit.SetReadOnly(true);
}
