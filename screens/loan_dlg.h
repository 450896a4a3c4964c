#pragma once

#include <cstdint>
#include <memory>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"

class TTeam;

// The club's bank loan: one loan step borrowed or repaid per click, up to
// the limit the bank set when the window opened.
class TloanDlg : public Form {
 public:
  TloanDlg();

  void Run(TTeam& team);

  void closeBtnClick();
  void borrowBtnClick();
  void payBtnClick();

  Label labelLoan{*this, "labelLoan"};
  Label textLoan{*this, "textLoan"};
  Label labelInterest{*this, "labelInterest"};
  Label textInterest{*this, "textInterest"};
  Label labelMoney{*this, "labelMoney"};
  Label textMoney{*this, "textMoney"};
  Label noteInterest{*this, "noteInterest"};
  Label noteRepay{*this, "noteRepay"};
  Label noteLimit{*this, "noteLimit"};
  BitBtn borrowBtn{*this, "borrowBtn"};
  BitBtn payBtn{*this, "payBtn"};
  BitBtn closeBtn{*this, "closeBtn"};

  TTeam* Team = nullptr;
  std::int32_t Limit = 0;

 private:
  void UpdateLabels();
};

extern std::unique_ptr<TloanDlg> loanDlg;
