#pragma once

#include <memory>

#include "editor/editor_dlg.h"
#include "platform/edit.h"
#include "platform/label.h"

class TCoachAttr;

// The name of the team's coach.
class TCoachNameDlg : public TEditorDlg {
 public:
  TCoachNameDlg();

  // Answers whether the person accepted; the name is stored only then.
  bool Run(TCoachAttr& coach);

  // OK needs a name.
  void UpdateControls();

  Label Label1{*this, "Label1"};
  Edit coachName{*this, "coachName"};
};

extern std::unique_ptr<TCoachNameDlg> CoachNameDlg;
