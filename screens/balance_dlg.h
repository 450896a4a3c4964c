#pragma once

#include <memory>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/panel.h"

class TTeam;
class TThreeBalances;

// A club's accounts of this season and the two before, in the club's
// colours.
class TbalanceDlg : public Form {
 public:
  TbalanceDlg();

  // The caller has set the three columns of `balances` (nil for an empty one).
  void Run(TTeam& team, TThreeBalances& balances);

  void ListBoxBalanceDrawItem(int index, const TRect& rect, TOwnerDrawState state);

  Bevel Bevel1{*this, "Bevel1"};
  ListBox ListBoxBalance{*this, "ListBoxBalance"};
  BitBtn OKBtn{*this, "OKBtn"};

  TTeam* Team = nullptr;
  TThreeBalances* Balances = nullptr;
};

extern std::unique_ptr<TbalanceDlg> balanceDlg;
