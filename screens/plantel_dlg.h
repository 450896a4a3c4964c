#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/gauge.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/panel.h"
#include "platform/speed_button.h"

class TPlayer;
class TTeam;

// Any club's squad, its form and the details of a selected player; any
// other club is chosen in the combo. Opened for a viewer club (a human
// coach's), it also buys a computer club's player directly, takes a loan,
// observes players and searches for them.
class TPlantelDlg : public Form {
 public:
  TPlantelDlg();

  // Shows `shownClub` with `player` selected (nil for none) for `viewer`
  // (nil when the window is opened only to look).
  void Run(TTeam& shownClub, TPlayer* player, TTeam* viewer);

  void ComboCurrentTeamChange();
  void ListBoxOfPlayersDrawItem(int index, const TRect& rect, TOwnerDrawState state);
  void ListBoxOfPlayersClick();
  void buyBtnClick();
  void SpeedButtonObservedClick();
  void observedPlayersBtnClick();
  void loanBtnClick();
  void balanceBtnClick();
  void calendarBtnClick();
  void findBtnClick();

  ComboBox ComboCurrentTeam{*this, "ComboCurrentTeam"};
  Label textTeamDivision{*this, "textTeamDivision"};
  Gauge gaugeMoral{*this, "gaugeMoral"};
  ListBox ListBoxOfPlayers{*this, "ListBoxOfPlayers"};
  Panel PanelPlayer{*this, "PanelPlayer"};
  Label labelBehaviour{PanelPlayer, "labelBehaviour"};
  Label textPlayerBehaviour{PanelPlayer, "textPlayerBehaviour"};
  Label labelSeasonGoals{PanelPlayer, "labelSeasonGoals"};
  Label textSeasonGoals{PanelPlayer, "textSeasonGoals"};
  Label LabelSuspended{PanelPlayer, "LabelSuspended"};
  Label LabelInjured{PanelPlayer, "LabelInjured"};
  GroupBox GroupBox1{*this, "GroupBox1"};
  Label labelGamesPlayed{GroupBox1, "labelGamesPlayed"};
  Label textHistoryGamesPlayed{GroupBox1, "textHistoryGamesPlayed"};
  Label labelGoals{GroupBox1, "labelGoals"};
  Label textHistoryGoals{GroupBox1, "textHistoryGoals"};
  Label labelRedCards{GroupBox1, "labelRedCards"};
  Label textHistoryRedCards{GroupBox1, "textHistoryRedCards"};
  Label labelInjuries{GroupBox1, "labelInjuries"};
  Label textHistoryInjuries{GroupBox1, "textHistoryInjuries"};
  Label textDesiredSalary{*this, "textDesiredSalary"};
  Button balanceBtn{*this, "balanceBtn"};
  Button calendarBtn{*this, "calendarBtn"};
  Button findBtn{*this, "findBtn"};
  Button buyBtn{*this, "buyBtn"};
  Button loanBtn{*this, "loanBtn"};
  SpeedButton SpeedButtonObserved{*this, "SpeedButtonObserved"};
  Button observedPlayersBtn{*this, "observedPlayersBtn"};
  Button OKBtn{*this, "OKBtn"};

  TTeam* ShownClub() const { return shown_; }
  TPlayer* SelectedPlayer = nullptr;
  std::int32_t SelectedPrice = 0;

 private:
  void FillComboCurrentTeam();
  void FirstUpdate();
  // The window's Update: shows the shown club. Named apart from the form's
  // repainting Update.
  void UpdateTeam();
  void UpdateBuyBtn();
  void ShowPlayer(const TPlayer& player);
  void ClearPlayer();
  // Shows the club that holds `player`, him selected.
  void GoToPlayer(TPlayer* player);
  bool PricesShown() const;
  TPlayer* PlayerAt(int index) const;

  TTeam* shown_ = nullptr;
  TPlayer* preselected_ = nullptr;
  TTeam* viewer_ = nullptr;
  // Each row's club itself: clubs may share a short name.
  std::vector<TTeam*> comboClubs_;
};

extern std::unique_ptr<TPlantelDlg> PlantelDlg;
