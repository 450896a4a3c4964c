/*
 * Lets the person pick a text and a fill colour, with the grid's foreground and background indices
 * as the working copy. Run loads the team's colours crosswise through Setup, swaps them with
 * ChangeBtnClick and shows the form; OK writes the grid's colours to the team. UpdateControls
 * follows each change so that the example and OK agree with the grid.
 */
#include "editor/team_color_dlg.h"

#include "foundation/settings.h"
#include "foundation/team_file_records.h"
#include "platform/cp1252.h"

namespace {
constexpr int kClientWidth = 330;
constexpr int kMargin = 8;
constexpr int kGridSize = 128;
// 8 + 128 + 12 = 148, which leaves the example a width of 330 - 148 - 8 = 174.
constexpr int kExampleLeft = kMargin + kGridSize + 12;

// The first cell of the grid with this colour; the last (white) when none.
int GridIndexOf(std::int32_t color) {
  for (int i = 0; i < ColorGrid::kColorCount; ++i)
    if (ColorGrid::GridColor(i) == static_cast<TColor>(color)) return i;
  // Two colours missing from the grid both land on this cell, so OK stays disabled until one of
  // them is changed.
  return ColorGrid::kColorCount - 1;
}
}  // namespace

std::unique_ptr<TTeamColorDlg> TeamColorDlg;

TTeamColorDlg::TTeamColorDlg() : TEditorDlg("TeamColorDlg", "Cor") {
  ColorMatrix.SetBounds(kMargin, kMargin, kGridSize, kGridSize);
  Example.SetAutoSize(false);
  Example.SetWordWrap(true);
  Example.SetCaption(
      "Utilize os dois botões do rato para escolher a cor para o texto (T) e para o fundo "
      "(F). Veja neste texto o efeito."_cp);
  Example.SetBounds(kExampleLeft, kMargin, kClientWidth - kExampleLeft - kMargin, 92);
  BitBtn1.SetCaption("Trocar");
  BitBtn1.SetBounds(kExampleLeft, 108, 75, 25);
  PlaceButtons(kClientWidth, kMargin + kGridSize + 12, biSystemMenu);
  ColorMatrix.OnChange = [this] { UpdateControls(); };
  BitBtn1.OnClick = [this] { ChangeBtnClick(); };
}

bool TTeamColorDlg::Run(TTeamAttr& team) {
  team_ = &team;
  SetActiveControl(&ColorMatrix);
  Setup();
  // Setup puts the fill colour on the left button; the swap gives each
  // button its own colour.
  ChangeBtnClick();
  const bool accepted = RunModal();
  team_ = nullptr;
  return accepted;
}

void TTeamColorDlg::Setup() {
  // With the text colour in cell 0 and the fill in cell 15, this sets foreground 15 and background
  // 0; the swap in Run then gives 0 and 15.
  ColorMatrix.SetForegroundIndex(GridIndexOf(team_->BackColor));
  ColorMatrix.SetBackgroundIndex(GridIndexOf(team_->ForeColor));
  // During the new-team wizard this step offers no Cancel button.
  CancelBtn.SetVisible(!WizardRunning);
  OKBtn.SetEnabled(false);
  UpdateControls();
}

void TTeamColorDlg::ChangeBtnClick() {
  // Kept aside because the next call overwrites it.
  const int foreground = ColorMatrix.ForegroundIndex();
  ColorMatrix.SetForegroundIndex(ColorMatrix.BackgroundIndex());
  ColorMatrix.SetBackgroundIndex(foreground);
  UpdateControls();
}

void TTeamColorDlg::UpdateControls() {
  Example.SetColor(ColorMatrix.BackgroundColor());
  Example.Font().SetColor(ColorMatrix.ForegroundColor());
  // Equal colours would make the text unreadable on its fill.
  OKBtn.SetEnabled(ColorMatrix.ForegroundColor() != ColorMatrix.BackgroundColor());
}

void TTeamColorDlg::OKBtnClick() {
  team_->ForeColor = static_cast<std::int32_t>(ColorMatrix.ForegroundColor());
  team_->BackColor = static_cast<std::int32_t>(ColorMatrix.BackgroundColor());
  Accept();
}
