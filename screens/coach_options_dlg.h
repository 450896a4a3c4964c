#pragma once

#include <array>
#include <memory>

#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/panel.h"

class TCoach;

// A human coach's standing instructions: which salaries the computer looks
// after, when he is asked for auction offers, and whether his offers are
// hidden. The options change only when the window closes with OK.
class TcoachOptionsDlg : public Form {
 public:
  TcoachOptionsDlg();

  bool Run(TCoach& coach);

  void OKBtnClick();

  // The radio group's item index; -1 when none is checked.
  int RadioGroupBuyInAuctionIndex() const;

  GroupBox GroupBoxSalaries{*this, "GroupBoxSalaries"};
  CheckBox CheckBoxNationalPlayersSalary{GroupBoxSalaries, "CheckBoxNationalPlayersSalary"};
  CheckBox CheckBoxBosmanPlayersSalary{GroupBoxSalaries, "CheckBoxBosmanPlayersSalary"};
  CheckBox CheckBoxForeignerPlayersSalary{GroupBoxSalaries, "CheckBoxForeignerPlayersSalary"};
  GroupBox RadioGroupBuyInAuction{*this, "RadioGroupBuyInAuction"};
  std::array<RadioButton, 3> RadioGroupBuyInAuctionItems{
      RadioButton{RadioGroupBuyInAuction, "RadioGroupBuyInAuction0"},
      RadioButton{RadioGroupBuyInAuction, "RadioGroupBuyInAuction1"},
      RadioButton{RadioGroupBuyInAuction, "RadioGroupBuyInAuction2"}};
  CheckBox CheckBoxEncryptOffers{*this, "CheckBoxEncryptOffers"};
  BitBtn OKBtn{*this, "OKBtn"};
  BitBtn CancelBtn{*this, "CancelBtn"};

  bool OK = false;
};

extern std::unique_ptr<TcoachOptionsDlg> coachOptionsDlg;
