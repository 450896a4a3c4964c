#pragma once

#include <memory>

#include "editor/editor_dlg.h"
#include "platform/edit.h"
#include "platform/gauge.h"
#include "platform/label.h"

class TTeamAttr;

// The team's initial level, 1 to 20, with a bar that shows it.
class TTeamSkillDlg : public TEditorDlg {
 public:
  TTeamSkillDlg();

  // Answers whether the person accepted; the level is stored only then.
  bool Run(TTeamAttr& team);

  // The bar follows the spin edit.
  void ReadSkill();

  Gauge gaugeSkill{*this, "gaugeSkill"};
  SpinEdit textSkill{*this, "textSkill"};
  Label Label1{*this, "Label1"};
};

extern std::unique_ptr<TTeamSkillDlg> TeamSkillDlg;
