#pragma once

#include <functional>
#include <memory>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"

class TCoach;
class TTeam;

// A club offers its job to a human coach, who must answer "Sim" or "Não";
// meanwhile he may look at the club's squad.
class TinviteCoachDlg : public Form {
 public:
  TinviteCoachDlg();

  bool Run(TCoach& coach, TTeam& club);

  void yesBtnClick();
  void noBtnClick();
  void plantelBtnClick();
  void FormCloseQuery(bool& canClose);

  Label textCoachName{*this, "textCoachName"};
  Label Label1{*this, "Label1"};
  Label textTeamName{*this, "textTeamName"};
  BitBtn yesBtn{*this, "yesBtn"};
  BitBtn noBtn{*this, "noBtn"};
  Button plantelBtn{*this, "plantelBtn"};

  // The squad window of a club, only to look.
  std::function<void(TTeam& club)> ShowSquad;

  bool MayClose = false;
  bool Answer = false;

 private:
  TTeam* club_ = nullptr;
};

extern std::unique_ptr<TinviteCoachDlg> inviteCoachDlg;
