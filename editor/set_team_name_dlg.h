#pragma once

#include <memory>

#include "editor/editor_dlg.h"
#include "platform/edit.h"
#include "platform/label.h"

class TTeamAttr;

// The team's long and short names, in capitals. Its Cancel ends the new-team
// wizard.
class TSetTeamNameDlg : public TEditorDlg {
 public:
  TSetTeamNameDlg();

  // Answers whether the person accepted; the names are stored only then.
  bool Run(TTeamAttr& team);

  void Setup();
  // OK needs both names.
  void UpdateControls();
  void OKBtnClick() override;
  void CancelBtnClick() override;

  Label Label1{*this, "Label1"};
  Edit TeamLongName{*this, "TeamLongName"};
  Label Label2{*this, "Label2"};
  Edit TeamShortName{*this, "TeamShortName"};

 private:
  TTeamAttr* team_ = nullptr;
};

extern std::unique_ptr<TSetTeamNameDlg> SetTeamNameDlg;
