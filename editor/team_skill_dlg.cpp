/*
 * Edits a team's level in a spin edit and mirrors it on a bar. The edit holds the value: Run loads
 * it, ReadSkill copies each change to the bar, and Run stores it once accepted, so no pointer to
 * the team is kept.
 */
#include "editor/team_skill_dlg.h"

#include "foundation/settings.h"
#include "foundation/team_file_records.h"
#include "platform/cp1252.h"

namespace {
constexpr int kClientWidth = 300;
constexpr int kMargin = 8;
constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 20;
constexpr int kSpinWidth = 50;
}  // namespace

std::unique_ptr<TTeamSkillDlg> TeamSkillDlg;

// The caption is the one the window has always had.
TTeamSkillDlg::TTeamSkillDlg() : TEditorDlg("TeamSkillDlg", "Dialog") {
  gaugeSkill.SetShowText(false);
  gaugeSkill.SetForeColor(clBlue);
  // The width is 300 - 24 - 50 = 226, so the bar ends at 234, one margin before the spin edit at
  // 242.
  gaugeSkill.SetBounds(kMargin, kMargin + 2, kClientWidth - 3 * kMargin - kSpinWidth, 20);
  textSkill.SetBounds(kClientWidth - kMargin - kSpinWidth, kMargin, kSpinWidth, 24);
  Label1.SetAutoSize(false);
  Label1.SetWordWrap(true);
  Label1.SetCaption(
      "O nível da equipa servirá para a ordenação das equipas pelas várias "
      "divisões."_cp);
  Label1.SetBounds(kMargin, 42, kClientWidth - 2 * kMargin, 32);
  PlaceButtons(kClientWidth, 84);
  textSkill.OnChange = [this] { ReadSkill(); };
}

bool TTeamSkillDlg::Run(TTeamAttr& team) {
  SetActiveControl(&textSkill);
  CancelBtn.SetVisible(!WizardRunning);
  // The bar counts from 0 although levels start at 1, so level 1 still shows a twentieth and level
  // 5 a quarter.
  gaugeSkill.SetMinValue(0);
  gaugeSkill.SetMaxValue(kMaxLevel);
  textSkill.SetMinValue(kMinLevel);
  textSkill.SetMaxValue(kMaxLevel);
  textSkill.SetValue(team.Level);
  // Called directly so that the bar is right at the start without relying on OnChange.
  ReadSkill();
  const bool accepted = RunModal();
  // The limit of 20 set above fits easily in eight bits.
  if (accepted) team.Level = static_cast<std::uint8_t>(textSkill.Value());
  return accepted;
}

void TTeamSkillDlg::ReadSkill() { gaugeSkill.SetProgress(textSkill.Value()); }
