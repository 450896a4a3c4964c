#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "league/transfers.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"

class TPlayer;
class TTeam;

// A player's salary demand put to his club's human coach: a raise he asks
// for, or the amount he demands after refusing a contract.
// For a forced kind the coach can only acknowledge it.
class TaskMoreSalaryDlg : public Form {
 public:
  TaskMoreSalaryDlg();

  // The coach's consent ("Sim", or "OK" for a forced kind, which a player
  // the club cannot sell now always makes); on consent the player earns
  // `amount`.
  bool Run(TTeam& club, TPlayer& player, std::int32_t amount, SalaryDemandKind kind);

  // "Sim" and "OK": the player is paid what he asks.
  void YesBtnClick();

  Label textCoachName{*this, "textCoachName"};
  Label textMessage{*this, "textMessage"};
  BitBtn YesBtn{*this, "YesBtn"};
  BitBtn NoBtn{*this, "NoBtn"};
  BitBtn okBtn{*this, "okBtn"};

  TPlayer* Player = nullptr;
  std::int32_t Amount = 0;
};

// The demand's text, lines separated by "\n".
std::string SalaryDemandMessage(const TPlayer& player, std::int32_t amount, SalaryDemandKind kind);

extern std::unique_ptr<TaskMoreSalaryDlg> askMoreSalaryDlg;
